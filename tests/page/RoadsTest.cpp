// The roads a file takes through the pipeline: worked, excluded (by an
// enclosing folder or by its name), encoded PHP, images-only mode, empty,
// wide text; and the status line's long form.
#include "PageSite.h"
#include "TestFiles.h"
#include "core/GlobalThings.h"
#include "page/PageCall.h"
#include "page/StatusLine.h"

namespace {

using PageTesting::LogRow;
using PageTesting::PageSite;
using TestSupport::ReadFile;

struct RoadCase {
  const char* name;
  std::string relative;
  std::string contents;
  std::string excluded;  // the excluded names, separated by character 12
  bool imagesOnly;
  std::string written;
  LogRow row;
  std::string status;
};

using Roads = PageSite;

// "p {}" and "x=1;" with an LF each, in UTF-16LE after its byte-order mark.
const std::string kWideStyleSheet("\xFF\xFEp\0 \0{\0}\0\n\0", 12);
const std::string kWideScript("\xFF\xFEx\0=\0\x31\0;\0\n\0", 12);

TEST_F(Roads, EachRoadWritesItsTextAndItsRow) {
  const std::string page = "<p>//\techo 1234;</p>\r\n";
  // The return after the paragraph goes, and with it the line end.
  const std::string worked = "<p>// echo 1234;</p>";
  const std::string compacted = "Removing waste white space";
  const std::string encoded = "<?php $__FILE__=__FILE__; 8?php\n";
  const RoadCase cases[] = {
      {"worked page", "a.html", page, "", false, worked, {"site/a.html", "     2", " 9"}, compacted},
      {"excluded folder",
       "old/b.html",
       page,
       "old",
       false,
       page,
       {"site/old/b.html", "(excluded)", " 0"},
       "Excluding file:  b.html"},
      {"excluded name",
       "c.html",
       page,
       "x\x0c"
       "c.html",
       false,
       page,
       {"site/c.html", "(excluded)", " 0"},
       "Excluding file:  c.html"},
      {"a name within an excluded entry",
       "d.html",
       page,
       "old d.html",
       false,
       worked,
       {"site/d.html", "     2", " 9"},
       compacted},
      {"encoded PHP", "e.php", encoded, "", false, encoded, {"site/e.php", "     0", " 0"}, "Excluding file:  e.php"},
      {"images only", "f.html", page, "", true, page, {"site/f.html", "(cancelled)", " 0"}, ""},
      {"empty file", "g.html", "", "", false, "", {"site/g.html", "     0", " 0"}, compacted},
      // Wide text is copied as read: a pass would take its LF byte for a
      // line end and its characters for bytes.
      {"UTF-16LE style sheet",
       "h.css",
       kWideStyleSheet,
       "",
       false,
       kWideStyleSheet,
       {"site/h.css", "     0", " 0"},
       ""},
      {"UTF-16LE script", "i.js", kWideScript, "", false, kWideScript, {"site/i.js", "     0", " 0"}, ""},
  };
  for (const RoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    Main().LogList.DeleteAllRows();
    Main().CurrentProcessString.SetText("");
    GlobalThings::ExcludedFilesFolders = c.excluded;
    Prefs().OptimizeOnlyImages.SetValue(c.imagesOnly);
    AddFile(c.relative, c.contents);
    Optimize(c.relative);
    EXPECT_EQ(ReadFile(DuplicatePath(c.relative)), c.written);
    EXPECT_EQ(ReadFile(WebPath(c.relative)), c.contents);
    EXPECT_EQ(Rows(), std::vector<LogRow>{c.row});
    EXPECT_EQ(Status(), c.status);
  }
}

TEST_F(Roads, AnImageCountsItsResourceFork) {
  AddFile("pics/logo.png.bak", "not really an image");
  ASSERT_TRUE(tree.Item("site/pics/logo.png.bak")->SetResourceFork("fork"));
  Optimize("pics/logo.png.bak");
  // An undecodable image becomes a copy of its data, without the fork.
  EXPECT_EQ(ReadFile(DuplicatePath("pics/logo.png.bak")), "not really an image");
  EXPECT_EQ(Rows(), (std::vector<LogRow>{{"site/pics/logo.png.bak", "     4", "17"}}));
}

TEST_F(Roads, TheNameComesFromThePathBelowTheWebFolderTrimmed) {
  AddFile("sub/ page.html ", "x");
  Optimize("sub/ page.html ");
  EXPECT_EQ(GlobalThings::PageName, "page.html");
  EXPECT_EQ(Rows()[0].file, "site/sub/ page.html ");
}

TEST_F(Roads, TheStatusLineSaysPleaseWaitAboveHundredAndFiftyThousandBytes) {
  struct Case {
    std::int64_t size;
    OptimizeModule::StepLength length;
    std::string status;
    bool wheel;
  };
  const Case cases[] = {
      {150000, OptimizeModule::StepLength::Long, "Removing returns", false},
      {150001, OptimizeModule::StepLength::Long, "Removing returns - please wait", true},
      {150001, OptimizeModule::StepLength::Short, "Removing returns", false},
  };
  for (const Case& c : cases) {
    Main().ProgressWheel1.SetVisible(false);
    OptimizeModule::ShowStepStatus({.sourceSize = c.size}, "Removing returns", c.length);
    EXPECT_EQ(Status(), c.status) << c.size;
    EXPECT_EQ(Main().ProgressWheel1.Visible(), c.wheel) << c.size;
  }
}

TEST_F(Roads, TheWheelGoesWhenTheNextFileStarts) {
  Main().ProgressWheel1.SetVisible(true);
  // A file this small takes no long step.
  AddFile("a.js", "x");
  Optimize("a.js");
  EXPECT_FALSE(Main().ProgressWheel1.Visible());
}

}  // namespace
