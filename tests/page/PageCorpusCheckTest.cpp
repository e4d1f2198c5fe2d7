// Every HTML page of the corpus, driven through the page optimizer at the
// factory settings, reads the same in a browser afterwards
// (PageCompareCheck.js) and is the same page by the stricter comparison of
// SamePageCheck.js; every corpus image's output decodes; the web folder is
// never written.
#include "SiteDriver.h"
#include "TestFiles.h"
#include "platform/images/OpenAsPicture.h"
#include "platform/text/Strings.h"

#include <QProcess>
#include <QStandardPaths>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>

namespace {

using PageTesting::SiteDriver;
namespace fs = std::filesystem;

// Differences that are meant and kept, by page, with the reason. None are expected.
const std::map<std::string, std::string> kKnownDifferences = {};

bool NameHolds(const fs::path& path, std::initializer_list<const char*> extensions) {
  for (const char* extension : extensions)
    if (Platform::InStr(path.filename().string(), extension) != 0) return true;
  return false;
}

bool IsHtmlPage(const fs::path& path) {
  const std::string extension = Platform::Lowercase(path.extension().string());
  return extension == ".html" || extension == ".htm";
}

bool IsImage(const fs::path& path) { return NameHolds(path, {".jpg", ".jpeg", ".jpe", ".jfif", ".jif", ".png"}); }

// Every file of the web folder, path and contents.
std::map<std::string, std::string> Snapshot(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    files[entry.path().string()] = entry.is_regular_file() ? TestSupport::ReadFile(entry.path().string()) : "/";
  return files;
}

std::string ParseModules() { return QUILLMERE_NODE_TOOLS "/node_modules"; }

// The comparators in tests/page: how a browser reads the page (elements,
// attributes and text with white space folded, scripts that compile), and
// the same page exactly (attribute values, script tokens, the words as
// shown).
constexpr const char* kReadsTheSame = "PageCompareCheck.js";
constexpr const char* kSamePage = "SamePageCheck.js";

class PageCorpusCheck : public SiteDriver {
 protected:
  // One JSON line per page: {"file": ..., "differences": [...]}.
  std::string Compare(const std::vector<std::string>& files, const std::string& comparator) {
    QStringList arguments{"--no-warnings", "--experimental-vm-modules",
                          QString::fromStdString(QUILLMERE_SOURCE_DIR "/tests/page/" + comparator)};
    for (const std::string& file : files)
      arguments << QString::fromStdString(WebPath(file)) << QString::fromStdString(DuplicatePath(file));
    QProcess node;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("NODE_PATH", QString::fromStdString(ParseModules()));
    node.setProcessEnvironment(environment);
    node.start("node", arguments);
    EXPECT_TRUE(node.waitForFinished(300000));
    EXPECT_EQ(node.exitCode(), 0) << node.readAllStandardError().toStdString();
    return node.readAllStandardOutput().toStdString();
  }

