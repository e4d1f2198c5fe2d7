#include "page/EditorTagRemoval.h"

#include "page/BlockSeparation.h"
#include "page/KeptItemScan.h"
#include "page/PageNameTests.h"
#include "page/StatusLine.h"
#include "page/TagReading.h"
#include "platform/text/AnyTextFinder.h"
#include "platform/text/Strings.h"
#include "platform/text/TextFinder.h"
#include "settings/PrefsSettings.h"

#include <algorithm>
#include <array>
#include <vector>

namespace OptimizeModule {
namespace {

using Platform::CaseMode;

constexpr std::string_view kBlockPlaceholder = "<^7@q3";

// An element that holds a script or a cut-out block is still in use.
bool HoldsNoKeepWord(const ScanItem& item) { return !item.Holds("script ") && !item.Holds(kBlockPlaceholder); }

// The cs elements, searched byte-exact, in this order. The action scan also
// meets the action items the first scan kept and any "<csactiondict>".
std::string RemoveCsElements(std::string text) {
  text = RunKeptItemScan(
      std::move(text),
      {.start = "<csactionitem", .end = "/csactionitem>", .mark = "<csactionitem", .removes = HoldsNoKeepWord});
  text = RunKeptItemScan(std::move(text),
                         {.start = "<csaction", .end = "/csaction>", .mark = "<csaction", .removes = HoldsNoKeepWord});
  // The script dictionary's opening tag goes with the first closing tag.
  text = RunKeptItemScan(std::move(text), {.start = "<csscriptdict",
                                           .end = ">",
                                           .mark = "<csscriptdict",
                                           .removes = HoldsNoKeepWord,
                                           .alsoRemove = "</csscriptdict>"});
  text = Platform::ReplaceAllB(std::move(text), "<csactiondict>", "");
  text = Platform::ReplaceAllB(std::move(text), "</csactiondict>", "");
  // A sequencer goes whole, and with it one more closing tag.
  return RunKeptItemScan(std::move(text), {.start = "<cssequencer ",
                                           .end = "</cssequencer>",
                                           .mark = "<cssequencer",
                                           .removes = HoldsNoKeepWord,
                                           .alsoRemove = "</cssequencer>"});
}

std::string RemoveClarisTags(std::string text) {
  return RunKeptItemScan(std::move(text),
                         {.start = "<X-CLARIS",
                          .startCase = CaseMode::IgnoreCase,
                          .end = ">",
                          .endFrom = 1,
                          .mark = "<X-CLARIS",
                          .removes = [](const ScanItem& item) { return item.text.size() < 400 && !item.Holds("\r"); }});
}

// An attribute and its value, never the tag: first where the value reaches
// the tag's ">", then where a blank follows it. The blank before the
// attribute stays for the later passes to compact.
std::string RemoveGridAttribute(std::string text, std::string_view attribute, std::size_t limit) {
  const auto scan = [&](std::string_view end, std::string_view notInValue) {
    return KeptItemScan{.start = attribute,
                        .startCase = CaseMode::IgnoreCase,
                        .end = end,
                        .itemTakesEnd = false,
                        .mark = attribute,
                        .removes = [=](const ScanItem& item) {
                          return item.text.size() < limit && !item.Holds("\r") && !item.Holds(notInValue);
                        }};
  };
  text = RunKeptItemScan(std::move(text), scan(">", " "));
  return RunKeptItemScan(std::move(text), scan(" ", ">"));
}

std::string RemoveInstanceComments(std::string text) {
  return RunKeptItemScan(
      std::move(text),
      {.start = "<!-- Instance", .end = "-->", .mark = "<!-- Instance", .removes = [](const ScanItem& item) {
         return !item.Holds(kBlockPlaceholder);
       }});
}

struct FixedWord {
  std::string_view find, replacement;
};
constexpr std::array<FixedWord, 7> kFixedWords{{
    {"X-CLARIS-USEIMAGEWIDTH X-CLARIS-USEIMAGEHEIGHT", ""},
    {"<table cool", "<table"},
    {"cntrlrow>", ">"},
    {"showgridx", ""},
    {"showgridy", ""},
    {"usegridx", ""},
    {"usegridy", ""},
}};

// Every literal the removals below begin with contains one of these, letter
// case ignored, and none holds a return: a page holding none of them loses
// only its doubled returns. Each is the part of its literal whose first
// bytes pages rarely hold ("nosave" without its blank, "- instance" without
// the comment's opening), so the walk over every page seldom stops to look
// closer.
constexpr std::array<std::string_view, 10> kEditorTraces{
    "nosave",           "<cs",        "</cs",        "x-claris", "gridx", "gridy",
    "naturalsizeflag=", "- instance", "<table cool", "cntrlrow>"};

bool HoldsEditorTraces(std::string_view text) {
  static const Platform::AnyTextFinder traces(kEditorTraces, CaseMode::IgnoreCase);
  return traces.FoundIn(text);
}

// Asked of every attribute value of a page with an editor's trace.
bool HoldsFixedWord(std::string_view text) {
  static const Platform::AnyTextFinder fixedWords = [] {
    std::vector<std::string_view> finds;
    for (const FixedWord& word : kFixedWords) finds.push_back(word.find);
    return Platform::AnyTextFinder(finds, CaseMode::IgnoreCase);
  }();
  return fixedWords.FoundIn(text);
}

const Platform::TextFinder& DoubledReturn() {
  static const Platform::TextFinder doubledReturn("\r\r", CaseMode::Exact);
  return doubledReturn;
}

std::string DropDoubledReturns(std::string text) {
  return Platform::ReplaceAll(std::move(text), DoubledReturn(), "\r");
}

}  // namespace

std::string RemoveRedundantEditorTags(std::string text) {
  if (!HoldsEditorTraces(text)) return DropDoubledReturns(std::move(text));
  for (std::string_view word : {" NOSAVE", "<csactions>", "</csactions>"})
    text = Platform::ReplaceAllB(std::move(text), word, "");
  text = RemoveCsElements(std::move(text));
  text = DropDoubledReturns(std::move(text));
  text = RemoveClarisTags(std::move(text));
  text = RemoveGridAttribute(std::move(text), "gridx=", 15);
  text = RemoveGridAttribute(std::move(text), "gridy=", 15);
  text = RemoveGridAttribute(std::move(text), "naturalsizeflag=", 25);
  text = RemoveInstanceComments(std::move(text));
  for (const FixedWord& word : kFixedWords) text = Platform::ReplaceAll(std::move(text), word.find, word.replacement);
  return text;
}

std::string RunEditorTagRemoval(std::string text, const PageCall& call) {
  static const PrefsSettings::Switch removeRedundantTags("RemoveRedundantTags");
  if (!removeRedundantTags.IsOn() || (!isSeparated && PageNameIsCode())) return text;
  ShowStepStatus(call, "Removing redundant editor tags");
  // Without an editor's trace, which every fixed word holds too, the page
  // loses only its doubled returns.
  const bool holdsTraces = HoldsEditorTraces(text);
  if (!holdsTraces && !DoubledReturn().FoundIn(text)) return text;
  // A value that holds an empty line or a fixed word is the reader's text:
  // a title may say "usegridx". An editor element around such a value
  // stays with it.
  return ChangeOutsideAttributeValuesOfOwnText(
      std::move(text),
      [holdsTraces](std::string_view value) {
        return value.find("\r\r") != std::string_view::npos || (holdsTraces && HoldsFixedWord(value));
      },
      [holdsTraces](std::string stretch) {
        return holdsTraces ? RemoveRedundantEditorTags(std::move(stretch)) : DropDoubledReturns(std::move(stretch));
      });
}

}  // namespace OptimizeModule
