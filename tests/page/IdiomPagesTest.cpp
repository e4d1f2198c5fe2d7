// Pages, scripts and style sheets built from the idioms real sites use
// around code (IdiomPages.h), driven through the page optimizer as the run
// drives them, come out the same: each page the same page to a browser
// (SamePageCheck.js; a ColdFusion page as its server sends it, each comment
// of the server's own removed or kept whole, and with the strings of its
// code and the text its server reads as written, such as a query's SQL, as
// they were: ServerStringsCheck.js), each script still parsing and
// holding every literal it held (ScriptLiteralCheck.js), each style sheet
// read alike by css-tree (CssParseCheck.js). A PHP page and its copy are
// run by php-cli (PhpPagesCheck.php): the copy must parse, hold the page's
// PHP tokens and write the same page (SamePageCheck.js). Each generated
// file is first held to what it claims to be (PageCodeParseCheck.js, on
// what a PHP page writes; a PHP page that parses, runs without a notice
// and writes the same twice; "node --check"; css-tree without errors), so
// that a fault of the generator is never taken for one of the optimizer.
// Every page keeps each comment written inside a start tag byte for byte
// (TagCommentsCheck.js). A Smarty template keeps its tags and the white
// space behind each "{" that is text (SmartyTemplateCheck.js, which holds
// the original to what the engine compiles), and is the same page with
// each tag read as a word (SamePageCheck.js); a template that the
// optimizer reads as code is compared as the body of a script or style
// element.
//
// The suite drives a fixed seed. QUILLMERE_IDIOM_SEED and
// QUILLMERE_IDIOM_COUNT drive another seed and as many files
// (scripts/idiom-pages); QUILLMERE_IDIOM_KEEP names a folder that receives
// each file that came out different, as generated and as optimized, below
// the test's name. Templates are drawn among the files, and comments inside
// start tags in every kind of page, unless QUILLMERE_IDIOM_TEMPLATES=0.
#include "IdiomPages.h"
#include "NodeChecks.h"
#include "NodeParseCheck.h"
#include "PageSite.h"
#include "PhpPageRuns.h"
#include "TestFiles.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStandardPaths>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using PageTesting::IdiomFile;
using PageTesting::NodeAnswers;
using PageTesting::Text;
namespace fs = std::filesystem;

constexpr std::uint32_t kSuiteSeed = 1;
constexpr std::uint32_t kSuiteCount = 400;
// Files are driven and compared this many at a time, which keeps a long
// run's command lines and temporary folder small.
constexpr std::uint32_t kBatch = 500;

std::uint32_t FromEnvironment(const char* name, std::uint32_t otherwise) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? static_cast<std::uint32_t>(std::stoul(value)) : otherwise;
}

bool HasExtension(const IdiomFile& file, const std::string& extension) {
  return fs::path(file.name).extension() == extension;
}

// A template that the optimizer reads as code, a script or a style sheet.
bool IsCodeTemplate(const IdiomFile& file) { return file.name.ends_with(".js.tpl") || file.name.ends_with(".css.tpl"); }

// One generated file in the web folder, with what the checks found: a
// fault of the generator, or how the output differs. Empty when none.
struct Driven {
  std::uint32_t index;
  IdiomFile file;
  std::string notAsClaimed, difference;

  void AddDifference(const std::string& what) { difference += (difference.empty() ? "" : "; ") + what; }
};

enum class Sides { Originals, Outputs, Pairs };

class IdiomPageCheck : public PageTesting::PageSite {
 protected:
  void ExpectEveryFileComesOutTheSame();

 private:
  void CheckPages(const std::vector<Driven*>& pages, const std::vector<fs::path>& pairs);
  void CheckServerText(const std::vector<Driven*>& pages);
  void CheckPhpPages(const std::vector<Driven*>& pages);
  void CheckScripts(const std::vector<Driven*>& scripts);
  void CheckStyleSheets(const std::vector<Driven*>& sheets);
  void CheckTemplates(const std::vector<Driven*>& templates);
  void CheckTagComments(const std::vector<Driven*>& pages);
  void Report(const Driven& driven);
  std::vector<fs::path> Paths(const std::vector<Driven*>& files, Sides sides) const;
  std::vector<fs::path> AsElements(const std::vector<Driven*>& files) const;

  std::uint32_t seed_ = kSuiteSeed;
  bool templateIdioms_ = false;
};