  void ExpectEveryPageReadsTheSame(const std::string& extraPages = "", const std::string& comparator = kReadsTheSame);
};

// Every HTML page driven through the page optimizer reads the same by
// `comparator`; the pages of the folder `extraPages` of tests/page/fixtures
// are driven along. Every page that differs, or that the comparator did not
// answer for, is named.
void PageCorpusCheck::ExpectEveryPageReadsTheSame(const std::string& extraPages, const std::string& comparator) {
  if (QStandardPaths::findExecutable("node").isEmpty() || !fs::exists(ParseModules() + "/parse5"))
    GTEST_SKIP() << "Node.js or parse5 is missing: scripts/install-deps installs them";
  std::vector<std::string> pages = CopySite(IsHtmlPage);
  ASSERT_GT(pages.size(), 500u);
  if (!extraPages.empty()) {
    fs::create_directories(WebPath(extraPages));
    fs::create_directories(DuplicatePath(extraPages));
    for (const auto& entry : fs::directory_iterator(QUILLMERE_SOURCE_DIR "/tests/page/fixtures/" + extraPages)) {
      fs::copy_file(entry.path(), WebPath(extraPages + "/" + entry.path().filename().string()));
      pages.push_back(extraPages + "/" + entry.path().filename().string());
    }
  }
  const auto before = Snapshot(WebPath(""));
  Drive(pages);
  KeepWhenAsked();
  EXPECT_FALSE(Main().SaveOptFileError);
  EXPECT_EQ(Rows().size(), pages.size());
  EXPECT_EQ(Snapshot(WebPath("")), before);

  std::istringstream lines(Compare(pages, comparator));
  std::set<std::string> uncompared(pages.begin(), pages.end());
  for (std::string line; std::getline(lines, line);) {
    const std::size_t fileStart = line.find("\"file\":\"") + 8;
    const std::string file = line.substr(fileStart, line.find('"', fileStart) - fileStart);
    const std::string relative = fs::relative(file, WebPath("")).string();
    uncompared.erase(relative);
    if (kKnownDifferences.count(relative) != 0) continue;
    EXPECT_NE(line.find("\"differences\":[]"), std::string::npos) << line;
  }
  for (const std::string& page : uncompared) ADD_FAILURE() << page << " was not compared";
}

TEST_F(PageCorpusCheck, EveryPageReadsTheSameAfterwards) { ExpectEveryPageReadsTheSame(); }

TEST_F(PageCorpusCheck, EveryPageReadsTheSameWithServerSideIncludeCommentsRemoved) {
  Prefs().RemoveMacromediaComments.SetValue(true);
  ExpectEveryPageReadsTheSame();
}

TEST_F(PageCorpusCheck, EveryPageReadsTheSameWithAllCodeTreatedAsXHTML) {
  Prefs().AllCodeXHTML.SetValue(true);
  ExpectEveryPageReadsTheSame();
}

TEST_F(PageCorpusCheck, EveryPageReadsTheSameWithOnlyWasteTabs) {
  Prefs().WasteTabs.SetValue(true);
  ExpectEveryPageReadsTheSame();
}

TEST_F(PageCorpusCheck, EveryPageReadsTheSameWithOnlyWasteReturns) {
  Prefs().WasteReturns.SetValue(true);
  ExpectEveryPageReadsTheSame();
}

TEST_F(PageCorpusCheck, EveryPageReadsTheSameWithWasteWhiteSpaceKept) {
  Prefs().RemoveSpace.SetValue(false);
  ExpectEveryPageReadsTheSame();
}

TEST_F(PageCorpusCheck, EveryPageReadsTheSameWithReturnsKept) {
  Prefs().RemoveReturns.SetValue(false);
  ExpectEveryPageReadsTheSame();
}

TEST_F(PageCorpusCheck, EveryPageReadsTheSameWithOptionalEndTagsKept) {
  Prefs().RemoveOptionalEndTags.SetValue(false);
  ExpectEveryPageReadsTheSame();
}

TEST_F(PageCorpusCheck, EveryPageReadsTheSameWithScriptCommentsKept) {
  Prefs().RemoveCommentsJS.SetValue(false);
  ExpectEveryPageReadsTheSame();
}

TEST_F(PageCorpusCheck, EveryPageReadsTheSameWithScriptCodeNotSqueezed) {
  Prefs().OptimizeJS.SetValue(false);
  ExpectEveryPageReadsTheSame();
}

TEST_F(PageCorpusCheck, EveryPageReadsTheSameWithStyleSheetCommentsRemoved) {
  Prefs().RemoveCSScomments.SetValue(true);
  ExpectEveryPageReadsTheSame();
}

// The fixture pages hold what the corpus has little of: bare-host links,
// query strings, mail addresses in text, attributes and mailto links.
TEST_F(PageCorpusCheck, EveryPageReadsTheSameWithURLsQualifiedAmpersandsReplacedAndAddressesEncoded) {
  Prefs().QualifyURLS.SetValue(true);
  Prefs().ReplaceAmp.SetValue(true);
  Prefs().EncodeEmail.SetValue(true);
  ExpectEveryPageReadsTheSame("address-pages");
  if (HasFailure() || IsSkipped()) return;
  const std::string links = TestSupport::ReadFile(DuplicatePath("address-pages/links.html"));
  EXPECT_EQ(links.find("href=\"http://example.com\""), std::string::npos);
  // A URL in a script is a literal of the code: it stays as written.
  EXPECT_NE(links.find("\"http://example.com\";"), std::string::npos);
  EXPECT_EQ(links.find("//example.com>"), std::string::npos);
  EXPECT_NE(links.find("q=harbour&zoom=12&layer=t"), std::string::npos);
  const std::string mail = TestSupport::ReadFile(DuplicatePath("address-pages/mail.html"));
  EXPECT_EQ(mail.find("mailto:jo.smith"), std::string::npos);
  EXPECT_NE(mail.find("\"jo.smith@example.com\";"), std::string::npos);
}

// A page that lost an element, or whose attribute changed, is named, and
// the pages after it are compared all the same.
TEST_F(PageCorpusCheck, EachComparatorNamesEveryPageThatDiffersAndGoesOn) {
  if (QStandardPaths::findExecutable("node").isEmpty() || !fs::exists(ParseModules() + "/acorn"))
    GTEST_SKIP() << "Node.js or its packages are missing: scripts/install-deps installs them";
  struct Pair {
    const char* page;
    std::string original, optimized;
    bool readsTheSame, samePage;  // the answers of the two comparators
  };
  const Pair pairs[] = {
      {"lost.html", "<p>a</p><p>b</p>", "<p>a</p>", false, false},
      {"gained.html", "<p>a</p>", "<p>a</p><p>b</p>", false, false},
      {"same.html", "<p title=\"a  b\">c</p>", "<p title=\"a  b\">c</p>", true, true},
      {"title.html", "<p title=\"a  b\">c</p>", "<p title=\"a b\">c</p>", true, false},
  };
  std::vector<std::string> pages;
  for (const Pair& pair : pairs) {
    AddFile(pair.page, pair.original);
    TestSupport::WriteFile(DuplicatePath(pair.page), pair.optimized);
    pages.push_back(pair.page);
  }
  for (const bool strict : {false, true}) {
    std::istringstream lines(Compare(pages, strict ? kSamePage : kReadsTheSame));
    for (const Pair& pair : pairs) {
      std::string line;
      ASSERT_TRUE(std::getline(lines, line)) << pair.page;
      EXPECT_NE(line.find(pair.page), std::string::npos) << line;
      EXPECT_EQ(line.find("\"differences\":[]") != std::string::npos, strict ? pair.samePage : pair.readsTheSame)
          << line;
    }
  }
}

// The same page exactly, at the factory settings and with every pass that
// is off by default turned on.
TEST_F(PageCorpusCheck, EveryPageIsTheSamePageAfterwards) { ExpectEveryPageReadsTheSame("", kSamePage); }

TEST_F(PageCorpusCheck, EveryPageIsTheSamePageWithEveryOptionalPassOn) {
  SwitchOnEveryOptionalPass();
  ExpectEveryPageReadsTheSame("address-pages", kSamePage);
}

TEST_F(PageCorpusCheck, EveryImageOutputDecodes) {
  const std::vector<std::string> images = CopySite(IsImage);
  ASSERT_GT(images.size(), 100u);
  const auto before = Snapshot(WebPath(""));
  Drive(images);
  EXPECT_FALSE(Main().SaveOptFileError);
  EXPECT_EQ(Rows().size(), images.size());
  EXPECT_EQ(Snapshot(WebPath("")), before);
  for (const std::string& image : images) {
    SCOPED_TRACE(image);
    if (Platform::OpenAsPicture(WebPath(image))) {
      EXPECT_TRUE(Platform::OpenAsPicture(DuplicatePath(image)));
    }
  }
}

}  // namespace
