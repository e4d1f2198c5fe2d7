#include "PageSite.h"

#include "../platform/runtime/WaitUntil.h"
#include "TestFiles.h"
#include "core/GlobalThings.h"
#include "optimizers/PngFolder.h"
#include "page/OptimizeFile.h"
#include "platform/files/TextInputStream.h"
#include "platform/runtime/Thread.h"
#include "platform/text/Fields.h"
#include "platform/text/Strings.h"

#include <QCoreApplication>
#include <QEvent>

#include <exception>
#include <stdexcept>

namespace PageTesting {

bool IsImageName(const std::string& name) {
  for (const char* extension : {".jpg", ".jpeg", ".jpe", ".jfif", ".jif", ".png"})
    if (Platform::InStr(name, extension) != 0) return true;
  return false;
}

std::ostream& operator<<(std::ostream& out, const LogRow& row) {
  return out << "[" << row.file << "|" << row.saved << "|" << row.percent << "]";
}

void RunOnThread(std::function<void()> work) {
  Platform::Thread thread(std::move(work));
  ASSERT_TRUE(thread.Run());
  // Only a hang should end the wait: a large image on a busy machine takes
  // well over the usual twenty seconds.
  ASSERT_TRUE(WaitUntil([&] { return thread.State() == Platform::ThreadState::NotRunning; }, std::chrono::minutes(5)));
  if (const std::exception_ptr failure = thread.UncaughtException()) std::rethrow_exception(failure);
}

namespace {

OptimizeModule::Testing::OutputFillers ThrowingWrites() {
  OptimizeModule::Testing::OutputFillers fillers = OptimizeModule::Testing::StandardOutputFillers();
  fillers.writeText = [](const Platform::FolderItem&, std::string_view, std::optional<Platform::ItemStatus>&) -> int {
    throw std::runtime_error("disk on fire");
  };
  return fillers;
}

}  // namespace

ScopedWriteError::ScopedWriteError() : fillers_(ThrowingWrites()) {
  responder_.Answer("An unexpected error occurred while optimizing.", "OK");
}

void PageSite::SetUp() {
  GlobalThings::thisVersionNumber = "10.8";
  GlobalThings::sep = "/";
  GlobalThings::brk = "\r";
  GlobalThings::AppPrefs = &store_;
  tree.MakeFolder("site");
  tree.MakeFolder("out/site");
  tree.MakeFolder("elsewhere");
  GlobalThings::thisWebFolderPath = tree.PathOf("site") + "/";
  GlobalThings::WebFolderName = "site";
  GlobalThings::OptimizerOutputPath = tree.PathOf("out") + "/";
  GlobalThings::ExcludedFilesFolders.clear();
  GlobalThings::IsProcessing = true;
  GlobalThings::useMacCode = false;
  GlobalThings::OptFile = nullptr;
  tree.MakeFolder("runtime");
  runtimeFolder_.emplace("XDG_RUNTIME_DIR", tree.PathOf("runtime"));
  // The run makes it at its start.
  ASSERT_TRUE(OptimizeModule::PngFolder()->CreateAsFolder());
  Prefs();
  Main().SelectWebFolder.SetValue(true);
}

void PageSite::TearDown() {
  if (PrefsWindow::exists()) PrefsWindow::built().Close();
  if (MainWindow::exists()) delete &MainWindow::built();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  GlobalThings::AppPrefs = nullptr;
  GlobalThings::OptFile = nullptr;
  runtimeFolder_.reset();
}

std::string PageSite::WebPath(const std::string& relative) const { return tree.PathOf("site/" + relative); }
std::string PageSite::DuplicatePath(const std::string& relative) const { return tree.PathOf("out/site/" + relative); }
std::string PageSite::OutputFolderPath(const std::string& relative) const { return tree.PathOf("out/" + relative); }
std::string PageSite::OutsidePath(const std::string& relative) const { return tree.PathOf("elsewhere/" + relative); }

void PageSite::AddFile(const std::string& relative, const std::string& contents, bool mirrorFolders) {
  tree.MakeFile("site/" + relative, contents);
  const std::int64_t depth = Platform::CountFields(relative, "/");
  if (mirrorFolders && depth > 1) {
    std::vector<std::string> folders = Platform::Split(relative, "/");
    folders.pop_back();
    tree.MakeFolder("out/site/" + Platform::Join(folders, "/"));
  }
}

void PageSite::AddOutsideFile(const std::string& relative, const std::string& contents) {
  tree.MakeFile("elsewhere/" + relative, contents);
}

void PageSite::Optimize(const std::string& relative) { OptimizeAt(WebPath(relative), relative); }

void PageSite::OptimizeAt(const std::string& path, const std::string& subPath) {
  const Platform::FolderItemPtr file = Platform::FolderItem::FromPath(path);
  ASSERT_TRUE(file);
  if (IsImageName(file->Name())) {
    RunOnThread([&] { OptimizeModule::OptimizeFile(file, std::string(), subPath); });
    return;
  }
  const auto stream = Platform::TextInputStream::Open(*file);
  ASSERT_TRUE(stream);
  const OptimizeModule::SourceAsRead asRead{.status = stream->Status(), .creator = std::nullopt};
  RunOnThread([&] { OptimizeModule::OptimizeFile(file, stream->ReadAll(), subPath, asRead); });
}

std::vector<LogRow> PageSite::Rows() const {
  std::vector<LogRow> rows;
  const Platform::ListBox& log = Main().LogList;
  for (int row = 0; row < log.ListCount(); ++row)
    rows.push_back({log.Cell(row, 0), log.Cell(row, 1), log.Cell(row, 2)});
  return rows;
}

std::string PageSite::Status() const { return Main().CurrentProcessString.Text(); }

void PageSite::SwitchOnEveryOptionalPass() const {
  Prefs().QualifyURLS.SetValue(true);
  Prefs().ReplaceAmp.SetValue(true);
  Prefs().EncodeEmail.SetValue(true);
  Prefs().RemoveMacromediaComments.SetValue(true);
  Prefs().RemoveCSScomments.SetValue(true);
}

}  // namespace PageTesting
