#include "page/ServerKeptText.h"

#include "core/GlobalThings.h"
#include "optimizers/ServerPageStrings.h"
#include "page/HtmlBytes.h"
#include "page/MarkupReading.h"
#include "page/PageNameTests.h"
#include "page/TagReading.h"
#include "platform/text/Strings.h"
#include "platform/text/TextFinder.h"

#include <optional>
#include <string>

namespace OptimizeModule {
namespace {

// The value of the first "type" attribute of the one tag it reads, as
// written; none where the tag has no such attribute.
class TypeAttribute : public MarkupVisitor {
 public:
  void Tag(std::string_view text, const MarkupTag& tag) override {
    if (read_) return;
    read_ = true;
    for (const TagAttribute& attribute : tag.attributes) {
      if (!Platform::SameText(text.substr(attribute.nameBegin, attribute.nameEnd - attribute.nameBegin), "type"))
        continue;
      value_ = text.substr(attribute.valueBegin, attribute.valueEnd - attribute.valueBegin);
      return;
    }
  }
  void NonMarkup(std::string_view, const NonMarkupStretch&) override {}

  std::optional<std::string_view> Value() const { return value_; }

 private:
  bool read_ = false;
  std::optional<std::string_view> value_;
};

// The media type that the tag's "type" attribute names, without its
// parameters ("text/html; charset=utf-8" names "text/html") and blanks;
// none where the tag has no such attribute.
std::optional<std::string> TypeOf(std::string_view tag) {
  TypeAttribute type;
  ReadMarkup(tag, type);
  if (!type.Value()) return std::nullopt;
  const std::string_view value = *type.Value();
  return Platform::Trim(value.substr(0, value.find(';')));
}

// HTML and XML are markup: "text/html", "application/xhtml+xml",
// "text/xml", "application/rss+xml".
bool NamesMarkup(std::string_view type) { return EndsInExtension(type, "html") || EndsInExtension(type, "xml"); }

}  // namespace

bool KeepsItsText(std::string_view element, std::string_view tag) {
  if (element != "cfmail" && element != "cfmailpart") return true;
  const std::optional<std::string> type = TypeOf(tag);
  return !type || !(Platform::SameText(*type, "html") || Platform::SameText(*type, "text/html"));
}

bool IsSentAsOtherText(std::string_view page) {
  static const Platform::TextFinder content("<cfcontent", Platform::CaseMode::IgnoreCase);
  if (SqueezerPasses::ServerPageOf(GlobalThings::PageName) != SqueezerPasses::ServerPage::Cfml) return false;
  for (std::size_t at = content.FindIn(page); at != Platform::TextFinder::npos; at = content.FindIn(page, at + 1)) {
    if (!EndsTagName(page, at + content.Length())) continue;
    const std::optional<std::string> type = TypeOf(page.substr(at, TagEnd(page, at) - at));
    if (type && type->find('#') == std::string::npos && !NamesMarkup(*type)) return true;
  }
  return false;
}

}  // namespace OptimizeModule
