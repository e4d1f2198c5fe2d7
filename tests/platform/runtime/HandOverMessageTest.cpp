// The message that carries a later launch's documents: any byte of a name
// survives it, and anything but a well-formed message of absolute paths
// within the limits is refused whole.
#include "platform/runtime/HandOverMessage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Platform::HandOverMessage;

namespace {

// Writes the value as four bytes, most significant first. The hand-built cases below splice these
// bytes in as counts and lengths.
std::string Number(std::uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
          static_cast<char>(value)};
}

}  // namespace

TEST(HandOverMessage, NamesWithAnyByteComeBackAsTheyWent) {
  const std::vector<std::vector<std::string>> requests = {
      {},
      {"/web/a,b.html", "/web/css/x.css"},
      {"/web/new\nline/", std::string("/web/\xE9t\xE9\x01.html"), "/web/a b/\"q\".html", "/web/a,b.html"},
  };
  for (const auto& paths : requests) {
    // The output starts non-empty to show that Decode replaces its contents instead of appending.
    std::vector<std::string> decoded = {"left over"};
    EXPECT_EQ(Decode(Encode(paths), decoded), Parse::Complete);
    EXPECT_EQ(decoded, paths);
  }
}

TEST(HandOverMessage, EveryProperPrefixIsIncomplete) {
  const std::string message = Encode({"/web/index.html", "/web/css/"});
  std::vector<std::string> paths;
  // Every cut short of the whole message, including the empty one, is Incomplete and leaves the
  // output empty. A reader can then wait for more bytes.
  for (std::size_t length = 0; length < message.size(); ++length) {
    EXPECT_EQ(Decode(message.substr(0, length), paths), Parse::Incomplete) << length;
    EXPECT_TRUE(paths.empty());
  }
}

TEST(HandOverMessage, RefusesWhatIsNotAWellFormedListOfAbsolutePaths) {
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"another magic", "QMHX" + Number(0)},
      {"a relative path", "QMHO" + Number(1) + Number(8) + "web/a.cs"},
      {"an empty path", "QMHO" + Number(1) + Number(0)},
      {"a NUL inside a path", "QMHO" + Number(1) + Number(5) + std::string("/a\0b", 4) + "c"},
      {"bytes after the last path", Encode({"/a"}) + "x"},
      {"too many paths", "QMHO" + Number(kMaxPaths + 1)},
      {"a path longer than a path can be", "QMHO" + Number(1) + Number(kMaxPathLength + 1) + "/"},
      {"a count of four billion", "QMHO" + Number(0xFFFFFFFF)},
  };
  for (const auto& c : cases) {
    std::vector<std::string> paths;
    // Refusal is whole: no path decoded before the fault may be left in the output.
    EXPECT_EQ(Decode(c.bytes, paths), Parse::Malformed) << c.name;
    EXPECT_TRUE(paths.empty()) << c.name;
  }
}
