// Text streams: read whole or by lines, create (atomically) or append;
// and whether a file already holds given bytes.
#include <gtest/gtest.h>

#include "FileSizeLimit.h"
#include "TemporaryTree.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/RegularFileReading.h"
#include "platform/files/TextInputStream.h"
#include "platform/files/TextOutputStream.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

namespace Platform {
namespace {

using TestSupport::TemporaryTree;

// Reads until AtEnd. An empty file gives no lines, and a final line end adds no empty line after
// it, as the cases below expect.
std::vector<std::string> Lines(TextInputStream& stream) {
  std::vector<std::string> lines;
  while (!stream.AtEnd()) lines.push_back(stream.ReadLine());
  return lines;
}

TEST(TextInputStream, ReadsLinesOnAnyLineEndOrOnAChosenDelimiter) {
  struct Case {
    const char* what;
    std::string contents;
    std::string delimiter;
    std::vector<std::string> lines;
  };
  // An empty delimiter lets CR, LF or CRLF end a line, with CRLF counted once. A set delimiter
  // splits on its exact bytes only. So "a--b---c" split on "--" gives "a", "b", then "-c", because
  // the third dash starts the last line.
  const Case cases[] = {
      {"mixed line ends", "a\rb\nc\r\nd", "", {"a", "b", "c", "d"}},
      {"empty lines kept", "a\r\rb\r", "", {"a", "", "b"}},
      {"CR only", "a\nb\rc", "\r", {"a\nb", "c"}},
      {"several bytes", "a--b---c", "--", {"a", "b", "-c"}},
      {"empty file", "", "", {}},
  };
  TemporaryTree tree;
  for (const auto& c : cases) {
    // The same file is rewritten for every case and a fresh stream is opened on it.
    tree.MakeFile("lines.txt", c.contents);
    auto stream = TextInputStream::Open(*tree.Item("lines.txt"));
    ASSERT_NE(stream, nullptr) << c.what;
    stream->SetDelimiter(c.delimiter);
    EXPECT_EQ(Lines(*stream), c.lines) << c.what;
  }
}

TEST(TextInputStream, ReadAllGivesTheBytesNotYetRead) {
  TemporaryTree tree;
  // The length 11 is given because the contents hold a NUL, which would cut a C string short.
  tree.MakeFile("page.html", std::string("head\r\0body\xFF", 11));
  auto stream = TextInputStream::Open(*tree.Item("page.html"));
  ASSERT_NE(stream, nullptr);
  // ReadLine stops at the CR and consumes it. ReadAll then returns the rest from the NUL on, with
  // the NUL and the 0xFF byte kept as they are.
  EXPECT_EQ(stream->ReadLine(), "head");
  EXPECT_EQ(stream->ReadAll(), std::string("\0body\xFF", 6));
  EXPECT_TRUE(stream->AtEnd());

  // Item("") is the tree's own folder. Opening it fails, and EISDIR is recorded on the item.
  const auto folder = tree.Item("");
  EXPECT_EQ(TextInputStream::Open(*folder), nullptr);
  EXPECT_EQ(folder->LastErrorCode(), EISDIR);
}

// A file is read to its end whatever its status told of its length: the
// kernel's own files report none at all.
TEST(TextInputStream, ReadsAWholeFileOfAnyLength) {
  TemporaryTree tree;
  // 300000 bytes with a letter every 997 bytes. A piece read twice, skipped or misplaced would
  // therefore change the bytes compared.
  std::string large(300000, 'x');
  for (std::size_t at = 0; at < large.size(); at += 997) large[at] = static_cast<char>('a' + at % 26);
  // Sizes 0, 1, 65536 and 300000: an empty file, a single byte, a power of two and a much larger
  // file.
  for (const std::string& contents : {std::string(), std::string("1"), std::string(65536, 'y'), large}) {
    tree.MakeFile("page.html", contents);
    const std::optional<std::string> read = ReadFileBytes(*tree.Item("page.html"));
    ASSERT_TRUE(read.has_value()) << contents.size();
    // Comparing with == inside EXPECT_TRUE keeps gtest from printing the whole strings on failure;
    // the message gives only the sizes.
    EXPECT_TRUE(*read == contents) << contents.size() << " bytes read as " << read->size();
  }

  // The zero length is asserted first, so the test shows that reading ignores the length the
  // status reports. The expected text comes from an ifstream read to its end.
  const FolderItem kernelFile("/proc/version");
  ASSERT_EQ(kernelFile.Length(), 0) << "its status tells no length";
  std::ifstream expected("/proc/version", std::ios::binary);
  const std::string kernelText((std::istreambuf_iterator<char>(expected)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(kernelText.empty());
  EXPECT_EQ(ReadFileBytes(kernelFile), kernelText);
}

// The stream's status is the open file's: the dates and length of the
// bytes it read.
TEST(TextInputStream, ItsStatusIsThatOfTheFileItRead) {
  TemporaryTree tree;
  tree.MakeFile("page.html", "<p>page</p>");
  const auto page = tree.Item("page.html");
  // The date carries nanoseconds, so the stream's status must keep sub-second precision.
  const FileTime date = FileTime(std::chrono::seconds(1000000000) + std::chrono::nanoseconds(123));
  ASSERT_TRUE(page->SetModificationDate(date));
  auto stream = TextInputStream::Open(*page);
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(stream->Status().modified, date);
  EXPECT_EQ(stream->Status().created, page->Status()->created);
  // 11 is the byte length of "<p>page</p>".
  EXPECT_EQ(stream->Status().length, 11);
  EXPECT_FALSE(stream->Status().directory || stream->Status().alias || stream->Status().special);
}

// A look the caller took that found a regular file spares the stream its
// own look before opening; what is opened is judged again, so an item
// changed since is read as it now stands or refused, never waited on.
TEST(TextInputStream, AnItemChangedSinceItWasLookedAtIsReadAsItStandsOrRefused) {
  TemporaryTree tree;
  tree.MakeFile("other.html", "<p>other</p>");
  tree.MakeFolder("folder");
  ASSERT_EQ(mkfifo(tree.PathOf("pipe").c_str(), 0644), 0);
  // replaceBy wraps a maker so that the old page.html is removed before the new kind of item is
  // made at its path. The inner lambda copies make and keeps tree by reference.
  const auto replaceBy = [&](const std::function<void(const std::string& path)>& make) {
    return [&tree, make](const std::string& path) {
      std::filesystem::remove(tree.PathOf(path));
      make(tree.PathOf(path));
    };
  };
  struct Case {
    const char* what;
    std::function<void(const std::string& path)> change;
    std::optional<std::string> read;  // nothing when refused
    int error;
  };
  // A pipe, or a link to one, is refused with EINVAL instead of being opened, since opening a FIFO
  // for reading waits for a writer. A link to a file is followed and read.
  const Case cases[] = {
      {"unchanged", [](const std::string&) {}, "<p>page</p>", 0},
      {"grown", [&](const std::string& path) { tree.MakeFile(path, "<p>page</p>\n"); }, "<p>page</p>\n", 0},
      {"gone", [&](const std::string& path) { std::filesystem::remove(tree.PathOf(path)); }, std::nullopt, ENOENT},
      {"a folder", replaceBy([](const std::string& at) { std::filesystem::create_directory(at); }), std::nullopt,
       EISDIR},
      {"a pipe", replaceBy([](const std::string& at) { mkfifo(at.c_str(), 0644); }), std::nullopt, EINVAL},
      {"a link to a file",
       replaceBy([&](const std::string& at) { symlink(tree.PathOf("other.html").c_str(), at.c_str()); }),
       "<p>other</p>", 0},
      {"a link to a folder",
       replaceBy([&](const std::string& at) { symlink(tree.PathOf("folder").c_str(), at.c_str()); }), std::nullopt,
       EISDIR},
      {"a link to a pipe", replaceBy([&](const std::string& at) { symlink(tree.PathOf("pipe").c_str(), at.c_str()); }),
       std::nullopt, EINVAL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // remove_all is used because an earlier case may have left a folder at this name.
    std::filesystem::remove_all(tree.PathOf("page.html"));
    tree.MakeFile("page.html", "<p>page</p>");
    const auto page = tree.Item("page.html");
    // The status is taken before the change, so Open is handed a look that no longer matches the
    // item.
    const std::optional<ItemStatus> lookedAt = page->Status();
    c.change("page.html");
    auto stream = TextInputStream::Open(*page, lookedAt);
    if (!c.read) {
      EXPECT_EQ(stream, nullptr);
      EXPECT_EQ(page->LastErrorCode(), c.error);
      continue;
    }
    ASSERT_NE(stream, nullptr);
    // The length is that of what was opened, not the 11 bytes in lookedAt, as the "grown" case
    // checks.
    EXPECT_EQ(stream->Status().length, static_cast<std::int64_t>(c.read->size()));
    EXPECT_EQ(stream->ReadAll(), *c.read);
  }
}

TEST(TextOutputStream, CreateReplacesTheFileOnlyWhenClosed) {
  TemporaryTree tree;
  tree.MakeFile("prefs", "old");
  const auto item = tree.Item("prefs");
  {
    auto stream = TextOutputStream::Create(*item);
    ASSERT_NE(stream, nullptr);
    stream->WriteLine("half");
    // While the stream is open the old contents stay in place, so the written bytes are held
    // elsewhere until Close.
    EXPECT_EQ(tree.Contents("prefs"), "old");
  }  // dropped without Close
  EXPECT_EQ(tree.Contents("prefs"), "old");
  // Names lists a folder's entries separated by commas. Only "prefs" here means the dropped stream
  // left no temporary behind.
  EXPECT_EQ(tree.Names(""), "prefs");

  auto stream = TextOutputStream::Create(*item);
  stream->WriteLine("one");
  // WriteLine ends lines with CR by default, as "one\r" shows. SetDelimiter affects only the lines
  // written after it, and Write adds no line end.
  stream->SetDelimiter("\n");
  stream->WriteLine("two");
  stream->Write("three");
  ASSERT_TRUE(stream->Close());
  EXPECT_EQ(tree.Contents("prefs"), "one\rtwo\nthree");
  EXPECT_EQ(tree.Names(""), "prefs");
}

TEST(TextOutputStream, CreateRefusesMissingFoldersFoldersAndLockedFiles) {
  TemporaryTree tree;
  tree.MakeFile("locked", "keep");
  // SetLocked makes this a file Create must refuse with EACCES. Its contents are checked
  // afterwards to be untouched.
  ASSERT_TRUE(tree.Item("locked")->SetLocked(true));
  // Each item and the errno that Create must leave in its LastErrorCode: a file in a missing
  // folder, the tree's folder itself, and the locked file.
  const struct {
    FolderItemPtr item;
    int error;
  } cases[] = {{std::make_shared<FolderItem>(tree.PathOf("missing/file")), ENOENT},
               {tree.Item(""), EISDIR},
               {tree.Item("locked"), EACCES}};
  for (const auto& c : cases) {
    EXPECT_EQ(TextOutputStream::Create(*c.item), nullptr) << c.item->NativePath();
    EXPECT_EQ(c.item->LastErrorCode(), c.error) << c.item->NativePath();
  }
  EXPECT_EQ(tree.Contents("locked"), "keep");
}

TEST(TextOutputStream, AppendCreatesAMissingFileAndAddsToAnExistingOne) {
  TemporaryTree tree;
  const auto log = tree.Item("History Log");
  // Each pass opens a new stream. The second pass finds the file the first one made and adds after
  // its "first\r".
  for (const char* line : {"first", "second"}) {
    auto stream = TextOutputStream::Append(*log);
    ASSERT_NE(stream, nullptr);
    stream->WriteLine(line);
    EXPECT_TRUE(stream->Close());
  }
  EXPECT_EQ(tree.Contents("History Log"), "first\rsecond\r");
}

using TestSupport::FileSizeLimit;

TEST(AtomicFile, AFailedWriteLeavesTheOldFileAndNoTemporary) {
  TemporaryTree tree;
  tree.MakeFile("prefs", "old settings");
  {
    // Within this scope a write may not make a file larger than 4 bytes. The 20-byte "new
    // settings, longer" therefore fails with EFBIG.
    FileSizeLimit limit(4);
    EXPECT_EQ(WriteFileAtomically(tree.PathOf("prefs"), "new settings, longer"), EFBIG);

    auto stream = TextOutputStream::Create(*tree.Item("prefs"));
    ASSERT_NE(stream, nullptr);
    stream->Write("new settings, longer");
    // The failure shows at Close, and its errno is kept on the stream.
    EXPECT_FALSE(stream->Close());
    EXPECT_EQ(stream->LastErrorCode(), EFBIG);
  }
  EXPECT_EQ(tree.Contents("prefs"), "old settings");
  EXPECT_EQ(tree.Names(""), "prefs");

  // Outside the limit's scope a write succeeds. WriteFileAtomically returns an errno, with 0 for
  // success.
  EXPECT_EQ(WriteFileAtomically(tree.PathOf("prefs"), "new"), 0);
  EXPECT_EQ(tree.Contents("prefs"), "new");
  EXPECT_EQ(WriteFileAtomically(tree.PathOf("missing/prefs"), "new"), ENOENT);
}

TEST(AtomicFile, ReplaceWithCopyOfReplacesTheTargetWholeOrNotAtAll) {
  TemporaryTree tree;
  // 700 KiB is more than one piece of the copy, per the message below. A copy that stopped after
  // its first piece would not match.
  tree.MakeFile("source.png", std::string(700 * 1024, 'p'));
  tree.MakeFile("output.png", "stale");
  EXPECT_EQ(ReplaceWithCopyOf(tree.PathOf("source.png"), tree.PathOf("output.png")), 0);
  EXPECT_EQ(tree.Contents("output.png"), std::string(700 * 1024, 'p')) << "larger than one piece of the copy";
  EXPECT_EQ(ReplaceWithCopyOf(tree.PathOf("source.png"), tree.PathOf("new.png")), 0);
  EXPECT_EQ(tree.Contents("new.png"), tree.Contents("source.png"));

  EXPECT_EQ(ReplaceWithCopyOf(tree.PathOf("missing.png"), tree.PathOf("output.png")), ENOENT);
  {
    // With a 1024-byte limit the copy fails. new.png keeps the bytes of the earlier successful
    // copy, and no temporary is left.
    FileSizeLimit limit(1024);
    EXPECT_EQ(ReplaceWithCopyOf(tree.PathOf("source.png"), tree.PathOf("new.png")), EFBIG);
  }
  EXPECT_EQ(tree.Contents("new.png"), tree.Contents("source.png"));
  EXPECT_EQ(tree.Names(""), "new.png,output.png,source.png") << "no temporary left";
}

TEST(HoldsExactly, OnlyARegularFileWithTheSameBytes) {
  // Larger than the pieces files are compared in.
  const std::string large(200 * 1024, 'x');
  std::string largeChangedAtEnd = large;
  largeChangedAtEnd.back() = 'y';
  TemporaryTree tree;
  tree.MakeFile("page.html", "<p>page</p>");
  tree.MakeFile("empty.html", "");
  tree.MakeFile("large.html", large);
  tree.MakeLink("link.html", tree.PathOf("page.html"));
  tree.MakeFolder("folder");
  ASSERT_EQ(mkfifo(tree.PathOf("pipe.html").c_str(), 0644), 0);
  struct Case {
    const char* what;
    const char* item;
    std::string bytes;
    bool holds;
  };
  // A link whose target holds the same bytes still does not count, because only a regular file at
  // the path itself does. The pipe is judged without being opened, so the test cannot wait on it.
  const Case cases[] = {
      {"the same bytes", "page.html", "<p>page</p>", true},
      {"the last byte differs", "page.html", "<p>page</p ", false},
      {"shorter", "page.html", "<p>page", false},
      {"longer", "page.html", "<p>page</p>\n", false},
      {"empty and empty", "empty.html", "", true},
      {"large, the same", "large.html", large, true},
      {"large, its last piece differs", "large.html", largeChangedAtEnd, false},
      {"a link to the same bytes", "link.html", "<p>page</p>", false},
      {"a folder", "folder", "", false},
      {"a pipe, never opened", "pipe.html", "", false},
      {"missing", "missing.html", "", false},
  };
  for (const Case& c : cases) {
    // The status is taken just before the call, so here it matches what is on disk.
    EXPECT_EQ(HoldsExactly(tree.PathOf(c.item), c.bytes, tree.Item(c.item)->Status()), c.holds) << c.what;
  }
}

// The look a caller took stands for the item only until it changes: what
// is opened is checked again.
TEST(HoldsExactly, AnItemChangedSinceItWasLookedAtIsNotTakenForIt) {
  TemporaryTree tree;
  tree.MakeFile("other.html", "<p>page</p>");
  struct Case {
    const char* what;
    std::function<void(const std::string& path)> change;
  };
  const Case cases[] = {
      {"grown", [&](const std::string& path) { tree.MakeFile(path, "<p>page</p>\n"); }},
      {"a link to the same bytes",
       [&](const std::string& path) {
         std::filesystem::remove(tree.PathOf(path));
         tree.MakeLink(path, tree.PathOf("other.html"));
       }},
      {"gone", [&](const std::string& path) { std::filesystem::remove(tree.PathOf(path)); }},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(tree.PathOf("page.html"));
    tree.MakeFile("page.html", "<p>page</p>");
    // The status is taken before each change and handed over stale. HoldsExactly must judge the
    // file it opens instead of trusting lookedAt.
    const std::optional<ItemStatus> lookedAt = tree.Item("page.html")->Status();
    c.change("page.html");
    EXPECT_FALSE(HoldsExactly(tree.PathOf("page.html"), "<p>page</p>", lookedAt)) << c.what;
  }
}

}  // namespace
}  // namespace Platform
