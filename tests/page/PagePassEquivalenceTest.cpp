// The one-scan markup passes give exactly what their loops give when
// written as they read (search from the start, mark, restore), on random
// texts built from the passes' own literals and on every corpus page.
#include "CorpusFiles.h"
#include "LiteralPagePasses.h"
#include "RandomTexts.h"
#include "page/AttributeUnquoting.h"
#include "page/DelimiterSpacing.h"
#include "page/EditorTagRemoval.h"
#include "page/HTMLCommentRemoval.h"
#include "page/StyleAttributeSpacing.h"
#include "page/TemplateComments.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using PageTesting::ExpectSameOnRandomTexts;
using PageTesting::Pieces;

const Pieces kEditorPieces{"<csactionitem",
                           "<CSACTIONITEM",
                           "/csactionitem>",
                           "<csaction",
                           "<csAction",
                           "/csaction>",
                           "<csactiondict>",
                           "</csactiondict>",
                           "<csscriptdict",
                           "</csscriptdict>",
                           "</CSscriptdict>",
                           "<cssequencer ",
                           "<cssequencer>",
                           "<CSSEQUENCER ",
                           "</cssequencer>",
                           "<csactions>",
                           "script ",
                           "<^7@q3",
                           "<",
                           "cs",
                           "<cs",
                           "item",
                           "/cs",
                           "\r",
                           "\r\r",
                           " ",
                           ">",
                           "x",
                           "<X-CLARIS",
                           "<x-claris ",
                           "\x01",
                           "12345678",
                           "<!-- Instance",
                           "<!-- INSTANCE",
                           "-->",
                           "--",
                           "<!--"};

// The attributes are read from tags, as no loop over the whole text reads
// them (EditorTagRemovalTest.cpp): the loops hold the element scans.
TEST(EditorTagRemoval, OneScanGivesWhatTheLoopsGive) {
  ExpectSameOnRandomTexts(kEditorPieces, OptimizeModule::RemoveEditorElements, LiteralPagePasses::RemoveEditorElements,
                          110);
}

const Pieces kCommentPieces{"<!--", "-->",     "<!-->",       "<!---",    "--->",   "<!",       "--",
                            "-",    "<",       ">",           " ",        "\t",     "\r",       "\r\r",
                            "a",    "[if IE]", "#",           "#include", "<^7@q3", "Instance", "copyright",
                            "{",    ";\r",     "FIELDVALUE:", "<?",       "<%",     "!",        "<!-"};

TEST(HTMLCommentRemoval, OneScanGivesWhatTheLoopGives) {
  for (bool templatePage : {false, true}) {
    for (bool removeIncludes : {false, true}) {
      ExpectSameOnRandomTexts(
          kCommentPieces,
          [&](std::string text) {
            return OptimizeModule::StripHTMLComments(std::move(text), {templatePage, removeIncludes});
          },
          [&](std::string text) {
            return LiteralPagePasses::StripHTMLComments(std::move(text), templatePage, removeIncludes);
          },
          111 + 2 * templatePage + removeIncludes);
    }
  }
}

const Pieces kStylePieces{"<div style=\"",
                          "<DIV STYLE=\"",
                          "<div style='",
                          "<div style=",
                          "<span style=\"",
                          "<Span Style=",
                          "\"",
                          ">",
                          ": ",
                          ":  ",
                          "; ",
                          ";",
                          " ",
                          "a",
                          "title=\"x: y\"",
                          "<",
                          std::string(120, 'w')};

TEST(StyleAttributeSpacing, OneScanGivesWhatTheLoopGives) {
  ExpectSameOnRandomTexts(kStylePieces, OptimizeModule::CompactStyleAttributes,
                          LiteralPagePasses::CompactStyleAttributes, 112);
}

const Pieces kQuotePieces{"<a href=",
                          "<A HREF=",
                          "<img src=",
                          "<IMG SRC=",
                          "\"",
                          "\"",
                          "\"",
                          "'",
                          "page.htm",
                          "a",
                          " ",
                          ">",
                          "/>",
                          "/",
                          "%",
                          "#",
                          "@",
                          "void",
                          "JavaScript()",
                          "=",
                          "<",
                          "height=\"",
                          "WIDTH=\"",
                          "data-border=\"",
                          "vspace=",
                          "12",
                          "\r",
                          "`",
                          std::string(140, 'v')};

TEST(AttributeUnquoting, OneScanGivesWhatTheLoopGives) {
  ExpectSameOnRandomTexts(kQuotePieces, OptimizeModule::RemoveUnneededQuotes, LiteralPagePasses::RemoveUnneededQuotes,
                          113);
}

