#include "page/OutputWriting.h"

#include "core/GlobalThings.h"
#include "core/UnoptimizedCopy.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/RegularFileReading.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/FileWork.h"
#include "platform/runtime/Thread.h"
#include "platform/runtime/Ticks.h"

#include <cerrno>
#include <optional>

namespace OptimizeModule {
namespace {

// An output that holds the text already (a run before wrote it from the
// same page) is kept as it is: replacing a file with its own bytes costs
// the file system more than the page's whole work. A copy still marked as
// unoptimized is replaced all the same, which takes its mark away.
bool HoldsTextAlready(const Platform::FolderItem& output, std::string_view text,
                      const std::optional<Platform::ItemStatus>& lookedAt) {
  return lookedAt && !lookedAt->locked && Platform::HoldsExactly(output.NativePath(), text, lookedAt) &&
         !UnoptimizedCopy::Marked(output);
}

}  // namespace

namespace Testing {

// A rename over the old output makes the file system write the new one
// out first, which on a busy disk takes tenths of a second whatever the
// file's size: both run as file work, off the window's thread then.
OutputFillers StandardOutputFillers() {
  return {
      .writeText =
          [](const Platform::FolderItem& output, std::string_view text, std::optional<Platform::ItemStatus>& lookedAt) {
            return Platform::RunFileWork(static_cast<std::int64_t>(text.size()), [&output, text, &lookedAt] {
              if (HoldsTextAlready(output, text, lookedAt)) return 0;
              // The output was looked at just now: one that stayed locked
              // is refused, as a folder never gets here.
              if (lookedAt && lookedAt->locked) return EACCES;
              // The output is made again from the page by the next run;
              // the run syncs the output's file system once at its end. One
              // found missing just now has no permissions to keep.
              const int error = Platform::WriteFileAtomically(
                  output.NativePath(), text, Platform::AtomicFile::Durability::MadeAgainFromItsSource,
                  lookedAt ? Platform::AtomicFile::Existing::Replace
                           : Platform::AtomicFile::Existing::ReplaceWithOwnMode);
              if (error == 0) lookedAt.reset();
              return error;
            });
          },
      .copySource =
          [](const Platform::FolderItem& source, const Platform::FolderItem& output) {
            const std::string& sourcePath = source.NativePath();
            const std::string& outputPath = output.NativePath();
            return Platform::RunFileWork(source.Length(), [&sourcePath, &outputPath] {
              return Platform::ReplaceWithCopyOf(sourcePath, outputPath);
            });
          },
  };
}

namespace {

OutputFillers& CurrentFillers() {
  static OutputFillers fillers = StandardOutputFillers();
  return fillers;
}

}  // namespace

ScopedOutputFillers::ScopedOutputFillers(OutputFillers fillers) : previous_(CurrentFillers()) {
  CurrentFillers() = std::move(fillers);
}

ScopedOutputFillers::~ScopedOutputFillers() { CurrentFillers() = std::move(previous_); }

}  // namespace Testing

namespace {

// More than 5 ticks (about 100 ms), while the windows and the other
// threads go on; the counter bounds the wait should the clock stand still.
// A turn of the event loop takes microseconds here, so each cycle parks
// the thread for a millisecond, lest the counter end the wait early.
void WaitBeforeRetry() {
  const std::int64_t start = Platform::Ticks();
  for (int counter = 0; counter <= 50000; ++counter) {
    Platform::Application::DoEvents();
    if (Platform::Ticks() > start + 5) return;
    if (Platform::Thread* thread = Platform::Thread::Current()) {
      thread->Sleep(1);
    } else {
      Platform::Thread::Yield();
    }
  }
}

// The output, unlocked, when it may be filled; null for a missing item or
// a folder. `status` is the output's as just looked at; it loses its lock
// with the output. Unlocking a symbolic link changes nothing: the link
// itself is replaced, never followed.
Platform::FolderItemPtr FillableOutput(std::optional<Platform::ItemStatus>& status) {
  const Platform::FolderItemPtr output = GlobalThings::OptFile;
  if (!output) return nullptr;
  // A missing output has no lock to lift; the stream made next creates it.
  if (status && status->directory) return nullptr;
  if (status && status->locked && output->SetLocked(false)) status->locked = false;
  return output;
}

}  // namespace

void RemoveOutputResourceFork(const PageCall& call) {
  if (GlobalThings::OptFile && call.outputStatus && !call.outputStatus->directory)
    GlobalThings::OptFile->RemoveResourceFork();
}

namespace {

void FillOutput(PageCall& call) {
  const Platform::FolderItemPtr output = FillableOutput(call.outputStatus);
  if (!output) {
    call.outcome = OutputOutcome::NotSaved;
    return;
  }
  const Testing::OutputFillers& fill = Testing::CurrentFillers();
  if (fill.writeText(*output, call.pageText, call.outputStatus) == 0) {
    call.outcome = OutputOutcome::Written;
    return;
  }
  WaitBeforeRetry();
  // Anything may have changed at the output's place while the run waited.
  call.outputStatus = output->Status();
  call.writeError = fill.writeText(*output, call.pageText, call.outputStatus);
  if (call.writeError == 0) {
    call.outcome = OutputOutcome::Written;
  } else if (fill.copySource(*call.sourceFile, *output) == 0) {
    call.outputStatus.reset();
    call.outcome = OutputOutcome::SourceCopy;
  } else {
    call.outcome = OutputOutcome::NotSaved;
  }
}

}  // namespace

void WriteOutputText(PageCall& call) {
  FillOutput(call);
  // A file put in the output's place is new and bears no fork; one that
  // stands as it was looked at loses its own.
  RemoveOutputResourceFork(call);
}

void CopySourceToOutput(PageCall& call) {
  std::optional<Platform::ItemStatus> status = GlobalThings::OptFile ? GlobalThings::OptFile->Status() : std::nullopt;
  const Platform::FolderItemPtr output = FillableOutput(status);
  call.writeError = output ? Testing::CurrentFillers().copySource(*call.sourceFile, *output) : 0;
  const bool copied = output && call.writeError == 0;
  call.outcome = copied ? OutputOutcome::Written : OutputOutcome::NotSaved;
  if (copied) call.newLength = output->Length();
}

}  // namespace OptimizeModule
