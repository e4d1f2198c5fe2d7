#include "page/CodeComments.h"

#include "core/GlobalThings.h"
#include "optimizers/CodeReading.h"
#include "optimizers/CommentRemover.h"
#include "optimizers/PrepareHandling.h"
#include "optimizers/ServerCodeStrings.h"
#include "optimizers/ServerPageStrings.h"
#include "page/BlockSeparation.h"
#include "page/CodeFileData.h"
#include "page/DataScripts.h"
#include "page/PageNameTests.h"
#include "page/StatusLine.h"
#include "settings/PrefsSettings.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace OptimizeModule {
namespace {

constexpr std::array<NamePart, 6> kCodeFileExtensions = {NamePart::JS,  NamePart::VBS, NamePart::PHP,
                                                         NamePart::LAS, NamePart::ASP, NamePart::CSS};

bool RemovesComments() {
  static const PrefsSettings::Switch removeCommentsJS("RemoveCommentsJS");
  return removeCommentsJS.IsOn();
}

std::string RemoveCodeFileComments(std::string text) {
  if (std::any_of(kCodeFileExtensions.begin(), kCodeFileExtensions.end(),
                  [](NamePart extension) { return PageNameHolds(extension); }))
    text = RemoveScriptComments(std::move(text), GlobalThings::PageName, CodeFileReader());
  return text;
}

}  // namespace

std::string StripCodeComments(std::string text, const PageCall& call) {
  if (!RemovesComments()) return text;
  ShowStepStatus(call, "Removing script comments");
  using namespace PrepareHandling;
  using namespace SqueezerPasses;
  constexpr CodeReader kScriptElements = ReadEachBlock<ReadScript, StoreBlocks::Elements>;
  // ASP pages are written in VBScript unless they name another language,
  // read as a script; a JSP page's code is Java.
  const CodeReader asp = ServerPageOf(GlobalThings::PageName) == ServerPage::Jsp ? ReadEachBlock<ReadJava>
                         : NamesLanguageOtherThanVBScript(aspStr)                ? ReadEachBlock<ReadScript>
                                                                                 : ReadEachBlock<ReadVBScript>;
  const std::array<std::pair<std::string*, CodeReader>, 6> stores = {{
      {&serStr, kScriptElements},
      {&scrStr, kScriptElements},
      {&phpStr, ServerPageOf(GlobalThings::PageName) == ServerPage::Lasso ? ReadEachBlock<ReadLassoCode>
                                                                          : ReadEachBlock<ReadPhpStoreBlock>},
      {&styStr, ReadEachBlock<ReadStyleSheet, StoreBlocks::Elements>},
      {&aspStr, asp},
      {&CFscrStr, ReadEachBlock<ReadCfscript, StoreBlocks::Elements>},
  }};
  for (const auto& [store, reader] : stores) {
    if (store->empty()) continue;
    const auto removeComments = [read = reader](std::string code) {
      return RemoveScriptComments(std::move(code), GlobalThings::PageName, read);
    };
    // The text of a data script is no code: its "//" opens no comment.
    *store =
        store == &scrStr ? ChangeScriptStoreCode(std::move(*store), removeComments) : removeComments(std::move(*store));
  }
  // A separated page's text is markup: only a code file's whole text is
  // code, and its name is asked only then.
  if (isSeparated || text.empty()) return text;
  return RemoveCodeFileComments(std::move(text));
}

std::string StripCodeFileComments(std::string text, const PageCall& call) {
  if (text.empty() || !RemovesComments()) return text;
  ShowStepStatus(call, "Removing script comments");
  return RemoveCodeFileComments(std::move(text));
}

}  // namespace OptimizeModule
