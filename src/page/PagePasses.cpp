#include "page/PagePasses.h"

#include "core/GlobalThings.h"
#include "optimizers/PrepareHandling.h"
#include "page/AmpersandsInURLs.h"
#include "page/AttributeUnquoting.h"
#include "page/BlankRunCompaction.h"
#include "page/BlockSeparation.h"
#include "page/CodeComments.h"
#include "page/CodeFileData.h"
#include "page/CodeOptimizerDispatch.h"
#include "page/ColdFusionComments.h"
#include "page/DelimiterSpacing.h"
#include "page/EditorTagRemoval.h"
#include "page/EmailEncoding.h"
#include "page/EndTagRemoval.h"
#include "page/EntityNames.h"
#include "page/FinalPasses.h"
#include "page/FrameSteps.h"
#include "page/HTMLCommentRemoval.h"
#include "page/PhpFileBlocks.h"
#include "page/RecombinedPageFixes.h"
#include "page/ReturnRemoval.h"
#include "page/ServerKeptText.h"
#include "page/ShownAsWrittenText.h"
#include "page/StyleAttributeSpacing.h"
#include "page/TabRemoval.h"
#include "page/TagSpacing.h"
#include "page/TemplateComments.h"
#include "page/URLQualification.h"
#include "page/XHTMLDetection.h"
#include "platform/text/Strings.h"

namespace OptimizeModule {

namespace {

// The passes after the code optimizers, which know only markup; a
// separated page's blocks are still cut out when they end.
std::string RunMarkupPasses(std::string text, PageCall& call) {
  text = ReplaceEntityNames(std::move(text), GlobalThings::PageName);
  text = RunEditorTagRemoval(std::move(text), call);
  text = RunHTMLCommentRemoval(std::move(text), call);
  text = RunStyleAttributeSpacing(std::move(text), call);
  RunXHTMLDetection(text, call);
  text = RunAttributeUnquoting(std::move(text), call);
  text = RunTemplateCommentRemoval(std::move(text), call);
  text = RunBlankRunCompaction(std::move(text), call);
  text = RunTabRemoval(std::move(text), call);
  text = RunTagSpacing(std::move(text));
  text = RunEndTagRemoval(std::move(text), call);
  text = RunReturnRemoval(std::move(text), call);
  if (isSeparated) text = RemoveEmptyTagPairs(CompactFinalBlanks(std::move(text), call));
  return text;
}

// A separated page's blocks put back, and the fixes after.
std::string FinishPage(std::string text, const PageCall& call) {
  if (isSeparated) text = PrepareHandling::Recombination(std::move(text));
  // A damaged page is written as its compacted copy. Its worked text has
  // shown every step and put the blocks back; it goes now, before the
  // fixes after recombination would hold it twice beside that copy.
  if (call.damagedPageText) return {};
  return FixRecombinedPage(std::move(text));
}

// The comment remover ends the code it is given with a line end, so that
// a comment on the last line is found. At the end of the ASP store that
// line end would come back between the last block and its "%>": inside
// the "--%>" that closes a JSP comment, which then runs on through the page.
std::string StripCodeCommentsKeepingAspBlockEnd(std::string text, const PageCall& call) {
  std::string& store = PrepareHandling::aspStr;
  const bool endedInLineEnd = !store.empty() && store.back() == '\r';
  text = StripCodeComments(std::move(text), call);
  if (!endedInLineEnd && !store.empty() && store.back() == '\r') store.pop_back();
  return text;
}

}  // namespace

namespace {

// Every pass from the first to the fixes after recombination.
std::string RunTextPasses(std::string text, PageCall& call) {
  text = PrepareCodeDelimiters(std::move(text), GlobalThings::PageName);
  text = RunURLQualification(std::move(text), call);
  text = RunAmpersandReplacement(std::move(text));
  text = SeparatePage(std::move(text), call);
  LetGoOfTextAsRead(call);
  SqueezeObjectStore();
  const auto pagePasses = [&call](std::string page) {
    page = RunEmailEncoding(std::move(page), call);
    page = StripCodeCommentsKeepingAspBlockEnd(std::move(page), call);
    page = OptimizeCodeBlocks(std::move(page), call);
    // A page's code waits in the block stores meanwhile; a code file's
    // data waits behind stand-ins.
    if (isSeparated) return RunMarkupPasses(std::move(page), call);
    return ChangeOutsideCodeData(
        page, [&call](std::string markup) { return FinishPage(RunMarkupPasses(std::move(markup), call), call); });
  };
  // The strings of the server code that a separated page still holds
  // (ColdFusion's, a Lasso page's square-bracket code's) wait behind
  // stand-ins until its blocks go back.
  return isSeparated ? FinishPage(ChangeOutsideServerPageStrings(std::move(text), pagePasses), call)
                     : pagePasses(std::move(text));
}

}  // namespace

std::string RunPagePasses(std::string text, PageCall& call) {
  // A page its server sends as plain text or data is no markup: it stays as
  // it is.
  if (!IsSentAsOtherText(text)) {
    text = RunColdFusionCommentHiding(std::move(text), call);
    text = RunPageBlockHiding(std::move(text), call);
    // What the elements shown as written hold waits behind stand-ins
    // meanwhile.
    text = ChangeOutsideShownText(std::move(text),
                                  [&call](std::string page) { return RunTextPasses(std::move(page), call); });
    text = RestoreColdFusionComments(std::move(text), call.coldFusionComments);
    text = RunPageBlockRestoring(std::move(text), call);
  }
  return RepairPHPOpeners(RestoreLineEnds(std::move(text), call), call);
}

std::string OptimizePageText(const std::string& text, const std::string& name) {
  GlobalThings::PageName = Platform::Trim(name);
  GlobalThings::isCorrupt = false;
  GlobalThings::noHandling = false;
  PageCall call;
  call.doText = true;
  call.fileText = text;
  call.origLength = Platform::Len(text);
  call.sourceSize = Platform::Len(text);
  return ChooseOutputText(RunPagePasses(text, call), call);
}

}  // namespace OptimizeModule
