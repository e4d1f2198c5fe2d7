// ASP and JSP pages built from the idioms their server code uses around
// strings (ServerIdiomPages.h), driven through the page optimizer as the
// run drives them, keep every string of their server code, block by block,
// and the SQL of their JSTL query and update tags byte for byte
// (ServerStringsCheck.js), and every JSP comment closes where it did; each
// comment written inside a start tag stays byte for byte
// (TagCommentsCheck.js).
//
// The suite drives a fixed seed; QUILLMERE_IDIOM_SEED and
// QUILLMERE_IDIOM_COUNT drive another seed and as many files
// (scripts/idiom-pages), and QUILLMERE_IDIOM_KEEP names a folder that
// receives each page that came out different, as generated and as
// optimized. Comments inside start tags are drawn unless
// QUILLMERE_IDIOM_TEMPLATES=0.
#include "NodeChecks.h"
#include "PageSite.h"
#include "ServerIdiomPages.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kSuiteSeed = 1;
constexpr std::uint32_t kSuiteCount = 200;
// Pages are driven and compared this many at a time, which keeps a long
// run's command lines, checker runs and temporary folder small.
constexpr std::uint32_t kBatch = 500;

std::uint32_t FromEnvironment(const char* name, std::uint32_t otherwise) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? static_cast<std::uint32_t>(std::stoul(value)) : otherwise;
}

class ServerIdiomPageCheck : public PageTesting::PageSite {
 protected:
  void ExpectEveryPageKeepsItsServerStrings() {
    if (!PageTesting::HasNodeTools())
      GTEST_SKIP() << "Node.js or its packages are missing: scripts/install-deps installs them";
    const std::uint32_t seed = FromEnvironment("QUILLMERE_IDIOM_SEED", kSuiteSeed);
    const std::uint32_t count = FromEnvironment("QUILLMERE_IDIOM_COUNT", kSuiteCount);
    const bool commentsInTags = FromEnvironment("QUILLMERE_IDIOM_TEMPLATES", 1) != 0;
    for (std::uint32_t first = 0; first < count; first += kBatch) {
      const std::uint32_t last = std::min(count, first + kBatch);
      std::vector<PageTesting::IdiomFile> files;
      std::vector<fs::path> pairs;
      for (std::uint32_t index = first; index < last; ++index) {
        files.push_back(PageTesting::MakeServerIdiomFile(seed, index, commentsInTags));
        AddFile(files.back().name, files.back().text);
        Optimize(files.back().name);
        ASSERT_FALSE(Main().SaveOptFileError) << files.back().name;
        pairs.emplace_back(WebPath(files.back().name));
        pairs.emplace_back(DuplicatePath(files.back().name));
      }
      const std::vector<QJsonValue> answers = PageTesting::NodeAnswers("page/ServerStringsCheck.js", pairs);
      const std::vector<QJsonValue> tagComments = PageTesting::NodeAnswers("page/TagCommentsCheck.js", pairs);
      ASSERT_EQ(answers.size(), files.size());
      ASSERT_EQ(tagComments.size(), files.size());
      for (std::size_t k = 0; k < files.size(); ++k) {
        const QJsonArray differences = answers[k].toObject()["differences"].toArray();
        const QJsonArray changedComments = tagComments[k].toObject()["differences"].toArray();
        const std::string name =
            files[k].name + " (seed " + std::to_string(seed) + ", index " + std::to_string(first + k) + ")";
        if (!differences.isEmpty()) ADD_FAILURE() << name << " lost server text: " << PageTesting::Text(differences);
        if (!changedComments.isEmpty())
          ADD_FAILURE() << name << " changed a comment inside a tag: " << PageTesting::Text(changedComments);
        if (!differences.isEmpty() || !changedComments.isEmpty()) Keep(files[k].name);
        fs::remove(WebPath(files[k].name));
        fs::remove(DuplicatePath(files[k].name));
      }
    }
  }

 private:
  void Keep(const std::string& name) const {
    const char* keep = std::getenv("QUILLMERE_IDIOM_KEEP");
    if (keep == nullptr) return;
    const fs::path folder = fs::path(keep) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (const char* side : {"original", "optimized"}) fs::create_directories(folder / side);
    fs::copy_file(WebPath(name), folder / "original" / name, fs::copy_options::overwrite_existing);
    fs::copy_file(DuplicatePath(name), folder / "optimized" / name, fs::copy_options::overwrite_existing);
  }
};

TEST_F(ServerIdiomPageCheck, EveryPageKeepsItsServerStringsAtTheFactorySettings) {
  ExpectEveryPageKeepsItsServerStrings();
}

TEST_F(ServerIdiomPageCheck, EveryPageKeepsItsServerStringsWithEveryOptionalPassOn) {
  Prefs().QualifyURLS.SetValue(true);
  Prefs().ReplaceAmp.SetValue(true);
  Prefs().EncodeEmail.SetValue(true);
  Prefs().RemoveMacromediaComments.SetValue(true);
  Prefs().RemoveCSScomments.SetValue(true);
  ExpectEveryPageKeepsItsServerStrings();
}

}  // namespace