// Image openers and the size and spacing attributes, most tags ending at a
// ">" that several openers share, so that a tag is met again from a later
// opener once another one before it lost its quotes or kept them.
const Pieces kImagePieces{"<img src=", "<IMG SRC=", "<img src=\"a\"", "\"",        "\"",        "a",         " ",
                          "12",        "height=\"", "WIDTH=\"",       "border=\"", "vspace=\"", "hspace=\"", "%",
                          "=",         "\r",        " height=\"3\" ", ">"};

TEST(AttributeUnquoting, ImageOpenersSharingOneEndGiveWhatTheLoopGives) {
  ExpectSameOnRandomTexts(kImagePieces, OptimizeModule::RemoveUnneededQuotes, LiteralPagePasses::RemoveUnneededQuotes,
                          116);
}

// Openers inside other values, an opener that ">" follows, single-quoted
// values and sizes that keep their quotes, so that a tag's reading is
// taken up again from a later opener or begun anew there.
const Pieces kNestedImagePieces{"<img src=", "<IMG SRC=",      "<img src=>", "\"", "\"", "'", "=",         "=\"",
                                "title=\"",  "alt='",          "a",          " ",  "12", "%", "height=\"", "WIDTH=\"",
                                "border=\"", " vspace=\"1\" ", "hspace=\"",  ">",  "\r"};

TEST(AttributeUnquoting, OpenersInsideValuesGiveWhatTheLoopGives) {
  ExpectSameOnRandomTexts(kNestedImagePieces, OptimizeModule::RemoveUnneededQuotes,
                          LiteralPagePasses::RemoveUnneededQuotes, 117);
}

const Pieces kTemplatePieces{"{*", "*}", "{", "}", "*", "{*}", " ", "{ ", " }", "\r", "\r\r", "x", "{{", "**"};

TEST(TemplateComments, OneScanGivesWhatTheLoopGives) {
  ExpectSameOnRandomTexts(kTemplatePieces, OptimizeModule::RemoveTemplateComments,
                          LiteralPagePasses::RemoveTemplateComments, 115);
}

const Pieces kDelimiterPieces{"<script", "<SCRIPT", "<Script", "script", "<",  ">",       "\t",
                              " ",       "\r",      "//",      "#",      "?>", "%>",      "<?php",
                              "<?PHP",   "var",     "\x0b",    "\x0c",   "x",  "><script"};

TEST(DelimiterSpacing, OneWalkOverScriptTagsGivesWhatTheRowsGive) {
  for (const std::string& name : {std::string("a.html"), std::string("a.js")}) {
    ExpectSameOnRandomTexts(
        kDelimiterPieces,
        [&](std::string text) { return OptimizeModule::PrepareCodeDelimiters(std::move(text), name); },
        [&](std::string text) { return LiteralPagePasses::PrepareCodeDelimiters(std::move(text), name); },
        name == "a.js" ? 121 : 120);
  }
}

TEST(MarkupPasses, OneScanGivesWhatTheLoopsGiveOnEveryCorpusPage) {
  QUILLMERE_SKIP_WITHOUT_CORPUS();
  const auto pages = TestSupport::CorpusTexts({".html", ".htm", ".php", ".css", ".js"});
  ASSERT_FALSE(pages.empty());
  for (const auto& page : pages) {
    const std::string& text = page.text;
    EXPECT_EQ(OptimizeModule::RemoveEditorElements(text), LiteralPagePasses::RemoveEditorElements(text))
        << page.relativePath;
    EXPECT_EQ(OptimizeModule::StripHTMLComments(text, {}), LiteralPagePasses::StripHTMLComments(text, false, false))
        << page.relativePath;
    EXPECT_EQ(OptimizeModule::StripHTMLComments(text, {false, true}),
              LiteralPagePasses::StripHTMLComments(text, false, true))
        << page.relativePath;
    EXPECT_EQ(OptimizeModule::CompactStyleAttributes(text), LiteralPagePasses::CompactStyleAttributes(text))
        << page.relativePath;
    EXPECT_EQ(OptimizeModule::RemoveUnneededQuotes(text), LiteralPagePasses::RemoveUnneededQuotes(text))
        << page.relativePath;
    EXPECT_EQ(OptimizeModule::RemoveTemplateComments(text), LiteralPagePasses::RemoveTemplateComments(text))
        << page.relativePath;
    EXPECT_EQ(OptimizeModule::PrepareCodeDelimiters(text, page.relativePath),
              LiteralPagePasses::PrepareCodeDelimiters(text, page.relativePath))
        << page.relativePath;
  }
}

}  // namespace
