// The main and Preferences windows over a temporary home, as for a run,
// with no duplicate web folder yet: operations on the duplicate web folder
// run on their real thread, their dialogs answered by the responder. A
// tree's state (names, kinds, bytes, link targets and dates of everything
// below a folder) shows what an operation changed.
#pragma once

#include "TestFiles.h"
#include "WorkFixture.h"
#include "core/DupWebFolderStart.h"
#include "duplicate/DupWebFolderThread.h"
#include "platform/runtime/StackCheck.h"
#include "platform/runtime/Thread.h"

#include <QCoreApplication>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class DuplicateFixture : public WorkFixture {
 protected:
  // Where the duplicate of the web folder "site" belongs.
  static constexpr const char* kDuplicate = "home/Optimizer Output/site";

  void SetUp() override {
    WorkFixture::SetUp();
    std::filesystem::remove(Path("Optimizer Output/site"));
    GlobalThings::CopyHiddenFiles = false;
    GlobalThings::dupReady = false;
    GlobalThings::needsOptimizing = false;
    GlobalThings::writeToEventLog = false;
    GlobalThings::isDupSmartHandling = false;
    main->CodeField.SetText("");
  }

  void TearDown() override {
    config_.reset();
    Platform::Thread::SetTimeSlice(std::chrono::milliseconds(8));
    WorkFixture::TearDown();
  }

  // A small site: pages, a style sheet, an image, a text file, a hidden
  // page, an empty folder, and links to a file and to a folder.
  void MakeSite() const {
    tree().MakeFile("home/website/site/index.html", "<html>home</html>");
    tree().MakeFile("home/website/site/notes.txt", "not a web file");
    tree().MakeFile("home/website/site/.hidden.html", "<html>hidden</html>");
    tree().MakeFile("home/website/site/styles/site.css", "p { color: red }");
    tree().MakeFile("home/website/site/images/logo.png", std::string("\x89PNG\r\n\x1a\n", 8));
    tree().MakeFolder("home/website/site/empty");
    tree().MakeLink("home/website/site/home-link.html", "index.html");
    tree().MakeLink("home/website/site/styles-link", "styles");
  }

  // Runs the operation the request flags ask for, through the start
  // function the program installs, and waits until it has ended.
  void RunOperation() const {
    DupWebFolderThread::InstallStarter();
    ASSERT_TRUE(DupWebFolderStart::Start());
    main->Worker.WaitUntilFree();
  }

  // As RunOperation, pressing Stop once `ready` answers true.
  template <class Ready>
  void RunOperationStoppedWhen(Ready ready) const {
    Platform::Thread::SetTimeSlice(std::chrono::microseconds(1));
    DupWebFolderThread::InstallStarter();
    ASSERT_TRUE(DupWebFolderStart::Start());
    while (main->Worker.Busy() && !ready()) QCoreApplication::processEvents();
    main->StopProcess();
    main->Worker.WaitUntilFree();
  }

  // Runs `work` on a thread of its own with the given stack, with a thread
  // object whose walks it may call, and waits until it has ended.
  template <class Work>
  void RunOnThread(std::size_t stackSize, Work work) const {
    auto operation = std::make_shared<DupWebFolderThread>();
    Platform::Thread thread([operation, work] { work(*operation); });
    thread.SetStackSize(stackSize);
    ASSERT_TRUE(thread.Run());
    while (thread.State() != Platform::ThreadState::NotRunning) QCoreApplication::processEvents();
  }

  // Every item below the folder (relative path → kind, bytes or link
  // target, modification date), leaving out the subtrees named in `except`
  // and the dates of the folders that hold them, which a new item there
  // moves on. A folder the test cannot read counts with its name only.
  static std::map<std::string, std::string> TreeState(const std::string& folder,
                                                      const std::vector<std::string>& except = {}) {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> state;
    auto left = [&](const fs::path& path) {
      for (const std::string& skipped : except)
        if (path.string() == skipped) return true;
      return false;
    };
    auto holdsLeftOut = [&](const fs::path& path) {
      for (const std::string& skipped : except)
        if (fs::path(skipped).parent_path() == path) return true;
      return false;
    };
    for (auto it = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied);
         it != fs::recursive_directory_iterator(); ++it) {
      const fs::path& path = it->path();
      if (left(path)) {
        it.disable_recursion_pending();
        continue;
      }
      const auto status = fs::symlink_status(path);
      std::string entry;
      if (fs::is_symlink(status)) {
        entry = "link " + fs::read_symlink(path).string();
      } else if (fs::is_directory(status)) {
        entry = "folder";
      } else {
        entry = "file " + TestSupport::ReadFile(path.string());
      }
      if (!fs::is_symlink(status) && !holdsLeftOut(path))
        entry += " @" + std::to_string(fs::last_write_time(path).time_since_epoch().count());
      state[path.lexically_relative(folder).string()] = entry;
    }
    return state;
  }

  // A tree state's files and links only: a folder's date moves on with
  // every item made in it.
  static std::map<std::string, std::string> FileStates(std::map<std::string, std::string> state) {
    std::erase_if(state, [](const auto& entry) { return entry.second.starts_with("folder"); });
    return state;
  }

  // The messages of the dialogs asked for so far.
  std::vector<std::string> Messages() const {
    std::vector<std::string> messages;
    for (const Platform::DialogRequest& request : dialogs().Requests()) messages.push_back(request.message);
    return messages;
  }

  // Root reads and deletes everything: a test that needs an ordinary
  // user's rights runs again in a child process with them (uid and gid
  // 65534), with one more environment variable, and passes when the child
  // does.
  static bool RanAsUnprivilegedChild(const std::string& testName, const std::string& variable = "",
                                     const std::string& value = "") {
    constexpr uid_t kUnprivileged = 65534;
    const pid_t child = fork();
    if (child == 0) {
      unsetenv("XDG_RUNTIME_DIR");
      if (!variable.empty()) setenv(variable.c_str(), value.c_str(), 1);
      if (setgroups(0, nullptr) != 0 || setgid(kUnprivileged) != 0 || setuid(kUnprivileged) != 0) _exit(3);
      const std::string filter = "--gtest_filter=" + testName;
      execl("/proc/self/exe", "duplicate_tests", filter.c_str(), static_cast<char*>(nullptr));
      _exit(4);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

  // Another preferences folder for one case.
  std::optional<TestSupport::ScopedEnvironment> config_;
};
