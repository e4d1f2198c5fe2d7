#include "optimizers/EmailEntities.h"

#include "settings/PrefsSettings.h"

namespace OptimizeModule {

std::string ASCIIChars64to122() {
  static const PrefsSettings::Switch encodeEmail("EncodeEmail");
  if (!encodeEmail.IsOn()) return {};
  std::string list;
  for (int code = 64; code <= 122; ++code) {
    if (!list.empty()) list += ',';
    list += "&#" + std::to_string(code) + ";";
  }
  return list;
}

}  // namespace OptimizeModule
