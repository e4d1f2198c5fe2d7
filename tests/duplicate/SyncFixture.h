// A web folder "site" with its duplicate, for the synchronise operation:
// trees are made on disk with fixed dates, the operation runs whole (or one
// of its walks on a thread of its own), and the report is read back as the
// entries it holds.
#pragma once

#include "DuplicateFixture.h"
#include "core/GlobalThings.h"
#include "platform/text/Date.h"
#include "platform/text/Fields.h"

#include <chrono>
#include <string>
#include <vector>

class SyncFixture : public DuplicateFixture {
 protected:
  static constexpr std::size_t kStack = DupWebFolderThread::kStackSize;
  // A date the web folder's files carry: 2020-03-14 12:00:00 local time.
  static Platform::FileTime WebDate() {
    return Platform::FileTime(std::chrono::seconds(Platform::Date(2020, 3, 14, 12, 0, 0).Seconds()));
  }

  void SetUp() override {
    DuplicateFixture::SetUp();
    GlobalThings::ExcludedFilesFolders = "";
    prefs->ConsiderCase.SetValue(true);
    prefs->CapDupWebFolderName.SetValue(false);
    prefs->OptimizeJPEGimages.SetValue(true);
    prefs->OptimizePNGimages.SetValue(true);
  }

  // A file below the home with the given contents and date.
  void MakeFile(const std::string& belowHome, const std::string& contents, Platform::FileTime date = WebDate()) const {
    tree().MakeFile("home/" + belowHome, contents);
    Item(belowHome)->SetModificationDate(date);
  }

  // The web folder "shop" in place of "site".
  void WebFolderIsShop() const {
    tree().MakeFolder("home/website/shop");
    GlobalThings::thisWebFolderPath = Path("website/shop/");
    GlobalThings::WebFolderName = "shop";
  }

  Platform::FolderItemPtr Item(const std::string& belowHome) const { return tree().Item("home/" + belowHome); }

  // The operation's folders and counters as the thread body sets them up.
  static void SetFolders(DupWebFolderThread& operation) {
    GlobalThings::TotalWebFolderItems = 0;
    GlobalThings::CountedWebFolderItems = 0;
    GlobalThings::CountedWebFolderFiles = 0;
    operation.f2 = Platform::FolderItem::FromPath(GlobalThings::thisWebFolderPath);
    operation.dest1 = Platform::FolderItem::FromPath(GlobalThings::OptimizerOutputPath);
    operation.dest2 = operation.dest1->Child(GlobalThings::WebFolderName);
    operation.ExclFolder = GlobalThings::ExcludedFilesFolders;
  }

  // Pass 1 alone.
  void UpdateContents() const {
    RunOnThread(kStack, [](DupWebFolderThread& operation) {
      SetFolders(operation);
      operation.UpdateDuplicateWebFolderContents(operation.f2, operation.dest1);
    });
  }

  // The whole operation, the offer to optimize declined.
  void Synchronise() const {
    main->SyncDupWebFolder = true;
    RunOperation();
  }

  // The report's lines, without their CR.
  std::vector<std::string> Entries() const {
    std::vector<std::string> lines = Platform::SplitB(main->CodeField.Text(), "\r");
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
  }

  // The report's lines that name a change, in order: the heading, the empty
  // and closing lines left out.
  std::vector<std::string> Changes() const {
    std::vector<std::string> changes;
    for (const std::string& line : Entries()) {
      if (line.empty() || line == " " || line.find(" LOG  ") != std::string::npos || line.front() == '-' ||
          line == "No actions were required." || line.starts_with("ATTENTION") || line.starts_with("by selecting"))
        continue;
      changes.push_back(line);
    }
    return changes;
  }

  // Names a file below the home the way the report shows it.
  static std::string InOutput(const std::string& belowOutput) { return "Optimizer Output/" + belowOutput; }
  static std::string InWeb(const std::string& belowSite) { return "website/site/" + belowSite; }
};
