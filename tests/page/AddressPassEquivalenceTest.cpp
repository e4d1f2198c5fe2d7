// The one-scan URL passes and e-mail encoding give exactly what their loops
// give when written as they read, on random texts built from their own
// literals and on every corpus page.
#include "CorpusFiles.h"
#include "LiteralAddressPasses.h"
#include "RandomTexts.h"
#include "page/AmpersandsInURLs.h"
#include "page/EmailEncoding.h"
#include "page/URLQualification.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using PageTesting::ExpectSameOnRandomTexts;
using PageTesting::Pieces;

std::string EntityList() {
  std::string list;
  for (int code = 64; code <= 122; ++code) list += (list.empty() ? "&#" : ",&#") + std::to_string(code) + ";";
  return list;
}

const Pieces kQualifyPieces{"\"",   "\"",   "'",    "'", "http", "HTTPS", "://", "a", "b.c", "-", "www.",
                            "ssl.", "SSL.", "WwW.", "/", ":",    "_",     " ",   "1", "x",   ">", "\xff"};

TEST(URLQualification, OneScanGivesWhatTheLoopGives) {
  ExpectSameOnRandomTexts(kQualifyPieces, OptimizeModule::QualifyURLs, LiteralAddressPasses::QualifyURLs, 301);
}

const Pieces kAmpPieces{"://",
                        "://",
                        "http",
                        "\"",
                        "\"",
                        "'",
                        "'",
                        "&amp;",
                        "&amp;",
                        "&AMP;",
                        "amp;",
                        "&",
                        "a",
                        "b1",
                        "=",
                        "=",
                        "?",
                        ">",
                        "\r",
                        "\n",
                        " ",
                        ";",
                        "#38;",
                        "copy",
                        "gOOgle",
                        "\xc3",
                        std::string(60, 'x'),
                        std::string(25, 'y')};

TEST(AmpersandsInURLs, OneScanGivesWhatTheLoopGives) {
  ExpectSameOnRandomTexts(kAmpPieces, OptimizeModule::ReplaceAmpInURLs, LiteralAddressPasses::ReplaceAmpInURLs, 302);
}

const Pieces kEmailPieces{"@",
                          "@",
                          "a",
                          "B",
                          "jo",
                          "bob",
                          "jim.",
                          ".",
                          ".",
                          "de",
                          "com",
                          "abcde",
                          "-",
                          "_",
                          "%",
                          "1",
                          " ",
                          ".x",
                          "<",
                          "&",
                          "\xff",
                          "@ab.de",
                          "bob@ab.de",
                          "Bob@Ab.DE",
                          "a@b.cc",
                          "cc@d.ee",
                          std::string(40, 'q'),
                          std::string(44, 'a')};

TEST(EmailEncoding, OneScanGivesWhatTheLoopGives) {
  const std::string list = EntityList();
  ExpectSameOnRandomTexts(
      kEmailPieces, [&](std::string text) { return OptimizeModule::EncodeEmailAddresses(text, list); },
      [&](std::string text) { return LiteralAddressPasses::EncodeEmailAddresses(std::move(text), list); }, 303);
}

// Hundreds of addresses, each found in a stretch of its own and met again
// in the other order inside longer ones, which only the addresses found
// before take apart, and inside one long run, where windows of one shape
// read alike: the addresses found are many times the first room of their
// table.
TEST(EmailEncoding, OneScanGivesWhatTheLoopGivesOverManyAddressesMetAgain) {
  std::string text, run;
  for (int i = 0; i < 300; ++i) text += "a" + std::to_string(i) + "@x" + std::to_string(i % 7) + ".org ";
  for (int i = 300; i-- > 0;) text += "<p>za" + std::to_string(i) + "@x" + std::to_string(i % 7) + ".org.uk</p>";
  for (int i = 0; i < 300; ++i) run += "a" + std::to_string(i % 150) + "@x" + std::to_string(i % 7) + ".org.";
  text += " " + run + "@" + run;
  const std::string list = EntityList();
  EXPECT_EQ(OptimizeModule::EncodeEmailAddresses(text, list), LiteralAddressPasses::EncodeEmailAddresses(text, list));
}

// Long runs of address bytes alone, made of a few addresses and their
// parts: most addresses are met many times in one run, before and after
// the place they are found, whole and overlapping one another, and also
// inside addresses too long to encode, which stay plain.
const Pieces kAddressRunPieces{"@",       "@",      "a",       "b1",        ".",
                               "-",       "de",     "x.de",    "@x.de",     "_%",
                               "@x.de.a", "a@x.de", "b1@x.de", "a.b1@x.de", std::string(40, 'a')};

TEST(EmailEncoding, OneScanGivesWhatTheLoopGivesOnLongRunsOfRepeatedAddresses) {
  const std::string list = EntityList();
  ExpectSameOnRandomTexts(
      kAddressRunPieces, [&](std::string text) { return OptimizeModule::EncodeEmailAddresses(text, list); },
      [&](std::string text) { return LiteralAddressPasses::EncodeEmailAddresses(std::move(text), list); }, 304, 3000,
      200);
}

TEST(AddressPasses, OneScanGivesWhatTheLoopsGiveOnEveryCorpusPage) {
  QUILLMERE_SKIP_WITHOUT_CORPUS();
  const auto pages = TestSupport::CorpusTexts({".html", ".htm", ".php", ".css", ".js"});
  ASSERT_FALSE(pages.empty());
  const std::string list = EntityList();
  for (const auto& page : pages) {
    const std::string& text = page.text;
    EXPECT_EQ(OptimizeModule::QualifyURLs(text), LiteralAddressPasses::QualifyURLs(text)) << page.relativePath;
    EXPECT_EQ(OptimizeModule::ReplaceAmpInURLs(text), LiteralAddressPasses::ReplaceAmpInURLs(text))
        << page.relativePath;
    EXPECT_EQ(OptimizeModule::EncodeEmailAddresses(text, list), LiteralAddressPasses::EncodeEmailAddresses(text, list))
        << page.relativePath;
  }
}

}  // namespace
