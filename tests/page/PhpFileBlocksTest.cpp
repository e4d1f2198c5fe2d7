// A PHP file is read as its server and a browser read it: its blocks are
// PHP code, and the markup between them a page, which gets what an .html
// page gets. Code samples, a form's default text and inline scripts in the
// markup come out as written; what the blocks write, run by php-cli before
// and after, is the same page (SamePageCheck.js).
#include "NodeChecks.h"
#include "PageSite.h"
#include "PhpCli.h"
#include "TestFiles.h"
#include "page/PhpFileBlocks.h"

#include <QJsonArray>
#include <QJsonObject>

#include <filesystem>
#include <fstream>

namespace {

using OptimizeModule::HiddenBlock;
using OptimizeModule::HidePhpBlocks;
using OptimizeModule::RestorePhpBlocks;
using TestSupport::ReadFile;
namespace fs = std::filesystem;

TEST(PhpFileBlocks, WaitBehindStandInsWithTheLineEndPhpTakes) {
  struct Case {
    const char* name;
    std::string text, hidden;
    std::vector<std::string> codes, takenLineEnds;
  };
  const Case cases[] = {
      {"a block and its CR", "<p><?php echo 1; ?>\rx</p>", "<p><?0?>x</p>", {"<?php echo 1; ?>"}, {"\r"}},
      {"CR LF and LF are one line end each",
       "<?= $a ?>\r\n\r\n<?php b(); ?>\n\n",
       "<?0?>\r\n<?1?>\n",
       {"<?= $a ?>", "<?php b(); ?>"},
       {"\r\n", "\n"}},
      {"a blank after the block is markup", "<?php a(); ?> \rx", "<?0?> \rx", {"<?php a(); ?>"}, {""}},
      {"a \"?>\" in a string or a comment's text",
       "<?php $s = '?>'; /* ?> */ ?>y",
       "<?0?>y",
       {"<?php $s = '?>'; /* ?> */ ?>"},
       {""}},
      {"a last block without \"?>\"",
       "<b>x</b>\r<?php\rfunction f() {}\r",
       "<b>x</b>\r<?0?>",
       {"<?php\rfunction f() {}\r"},
       {""}},
      {"no block", "<p>?> and 8?php</p>", "<p>?> and 8?php</p>", {}, {}},
  };
  for (const Case& c : cases) {
    std::vector<HiddenBlock> blocks;
    EXPECT_EQ(HidePhpBlocks(c.text, blocks), c.hidden) << c.name;
    ASSERT_EQ(blocks.size(), c.codes.size()) << c.name;
    for (std::size_t k = 0; k < blocks.size(); ++k) {
      EXPECT_EQ(blocks[k].code, c.codes[k]) << c.name;
      EXPECT_EQ(blocks[k].takenLineEnd, c.takenLineEnds[k]) << c.name;
    }
    EXPECT_EQ(RestorePhpBlocks(c.hidden, blocks), c.text) << c.name;
  }
}

TEST(PhpFileBlocks, ComeBackSoThatPhpTakesWhatItTookBefore) {
  const std::vector<HiddenBlock> blocks = {{"<?php a(); ?>", ""}, {"<?php b(); ?>", "\r"}, {"<?php c();", ""}};
  struct Case {
    const char* name;
    std::string worked;
    std::optional<std::string> restored;
  };
  const Case cases[] = {
      {"a line end the passes left behind a block that took none gets one to take", "<?0?>\rx<?1?>y<?2?>",
       "<?php a(); ?>\r\rx<?php b(); ?>\ry<?php c();"},
      {"a line end the comment remover put before the \"?>\" of a block's stand-in", "<?0\r?>x<?1?><?2?>",
       "<?php a(); ?>x<?php b(); ?>\r<?php c();"},
      {"a stand-in lost", "<?0?>x<?2?>", std::nullopt},
      {"a stand-in doubled", "<?0?><?1?><?1?><?2?>", std::nullopt},
      {"stand-ins out of order", "<?1?><?0?><?2?>", std::nullopt},
      {"a stand-in changed", "<?0?><?1 ?><?2>", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(RestorePhpBlocks(c.worked, blocks), c.restored) << c.name;
}

// The markup of each page is an .html page's; its blocks write a title and
// a script's values.
const std::pair<const char*, const char*> kPages[] = {
    {"docs.php",
     "<?php $title = \"Docs\"; ?>\n<html><head><title><?= $title ?></title></head><body>\n"
     "<p>Comments in C++ start with // and in shell with #, blocks use /* and */.</p>\n"
     "<p>3 items /* per box */ max.</p>\n<p>Last words # end\n</p>\n"
     "<pre>int main() {\n\treturn 0; // done\n\n}</pre>\n"
     "<textarea name=\"notes\">First line\n\n# a heading in markdown</textarea>\n"
     "<script>\nvar t = `a\n\nb`;\nvar s = \"a\tb\";\nvar m = \"Marker: <!-- here --> end\";\n"
     "document.write('<p>Ad: <script src=\"ad.js\"></scr' + 'ipt></p>');\n</script>\n"
     "<script type=\"application/ld+json\">{\"headline\": \"Use <script> here\"}</script>\n"
     "<button>Go</button>\n</body></html>\n"},
    {"blocks.php",
     "<?php\n// the page's values\n$y = true;   $n = 3;\n$c = 'wide  box';\n?>\n<html><body>\n<script>\n"
     "function f() {\n  return <?php echo $n; ?>;\n}\nvar a = 1\n<?php if ($y) { ?>\nvar b = 2\n<?php } ?>\n"
     "var c = \"<?php echo 'q'; ?>\" + 1;\nvar d = <?php echo $n; ?> \nvar e = 5;\n</script>\n"
     "<p class=\"<?php echo $c; ?>\">Text <?php echo $n; ?> more</p>\n"
     "<style>.a { color: <?php echo '#fff'; ?>; }</style>\n"
     "<?php foreach ([1, 2] as $i): ?>\n<li><?= $i ?></li>\n<?php endforeach; ?>\n</body></html>\n"},
    {"comment-string.php",
     "<html>\n<body>\n<?php\n\t$c  =  \"<!-- not a comment -->\"; // a comment\n?>\n"
     "<p><?php echo $c . '  and  ' . \"<!--  #x  -->\"; ?></p>\n</body>\n</html>\n"},
};

class PhpFilePages : public PageTesting::PageSite {
 protected:
  void ExpectTheSamePages() {
    const QString php = PageTesting::PhpCli();
    if (php.isEmpty() || !PageTesting::HasNodeTools()) GTEST_SKIP() << "php-cli or the Node tools are missing";
    std::vector<fs::path> pairs;
    for (const auto& [file, source] : kPages) {
      AddFile(file, source);
      Optimize(file);
      EXPECT_NE(ReadFile(DuplicatePath(file)), source) << file << ": the file is optimized";
      for (const std::string& path : {WebPath(file), DuplicatePath(file)}) {
        pairs.push_back(OutsidePath(fs::path(path).filename().string() + std::to_string(pairs.size()) + ".html"));
        std::ofstream(pairs.back(), std::ios::binary) << PageTesting::RunPhp(php, path);
      }
    }
    const std::vector<QJsonValue> answers = PageTesting::NodeAnswers("page/SamePageCheck.js", pairs);
    ASSERT_EQ(answers.size(), std::size(kPages));
    for (std::size_t page = 0; page < answers.size(); ++page)
      EXPECT_TRUE(answers[page].toObject()["differences"].toArray().isEmpty())
          << kPages[page].first << ": " << PageTesting::Text(answers[page]);
  }
};

TEST_F(PhpFilePages, WriteTheSamePagesAtTheFactorySettings) { ExpectTheSamePages(); }

TEST_F(PhpFilePages, WriteTheSamePagesWithEveryOptionalPassButURLQualificationOn) {
  SwitchOnEveryOptionalPass();
  Prefs().QualifyURLS.SetValue(false);
  ExpectTheSamePages();
}

// The markup's texts that a PHP file's code passes used to take for code.
TEST_F(PhpFilePages, KeepTheirTextCodeSamplesAndScriptsAsWritten) {
  AddFile(kPages[0].first, kPages[0].second);
  Optimize(kPages[0].first);
  const std::string output = ReadFile(DuplicatePath(kPages[0].first));
  for (const char* kept :
       {"Comments in C++ start with // and in shell with #, blocks use /* and */.</p>", "3 items /* per box */ max.",
        "Last words # end", "<pre>int main() {\n\treturn 0; // done\n\n}</pre>",
        "<textarea name=\"notes\">First line\n\n# a heading in markdown</textarea>", "`a\n\nb`", "\"a\tb\"",
        "\"Marker: <!-- here --> end\"", "'<p>Ad: <script src=\"ad.js\"></scr' + 'ipt></p>'",
        "{\"headline\": \"Use <script> here\"}"})
    EXPECT_NE(output.find(kept), std::string::npos) << kept << "\n" << output;
}

// A page whose markup block protection finds damaged is written as its
// compacted copy: the blocks' code stays as read.
TEST_F(PhpFilePages, OfADamagedPageKeepTheirCode) {
  const std::string source = "<?php $s = \"a\t\t\tb\";\n\n\n?>\n<pre><pre>\t\t</pre></pre>\n<p>\t\t\tx</p>\n";
  AddFile("damaged.php", source);
  Optimize("damaged.php");
  const std::string output = ReadFile(DuplicatePath("damaged.php"));
  EXPECT_TRUE(output.starts_with("<?php $s = \"a\t\t\tb\";\n\n\n?>\n")) << output;
  EXPECT_LT(output.size(), source.size()) << output;
}

}  // namespace
