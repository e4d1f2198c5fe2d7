#include "TagCommentIdioms.h"

#include <cctype>
#include <vector>

namespace PageTesting {
namespace {

using Texts = std::vector<std::string>;

// A phpBB switch: "S_" and a word in capitals.
std::string Switch(IdiomContext& c) {
  std::string word = c.Word();
  for (char& letter : word) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  return "S_" + word;
}

// An attribute that stands only while the switch is on, written right
// behind the attribute before it or after a blank.
std::string SwitchedAttribute(IdiomContext& c, const std::string& attribute) {
  return Concat({c.random.Pick(Texts{" ", ""}), "<!-- IF ", Switch(c), " -->", c.random.Chance(50) ? " " : "",
                 attribute, "<!-- ENDIF -->"});
}

}  // namespace

std::string CommentsInStartTags(IdiomContext& c) {
  const std::string& eol = c.Eol();
  const std::string name = c.Word();
  switch (c.random.Below(5)) {
    case 0:
      return Concat({"<input type=\"", c.random.Pick(Texts{"radio", "checkbox"}), "\" name=\"", name, "\" value=\"1\"",
                     SwitchedAttribute(c, c.random.Pick(Texts{"disabled=\"disabled\"", "checked=\"checked\""})),
                     c.random.Pick(Texts{" />", ">"})});
    case 1: {
      std::string select = "<select name=\"" + name + "\">";
      for (std::size_t count = c.random.Between(1, 3); count > 0; --count)
        select += Concat({eol, "\t<option value=\"", std::to_string(count), "\"",
                          SwitchedAttribute(c, "selected=\"selected\""), ">", c.Words(1, 2), "</option>"});
      return select + eol + "</select>";
    }
    case 2:
      return Concat({"<table>", eol, "<tr class=\"<!-- IF ", Switch(c), " -->bg1<!-- ELSE -->bg2<!-- ENDIF -->\"><td>",
                     c.Words(1, 3), "</td></tr>", eol, "</table>"});
    case 3:
      return Concat({"<p>", c.Words(1, 2), " <a href=\"/", name, ".html\"", SwitchedAttribute(c, "target=\"_blank\""),
                     ">", c.Words(1, 2), "</a> ", c.Words(1, 2), "</p>"});
    default:
      return Concat({"<div id=\"", name, "\"", SwitchedAttribute(c, "style=\"display: none;\""), ">", eol,
                     c.Words(1, 4), eol, "</div>"});
  }
}

}  // namespace PageTesting
