#include "page/TextEncodingDetection.h"

#include "core/GlobalThings.h"
#include "platform/text/Strings.h"

#include <array>
#include <string_view>

namespace OptimizeModule {
namespace {

constexpr std::string_view kCharset = "charset=";
// "charset=" and the 22 bytes after it.
constexpr std::int64_t kCharsetWindow = 30;
constexpr std::array<std::string_view, 5> kMacRomanClass = {"macintosh", "us-ascii", "iso-8859", "IBM-850",
                                                            "windows-1252"};

bool NamesMacRomanClass(std::string_view window) {
  for (std::string_view name : kMacRomanClass)
    if (Platform::InStr(window, name) != 0) return true;
  return false;
}

}  // namespace

void DetectTextEncoding(PageCall& call) {
  const std::int64_t charsetAt = Platform::InStr(call.pageText, kCharset);
  // A page that declares nothing is read as UTF-8.
  GlobalThings::useMacCode =
      charsetAt != 0 && NamesMacRomanClass(Platform::Mid(call.pageText, charsetAt, kCharsetWindow));
  if (call.encodedPHP) return;
  if (GlobalThings::useMacCode) {
    call.textEncoding = Platform::TextEncoding::MacRoman();
    return;
  }
  std::string name = "utf-8";
  if (charsetAt != 0) {
    const std::int64_t nameAt = charsetAt + Platform::Len(kCharset);
    const std::int64_t quoteAt = Platform::InStrB(nameAt, call.pageText, "\"");
    // Without a closing quote the name is empty, which reads as UTF-8.
    name = quoteAt == 0 ? "" : Platform::Mid(call.pageText, nameAt, quoteAt - nameAt);
  }
  call.textEncoding = Platform::TextEncoding::FromInternetName(name).value_or(Platform::TextEncoding::UTF8());
}

}  // namespace OptimizeModule
