#include "page/EditorTagRemoval.h"

#include "optimizers/CodeLiterals.h"
#include "page/BlockSeparation.h"
#include "page/EditorMarkup.h"
#include "page/KeptItemScan.h"
#include "page/PageNameTests.h"
#include "page/StatusLine.h"
#include "page/TagReading.h"
#include "platform/text/Strings.h"
#include "platform/text/TextFinder.h"
#include "settings/PrefsSettings.h"

namespace OptimizeModule {
namespace {

using Platform::CaseMode;

constexpr std::string_view kBlockPlaceholder = "<^7@q3";

// Text set apart from the markup, or the hidden code of a page read as one
// text, waits behind a stand-in that begins with this byte
// (SqueezerPasses::kStandInEscape). An item that holds
// one stays: removed, it would take the reader's text or code with it.
constexpr std::string_view kStandIn = "\x01";

bool HoldsNoKeptText(const ScanItem& item) { return !item.Holds(kBlockPlaceholder) && !item.Holds(kStandIn); }

// An element that holds a script or a cut-out block is still in use.
bool HoldsNoKeepWord(const ScanItem& item) { return !item.Holds("script ") && HoldsNoKeptText(item); }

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
  return RunKeptItemScan(std::move(text), {.start = "<X-CLARIS",
                                           .startCase = CaseMode::IgnoreCase,
                                           .end = ">",
                                           .endFrom = 1,
                                           .mark = "<X-CLARIS",
                                           .removes = [](const ScanItem& item) {
                                             return item.text.size() < 400 && !item.Holds("\r") &&
                                                    !item.Holds(kStandIn);
                                           }});
}

std::string RemoveInstanceComments(std::string text) {
  return RunKeptItemScan(std::move(text),
                         {.start = "<!-- Instance", .end = "-->", .mark = "<!-- Instance", .removes = HoldsNoKeptText});
}

const Platform::TextFinder& DoubledReturn() {
  static const Platform::TextFinder doubledReturn("\r\r", CaseMode::Exact);
  return doubledReturn;
}

std::string DropDoubledReturns(std::string text) {
  return Platform::ReplaceAll(std::move(text), DoubledReturn(), "\r");
}

}  // namespace

std::string RemoveEditorElements(std::string text) {
  for (std::string_view word : {"<csactions>", "</csactions>"}) text = Platform::ReplaceAllB(std::move(text), word, "");
  text = RemoveCsElements(std::move(text));
  text = DropDoubledReturns(std::move(text));
  text = RemoveClarisTags(std::move(text));
  return RemoveInstanceComments(std::move(text));
}

namespace {

// `mayHoldLines`: whether the text may hold an element whose lines are its
// text or code; a page cut into blocks holds none.
std::string RemoveEditorTags(std::string text, bool holdsTraces, bool mayHoldLines) {
  // A value's empty lines are the reader's text, and so are those of a
  // text area or a pre, a script's or a style sheet's on a page that was
  // not cut into blocks.
  const auto keepsEmptyLines = [](std::string_view value) { return value.find("\r\r") != std::string_view::npos; };
  if (!holdsTraces && !(mayHoldLines && HoldsLinesOfElements(text)))
    return ChangeOutsideAttributeValuesOfOwnText(std::move(text), keepsEmptyLines, DropDoubledReturns);
  const EditorMarkup markup = ReadEditorMarkup(text);
  SqueezerPasses::ProtectedCode apart = SqueezerPasses::ProtectLiterals(markup.text, markup.otherText);
  return SqueezerPasses::RestoreLiterals(RemoveEditorElements(std::move(apart.code)), apart.literals);
}

}  // namespace

std::string RemoveRedundantEditorTags(std::string text) {
  const bool holdsTraces = HoldsEditorTraces(text);
  return RemoveEditorTags(std::move(text), holdsTraces, true);
}

std::string RunEditorTagRemoval(std::string text, const PageCall& call) {
  static const PrefsSettings::Switch removeRedundantTags("RemoveRedundantTags");
  if (!removeRedundantTags.IsOn() || (!isSeparated && PageNameIsCode())) return text;
  ShowStepStatus(call, "Removing redundant editor tags");
  // Without an editor's trace the page loses only its doubled returns.
  const bool holdsTraces = HoldsEditorTraces(text);
  if (!holdsTraces && !DoubledReturn().FoundIn(text)) return text;
  return RemoveEditorTags(std::move(text), holdsTraces, !isSeparated);
}

}  // namespace OptimizeModule
