/*
 * Reads the LC_TIME date and time formats through nl_langinfo. The date format can be overridden
 * for tests by ScopedLocaleDateFormat, which sets and restores it.
 */
#include "platform/text/LocaleFormats.h"

#include <langinfo.h>

#include <utility>

#include "platform/text/Strings.h"

namespace Platform {
namespace {

std::optional<std::string> injectedDateFormat;

}  // namespace

std::string LocaleDateFormat() {
  const std::string format = injectedDateFormat ? *injectedDateFormat : nl_langinfo(D_FMT);
  // %D and %F are spelled out first so that their year parts also become %Y in the next step.
  const std::string spelledOut = ReplaceAllB(ReplaceAllB(format, "%D", "%m/%d/%y"), "%F", "%Y-%m-%d");
  return ReplaceAllB(spelledOut, "%y", "%Y");
}

std::string LocaleTimeFormat() { return nl_langinfo(T_FMT); }

ScopedLocaleDateFormat::ScopedLocaleDateFormat(const std::string& format)
    : previous_(std::exchange(injectedDateFormat, format)) {}

ScopedLocaleDateFormat::~ScopedLocaleDateFormat() { injectedDateFormat = previous_; }

}  // namespace Platform