// Pairs: each original followed by its output.
std::vector<fs::path> IdiomPageCheck::Paths(const std::vector<Driven*>& files, Sides sides) const {
  std::vector<fs::path> paths;
  for (const Driven* driven : files) {
    if (sides != Sides::Outputs) paths.emplace_back(WebPath(driven->file.name));
    if (sides != Sides::Originals) paths.emplace_back(DuplicatePath(driven->file.name));
  }
  return paths;
}

// `pairs`: each page's original followed by its output.
void IdiomPageCheck::CheckPages(const std::vector<Driven*>& pages, const std::vector<fs::path>& pairs) {
  std::vector<fs::path> originals;
  for (std::size_t original = 0; original < pairs.size(); original += 2) originals.push_back(pairs[original]);
  const std::vector<QJsonValue> claims = NodeAnswers("page/PageCodeParseCheck.js", originals);
  const std::vector<QJsonValue> comparisons = NodeAnswers("page/SamePageCheck.js", pairs);
  ASSERT_EQ(claims.size(), pages.size());
  ASSERT_EQ(comparisons.size(), pages.size());
  for (std::size_t page = 0; page < pages.size(); ++page) {
    const QJsonArray problems = claims[page].toObject()["problems"].toArray();
    const QJsonArray differences = comparisons[page].toObject()["differences"].toArray();
    if (!problems.isEmpty()) pages[page]->notAsClaimed = Text(problems);
    if (!differences.isEmpty()) pages[page]->difference = "is not the same page: " + Text(differences);
  }
}

void IdiomPageCheck::CheckServerText(const std::vector<Driven*>& pages) {
  const std::vector<QJsonValue> answers = NodeAnswers("page/ServerStringsCheck.js", Paths(pages, Sides::Pairs));
  ASSERT_EQ(answers.size(), pages.size());
  for (std::size_t page = 0; page < pages.size(); ++page) {
    const QJsonArray differences = answers[page].toObject()["differences"].toArray();
    if (!differences.isEmpty()) pages[page]->AddDifference("lost server text: " + Text(differences));
  }
}

void IdiomPageCheck::CheckTemplates(const std::vector<Driven*>& templates) {
  const std::vector<QJsonValue> answers = NodeAnswers("page/SmartyTemplateCheck.js", Paths(templates, Sides::Pairs));
  ASSERT_EQ(answers.size(), templates.size());
  for (std::size_t k = 0; k < templates.size(); ++k) {
    const QJsonArray problems = answers[k].toObject()["problems"].toArray();
    const QJsonArray differences = answers[k].toObject()["differences"].toArray();
    if (!problems.isEmpty() && templates[k]->notAsClaimed.empty())
      templates[k]->notAsClaimed = "as a template: " + Text(problems);
    if (!differences.isEmpty()) templates[k]->AddDifference("reads otherwise as a template: " + Text(differences));
  }
}

void IdiomPageCheck::CheckTagComments(const std::vector<Driven*>& pages) {
  const std::vector<QJsonValue> answers = NodeAnswers("page/TagCommentsCheck.js", Paths(pages, Sides::Pairs));
  ASSERT_EQ(answers.size(), pages.size());
  for (std::size_t page = 0; page < pages.size(); ++page) {
    const QJsonArray differences = answers[page].toObject()["differences"].toArray();
    if (!differences.isEmpty()) pages[page]->AddDifference("changed a comment inside a tag: " + Text(differences));
  }
}

