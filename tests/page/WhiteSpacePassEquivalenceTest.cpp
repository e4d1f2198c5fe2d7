// The grouped scans of end-tag removal (of empty elements' end tags) and
// return removal give exactly what their replace-alls give one at a time, on random texts built from the
// rows' literals and on every corpus page.
#include "CorpusFiles.h"
#include "LiteralWhiteSpacePasses.h"
#include "RandomTexts.h"
#include "page/EndTagRemoval.h"
#include "page/ReturnRemoval.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using PageTesting::ExpectSameOnRandomTexts;
using PageTesting::Pieces;

// Checks that OptimizeModule's grouped passes for end tags and returns give exactly what
// LiteralWhiteSpacePasses' step-by-step passes give, first on random texts that
// ExpectSameOnRandomTexts builds from a piece list, then on every corpus page. These end-tag
// pieces mix whole end tags in several letter cases with fragments such as "</AR" and "EA>" that
// form a tag only when pieces join, and near misses such as "</DD >" and "<br>".
const Pieces kEndTagPieces{"</AREA>",     "</area>",  "</BASE>", "</BASEFONT>", "</br>",    "</COL>",   "</col>",
                           "</COLGROUP>", "</FRAME>", "</HR>",   "</IMG>",      "</Input>", "</LINK>",  "</ISINDEX>",
                           "</META>",     "</PARAM>", "</DD>",   "</dt>",       "</TBODY>", "</tfoot>", "</THEAD>",
                           "</",          "<",        ">",       "AR",          "EA>",      "</AR",     "BA",
                           "SE>",         "</D",      "D>",      "</COL",       "GROUP>",   "x",        " ",
                           "</DD >",      "<br>"};

TEST(EndTagRemoval, OneScanGivesWhatTheRowsGive) {
  // StripEndTags is compared only with its second argument false; the literal pass takes no such
  // flag.
  ExpectSameOnRandomTexts(
      kEndTagPieces, [&](std::string text) { return OptimizeModule::StripEndTags(text, false); },
      [&](std::string text) { return LiteralWhiteSpacePasses::StripEmptyElementEndTags(std::move(text)); }, 116);
}

// Return bytes alone and in runs of up to three, other blank bytes, break tags with and without a
// blank on either side, and tag openings and closings in both letter cases.
const Pieces kReturnPieces{" <BR>",  " <br>",     "<BR> ",     "<br> ", " <BR />", "<br /> ", "<BR />",        "\r",
                           "\r",     "\r\r",      "\r\r\r",    " ",     "  ",      "\t",      "\x0b",          "\x0c",
                           ">",      "<",         "a>",        "A>",    "span>",   "SPAN>",   "nobr>",         "NOBR>",
                           "<a",     "<A",        "<img",      "<IMG",  "<input",  "<INPUT",  "<table",        "<TABLE",
                           "</",     "</p>",      "</P>",      "}",     "{",       "&nbsp;",  "<meta",         "<META",
                           "}<meta", "<!doctype", "<!DOCTYPE", "<csp:", "x",       "<p>",     "<^7@q3cderst3", "<b>",
                           "</b>",   "</div>",    "<br>",      "</a>",  "<li>"};

TEST(ReturnRemoval, GroupedScansGiveWhatTheRowsGive) {
  for (int mode = 0; mode < 8; ++mode) {
    // The three low bits pick the flags: mode 5, binary 101, gives allReturns and removeSpace true
    // and templatePage false, so the loop covers all eight combinations.
    const bool allReturns = mode & 1, templatePage = mode & 2, removeSpace = mode & 4;
    ExpectSameOnRandomTexts(
        kReturnPieces,
        [&](std::string text) {
          // The braced options list the flags in the same order as the literal call below;
          // swapping them would compare the two sides at different settings.
          return OptimizeModule::StripReturns(std::move(text), {allReturns, templatePage, removeSpace});
        },
        [&](std::string text) {
          return LiteralWhiteSpacePasses::StripReturns(std::move(text), allReturns, templatePage, removeSpace);
        },
        117 + 2 * mode);
  }
}

TEST(WhiteSpacePasses, GroupedScansGiveWhatTheRowsGiveOnEveryCorpusPage) {
  QUILLMERE_SKIP_WITHOUT_CORPUS();
  const auto pages = TestSupport::CorpusTexts({".html", ".htm", ".php", ".tpl"});
  // Without this an empty corpus would let the loop pass having compared nothing.
  ASSERT_FALSE(pages.empty());
  for (const auto& page : pages) {
    const std::string& text = page.text;
    EXPECT_EQ(OptimizeModule::StripEndTags(text, false), LiteralWhiteSpacePasses::StripEmptyElementEndTags(text))
        << page.relativePath;
    // Only two of the eight flag combinations run on corpus pages: template off and blank removal
    // on, with allReturns both ways.
    for (bool allReturns : {false, true})
      EXPECT_EQ(OptimizeModule::StripReturns(text, {allReturns, false, true}),
                LiteralWhiteSpacePasses::StripReturns(text, allReturns, false, true))
          << page.relativePath;
  }
}

}  // namespace
