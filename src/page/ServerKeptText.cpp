#include "page/ServerKeptText.h"

#include "page/MarkupReading.h"
#include "platform/text/Strings.h"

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

}  // namespace

bool KeepsItsText(std::string_view element, std::string_view tag) {
  if (element != "cfmail" && element != "cfmailpart") return true;
  TypeAttribute type;
  ReadMarkup(tag, type);
  if (!type.Value()) return true;
  const std::string value = Platform::Trim(*type.Value());
  return !Platform::SameText(value, "html") && !Platform::SameText(std::string_view(value).substr(0, 9), "text/html");
}

}  // namespace OptimizeModule