// What each PHP page and its copy write goes to "written/" beside the web
// folder, where the comparisons of pages read it.
void IdiomPageCheck::CheckPhpPages(const std::vector<Driven*>& pages) {
  std::vector<fs::path> runs, pagesWritten, pairsWritten;
  fs::create_directories(OutsidePath("written"));
  for (const Driven* driven : pages) {
    const fs::path pageWritten = OutsidePath("written/" + driven->file.name + ".html");
    const fs::path copyWritten = OutsidePath("written/" + driven->file.name + ".optimized.html");
    runs.insert(runs.end(), {WebPath(driven->file.name), DuplicatePath(driven->file.name), pageWritten, copyWritten});
    pagesWritten.push_back(pageWritten);
    pairsWritten.insert(pairsWritten.end(), {pageWritten, copyWritten});
  }
  const std::vector<QJsonValue> runsAnswers = PageTesting::PhpPageAnswers(runs);
  const std::vector<QJsonValue> claims = NodeAnswers("page/PageCodeParseCheck.js", pagesWritten);
  const std::vector<QJsonValue> comparisons = NodeAnswers("page/SamePageCheck.js", pairsWritten);
  ASSERT_EQ(runsAnswers.size(), pages.size());
  ASSERT_EQ(claims.size(), pages.size());
  ASSERT_EQ(comparisons.size(), pages.size());
  for (std::size_t page = 0; page < pages.size(); ++page) {
    const QJsonArray runProblems = runsAnswers[page].toObject()["problems"].toArray();
    const QJsonArray runDifferences = runsAnswers[page].toObject()["differences"].toArray();
    const QJsonArray problems = claims[page].toObject()["problems"].toArray();
    const QJsonArray differences = comparisons[page].toObject()["differences"].toArray();
    if (!runProblems.isEmpty())
      pages[page]->notAsClaimed = "as PHP: " + Text(runProblems);
    else if (!problems.isEmpty())
      pages[page]->notAsClaimed = "writes " + Text(problems);
    if (!runDifferences.isEmpty())
      pages[page]->difference = "is not the same PHP: " + Text(runDifferences);
    else if (!differences.isEmpty())
      pages[page]->difference = "does not write the same page: " + Text(differences);
  }
  for (const fs::path& written : pairsWritten) fs::remove(written);
}

void IdiomPageCheck::CheckScripts(const std::vector<Driven*>& scripts) {
  const QString node = QStandardPaths::findExecutable("node");
  const std::vector<std::string> originals = OptimizerTesting::ParseErrors(node, Paths(scripts, Sides::Originals));
  const std::vector<std::string> optimized = OptimizerTesting::ParseErrors(node, Paths(scripts, Sides::Outputs));
  const std::vector<QJsonValue> literals =
      NodeAnswers("optimizers/ScriptLiteralCheck.js", Paths(scripts, Sides::Pairs));
  ASSERT_EQ(literals.size(), scripts.size());
  for (std::size_t script = 0; script < scripts.size(); ++script) {
    scripts[script]->notAsClaimed = originals[script];
    if (!optimized[script].empty())
      scripts[script]->difference = "no longer parses: " + optimized[script];
    else if (!literals[script].toString().isEmpty())
      scripts[script]->difference = "lost a literal: " + Text(literals[script]);
  }
}

// Each script or style sheet and its output as the body of a script or
// style element, in a page of its own; a template's in a template page, so
// that its tags are read as the engine reads them. CssParseCheck.js sums a
// sheet up by its rules, selectors and strings, not its values:
// "calc(100% + 90px)" and "calc(100%+90px)" sum up alike. Read as the body
// of a style element, SamePageCheck.js compares the values too, in
// css-tree's canonical form.
std::vector<fs::path> IdiomPageCheck::AsElements(const std::vector<Driven*>& files) const {
  std::vector<fs::path> pages;
  for (const Driven* driven : files) {
    const std::string element = driven->file.name.find(".js") != std::string::npos ? "script" : "style";
    const std::string extension = HasExtension(driven->file, ".tpl") ? ".tpl" : ".html";
    for (const std::string& code : {WebPath(driven->file.name), DuplicatePath(driven->file.name)}) {
      const std::string page = "as-elements/" + std::to_string(pages.size()) + extension;
      tree.MakeFile(page, "<" + element + ">" + TestSupport::ReadFile(code) + "</" + element + ">");
      pages.emplace_back(tree.PathOf(page));
    }
  }
  return pages;
}

void IdiomPageCheck::CheckStyleSheets(const std::vector<Driven*>& sheets) {
  const std::vector<QJsonValue> summaries = NodeAnswers("optimizers/CssParseCheck.js", Paths(sheets, Sides::Pairs));
  const std::vector<QJsonValue> comparisons = NodeAnswers("page/SamePageCheck.js", AsElements(sheets));
  ASSERT_EQ(summaries.size(), 2 * sheets.size());
  ASSERT_EQ(comparisons.size(), sheets.size());
  for (std::size_t sheet = 0; sheet < sheets.size(); ++sheet) {
    QJsonObject original = summaries[2 * sheet].toObject(), optimized = summaries[2 * sheet + 1].toObject();
    original.remove("file");
    optimized.remove("file");
    const QJsonArray differences = comparisons[sheet].toObject()["differences"].toArray();
    if (!original.value("errors").toArray().isEmpty()) sheets[sheet]->notAsClaimed = Text(original.value("errors"));
    if (original != optimized)
      sheets[sheet]->difference = "reads otherwise: " + Text(original) + " became " + Text(optimized);
    else if (!differences.isEmpty())
      sheets[sheet]->difference = "reads otherwise: " + Text(differences);
  }
}

