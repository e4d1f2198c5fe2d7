#include "page/FrameSteps.h"

#include "core/GlobalThings.h"
#include "page/OutputLocation.h"
#include "platform/files/TextInputStream.h"
#include "platform/text/Strings.h"

#include <optional>
#include <utility>

namespace OptimizeModule {

std::string NormalizeLineEnds(std::string text, PageCall& call) {
  call.hadCRLF = Platform::InStrB(text, "\r\n") != 0;
  call.hadLF = !call.hadCRLF && Platform::InStrB(text, "\n") != 0;
  if (!call.doText) return text;
  return Platform::ReplaceAllB(Platform::ReplaceAllB(std::move(text), "\r\n", "\r"), "\n", "\r");
}

namespace {

// A text as read below this size costs less to keep than the walk down both
// trees that tells whether the output's folders stand.
constexpr std::size_t kTextWorthLettingGo = 1024 * 1024;

}  // namespace

void LetGoOfTextAsRead(PageCall& call) {
  if (call.fileText.size() < kTextWorthLettingGo || !call.sourceFile || !OutputFoldersStand(call)) return;
  // Assigning an empty text would keep the memory.
  std::string().swap(call.fileText);
  call.fileTextLetGo = true;
}

std::string RestoreLineEnds(std::string text, const PageCall& call) {
  if (call.hadCRLF) return Platform::ReplaceAllB(text, "\r", "\r\n");
  if (call.hadLF) return Platform::ReplaceAllB(std::move(text), "\r", "\n");
  return text;
}

std::string RepairPHPOpeners(std::string text, PageCall& call) {
  call.newLength = Platform::Len(text);
  return text;
}

namespace {

// The text as read, read once more from the source: it was let go once the
// page was cut, and a block that could not be put back afterwards means the
// page is written as read after all. A source that cannot be read now
// leaves the output as it was, with a "(not saved)" row.
std::string TextAsReadAgain(PageCall& call) {
  std::optional<std::string> text = call.sourceFile ? Platform::ReadFileBytes(*call.sourceFile) : std::nullopt;
  if (!text) call.outcome = OutputOutcome::NotSaved;
  return text ? std::move(*text) : std::string();
}

}  // namespace

std::string ChooseOutputText(std::string text, PageCall& call) {
  if (GlobalThings::isCorrupt || GlobalThings::noHandling || call.encodedPHP || call.notEightBitText || !call.doText) {
    // The worked text is let go first, so that the copy can take its place
    // and is made at its own size, not grown from the worked text's.
    std::string().swap(text);
    if (call.damagedPageText) {
      text = *call.damagedPageText;
    } else if (call.fileTextLetGo) {
      text = TextAsReadAgain(call);
    } else {
      text = call.fileText;
    }
    call.newLength = Platform::Len(text);
  }
  // An empty source stays empty: the output is never longer than it.
  if (text.empty() && call.origLength != 0) text = GlobalThings::brk;
  return text;
}

}  // namespace OptimizeModule
