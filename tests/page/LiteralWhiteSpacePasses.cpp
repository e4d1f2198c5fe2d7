#include "LiteralWhiteSpacePasses.h"

#include "LiteralVisibleBlanks.h"
#include "platform/text/Strings.h"

#include <utility>
#include <vector>

namespace LiteralWhiteSpacePasses {

using LiteralVisibleBlanks::ReplaceAllWhereNothingShows;
using Platform::ReplaceAll;
using Platform::ReplaceAllB;

namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

std::string ReplaceRows(std::string text, const Rows& rows) {
  for (const auto& [find, replacement] : rows) text = ReplaceAllB(text, find, replacement);
  return text;
}

const std::string CR = "\r";
const std::string kKept(1, LiteralVisibleBlanks::kKeptReturnMark);
const std::string kGuard(1, LiteralVisibleBlanks::kGuardMark);

}  // namespace

std::string StripEmptyElementEndTags(std::string text) {
  for (const char* tag : {"</AREA>", "</BASE>", "</BASEFONT>", "</COL>", "</FRAME>", "</HR>", "</IMG>", "</INPUT>",
                          "</LINK>", "</ISINDEX>", "</META>", "</PARAM>"})
    text = ReplaceAll(text, tag, "");
  return text;
}

std::string StripReturns(std::string text, bool allReturns, bool templatePage, bool removeSpace) {
  text = ReplaceRows(text, {{" <BR>", "<BR>"},
                            {" <br>", "<br>"},
                            {"<BR> ", "<BR>"},
                            {"<br> ", "<br>"},
                            {" <BR />", "<BR />"},
                            {" <br />", "<br />"},
                            {"<BR /> ", "<BR />"},
                            {"<br /> ", "<br />"}});
  if (allReturns) {
    for (const char* end : {"a>", "span>", "nobr>"}) text = ReplaceAllB(text, end + CR + "<", end + kKept + "<");
    text = ReplaceAllB(text, ">" + CR + "<a", ">" + kKept + "<a");
    for (const char* end : {"A>", "SPAN>", "NOBR>"}) text = ReplaceAllB(text, end + CR + "<", end + kKept + "<");
    text = ReplaceAllB(text, ">" + CR + "<A", ">" + kKept + "<A");
    for (const char* tag : {"<img", "<IMG", "<input", "<INPUT", "<table", "<TABLE"})
      text = ReplaceAllB(text, tag, kGuard + tag);
    text = ReplaceAllWhereNothingShows(text, ">" + CR + "<", "><", "> <", {1, 2});
    text = ReplaceAllWhereNothingShows(text, ">" + CR + "\t<", "><", "> <", {1, 3});
    text = ReplaceAllB(text, kKept, CR);
    text = ReplaceAllB(text, kGuard, "");
    text = ReplaceAllWhereNothingShows(text, ">\r <", "><", "> <", {1, 3});
    text = ReplaceAllWhereNothingShows(text, "> \r <", "><", "> <", {1, 4});
    text = ReplaceRows(text, {{" \r", " "}, {"\r ", " "}});
    text = ReplaceAllWhereNothingShows(text, "\r</", "</", "\r</", {0, 1});
    text = ReplaceRows(text, {{"<br />\r", "<br />"},
                              {"<BR />\r", "<BR />"},
                              {"<br>\r", "<br>"},
                              {"<BR>\r", "<BR>"},
                              {"</p>\r", "</p>"},
                              {"</P>\r", "</P>"}});
  }
  text = ReplaceRows(text, {{"\r\r", "\r"}, {"\r \r", "\r"}, {"\r\r", "\r"}});
  if (removeSpace && Platform::InStr(text, "<csp:") == 0) text = ReplaceAllB(text, "  ", " ");
  for (int round = 1; round <= 7; ++round) text = ReplaceAllB(text, "\r\r", "\r");
  text = ReplaceRows(text, {{"\r  \r", "\r"}, {"\r \r", "\r"}, {"><meta", ">\r<meta"}, {"><META", ">\r<META"}});
  if (templatePage)
    for (const char* tag : {"meta", "META", "input", "INPUT", "table", "TABLE"})
      text = ReplaceAllB(text, std::string("}<") + tag, "}\r<" + std::string(tag));
  return ReplaceAll(text, CR + "<!DOCTYPE", "<!DOCTYPE");
}

}  // namespace LiteralWhiteSpacePasses