// A file the generator got wrong says nothing of the optimizer: only that
// is reported for it.
void IdiomPageCheck::Report(const Driven& driven) {
  const std::string name =
      driven.file.name + " (seed " + std::to_string(seed_) + ", index " + std::to_string(driven.index) + ")";
  if (!driven.notAsClaimed.empty()) {
    ADD_FAILURE() << "the generator wrote " << name << " that is not what it claims to be: " << driven.notAsClaimed;
  } else if (!driven.difference.empty()) {
    ADD_FAILURE() << name << " " << driven.difference;
  } else {
    return;
  }
  const char* keep = std::getenv("QUILLMERE_IDIOM_KEEP");
  if (keep == nullptr) return;
  const fs::path folder = fs::path(keep) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
  for (const char* side : {"original", "optimized"}) fs::create_directories(folder / side);
  fs::copy_file(WebPath(driven.file.name), folder / "original" / driven.file.name,
                fs::copy_options::overwrite_existing);
  fs::copy_file(DuplicatePath(driven.file.name), folder / "optimized" / driven.file.name,
                fs::copy_options::overwrite_existing);
}

void IdiomPageCheck::ExpectEveryFileComesOutTheSame() {
  if (!PageTesting::HasNodeTools())
    GTEST_SKIP() << "Node.js or its packages are missing: scripts/install-deps installs them";
  if (!PageTesting::HasPhp()) GTEST_SKIP() << "php-cli is missing: scripts/install-deps installs it";
  seed_ = FromEnvironment("QUILLMERE_IDIOM_SEED", kSuiteSeed);
  templateIdioms_ = FromEnvironment("QUILLMERE_IDIOM_TEMPLATES", 1) != 0;
  const std::uint32_t count = FromEnvironment("QUILLMERE_IDIOM_COUNT", kSuiteCount);
  for (std::uint32_t first = 0; first < count; first += kBatch) {
    std::vector<Driven> batch;
    for (std::uint32_t index = first; index < std::min(count, first + kBatch); ++index) {
      batch.push_back({index, PageTesting::MakeIdiomFile(seed_, index, templateIdioms_), "", ""});
      AddFile(batch.back().file.name, batch.back().file.text);
    }
    std::vector<Driven*> pages, coldFusionPages, phpPages, scripts, sheets, templates, codeTemplates;
    for (Driven& driven : batch) {
      Optimize(driven.file.name);
      ASSERT_FALSE(Main().SaveOptFileError) << driven.file.name;
      if (HasExtension(driven.file, ".cfm")) coldFusionPages.push_back(&driven);
      if (HasExtension(driven.file, ".tpl")) templates.push_back(&driven);
      if (IsCodeTemplate(driven.file))
        codeTemplates.push_back(&driven);
      else if (HasExtension(driven.file, ".html") || HasExtension(driven.file, ".cfm") ||
               HasExtension(driven.file, ".tpl"))
        pages.push_back(&driven);
      else if (HasExtension(driven.file, ".php"))
        phpPages.push_back(&driven);
      else if (HasExtension(driven.file, ".js"))
        scripts.push_back(&driven);
      else
        sheets.push_back(&driven);
    }
    // Every page whose markup stands in it as written, a PHP page's too.
    std::vector<Driven*> markup = pages;
    markup.insert(markup.end(), phpPages.begin(), phpPages.end());
    ASSERT_EQ(Rows().size(), first + batch.size());
    CheckPages(pages, Paths(pages, Sides::Pairs));
    CheckPages(codeTemplates, AsElements(codeTemplates));
    CheckServerText(coldFusionPages);
    CheckPhpPages(phpPages);
    CheckScripts(scripts);
    CheckStyleSheets(sheets);
    CheckTemplates(templates);
    CheckTagComments(markup);
    for (const Driven& driven : batch) {
      Report(driven);
      fs::remove(WebPath(driven.file.name));
      fs::remove(DuplicatePath(driven.file.name));
    }
  }
}

TEST_F(IdiomPageCheck, EveryFileComesOutTheSameAtTheFactorySettings) { ExpectEveryFileComesOutTheSame(); }

TEST_F(IdiomPageCheck, EveryFileComesOutTheSameWithEveryOptionalPassOn) {
  SwitchOnEveryOptionalPass();
  ExpectEveryFileComesOutTheSame();
}

}  // namespace
