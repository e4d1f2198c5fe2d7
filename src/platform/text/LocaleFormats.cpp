#include "platform/text/LocaleFormats.h"

#include <langinfo.h>

#include "platform/text/Strings.h"

namespace Platform {

std::string LocaleDateFormat() {
  const std::string spelledOut = ReplaceAllB(ReplaceAllB(nl_langinfo(D_FMT), "%D", "%m/%d/%y"), "%F", "%Y-%m-%d");
  return ReplaceAllB(spelledOut, "%y", "%Y");
}

std::string LocaleTimeFormat() { return nl_langinfo(T_FMT); }

}  // namespace Platform
