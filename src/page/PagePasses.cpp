#include "page/PagePasses.h"

#include "core/GlobalThings.h"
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
#include "page/FinalPasses.h"
#include "page/FrameSteps.h"
#include "page/HTMLCommentRemoval.h"
#include "page/RecombinedPageFixes.h"
#include "page/ReturnRemoval.h"
#include "page/StyleAttributeSpacing.h"
#include "page/TabRemoval.h"
#include "page/TagSpacing.h"
#include "page/TemplateComments.h"
#include "page/URLQualification.h"
#include "page/XHTMLDetection.h"
#include "platform/text/Strings.h"

namespace OptimizeModule {

namespace {

// The passes after the code optimizers, which know only markup.
std::string RunMarkupPasses(std::string text, PageCall& call) {
  text = ReplaceEntityNames(std::move(text));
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
  if (isSeparated) text = FinishSeparatedPage(std::move(text), call);
  // A damaged page is written as its compacted copy. Its worked text has
  // shown every step and put the blocks back; it goes now, before the
  // fixes after recombination would hold it twice beside that copy.
  if (call.damagedPageText) return {};
  return FixRecombinedPage(std::move(text));
}

}  // namespace

std::string RunPagePasses(std::string text, PageCall& call) {
  text = RunColdFusionCommentHiding(std::move(text), call);
  text = PrepareCodeDelimiters(std::move(text), GlobalThings::PageName);
  text = RunURLQualification(std::move(text), call);
  text = RunAmpersandReplacement(std::move(text));
  text = SeparatePage(std::move(text), call);
  LetGoOfTextAsRead(call);
  SqueezeObjectStore();
  text = RunEmailEncoding(std::move(text), call);
  text = StripCodeComments(std::move(text), call);
  text = OptimizeCodeBlocks(std::move(text), call);
  const auto markupPasses = [&call](std::string markup) { return RunMarkupPasses(std::move(markup), call); };
  // A page's code waits in the block stores meanwhile; a code file's data
  // waits behind stand-ins.
  text = isSeparated ? markupPasses(std::move(text)) : ChangeOutsideCodeData(text, markupPasses);
  text = RestoreColdFusionComments(std::move(text), call.coldFusionComments);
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
