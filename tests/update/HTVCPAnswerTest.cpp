// Reading an answer without a socket: completion, body, the record chosen
// and the result a check reports.
#include "update/HTVCPAnswer.h"

#include <gtest/gtest.h>

#include <string>

using namespace HTVCPAnswer;

namespace {

const char* const kObject = "Quillmere OSX";
const char* const kAuthor = "Velmorra Software";

// A record tag whose object and author match kObject and kAuthor, with "+" standing where those
// names have a space; `extra` adds attributes after the version.
std::string Record(const std::string& version, const std::string& extra = "") {
  return "<meta X-HTVCP-OBJECT=Quillmere+OSX X-HTVCP-AUTHOR=Velmorra+Software X-HTVCP-VERSION=" + version + extra + ">";
}

}  // namespace

TEST(AnswerCompletion, WaitsForTheAnnouncedLengthAfterTheEmptyLine) {
  struct Row {
    const char* name;
    std::string answer;
    Completion completion;
  };
  const std::string big = std::to_string(kMaximumAnswer + 1);
  // The rows show that the header name is matched in any letter case ("content-length" still waits
  // for 5 bytes), and that a non-numeric length is treated as no length at all. They also show
  // that a length of kMaximumAnswer+1 is refused as soon as it is announced, while a body of
  // kMaximumAnswer bytes is refused once the headers push the answer past that size.
  const Row rows[] = {
      {"no empty line yet", "HTTP/1.0 200 OK\r\nContent-Length: 0\r\n", Completion::Waiting},
      {"one byte short", "HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\nabcd", Completion::Waiting},
      {"exactly the length", "HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\nabcde", Completion::Complete},
      {"name in other letter case", "HTTP/1.0 200 OK\r\ncontent-length: 5\r\n\r\nabcd", Completion::Waiting},
      {"no length: complete at the empty line", "HTTP/1.0 200 OK\r\n\r\n", Completion::Complete},
      {"length not a number", "HTTP/1.0 200 OK\r\nContent-Length: x5\r\n\r\n", Completion::Complete},
      {"announces too much", "HTTP/1.0 200 OK\r\nContent-Length: " + big + "\r\n\r\n", Completion::TooLarge},
      {"brings too much", "HTTP/1.0 200 OK\r\n\r\n" + std::string(kMaximumAnswer, 'x'), Completion::TooLarge},
      {"a body naming a length does not count", "HTTP/1.0 200 OK\r\n\r\nContent-Length: 50\r\n", Completion::Complete},
  };
  for (const Row& row : rows) EXPECT_EQ(Check(row.answer), row.completion) << row.name;
}

TEST(AnswerBody, EndsAtTheSecondEmptyLine) {
  // The body is the text after the first empty line, up to the next one or the end. An answer with
  // no empty line has an empty body.
  EXPECT_EQ(Body("H\r\n\r\nbody\r\n\r\nafter"), "body");
  EXPECT_EQ(Body("H\r\n\r\nbody"), "body");
  EXPECT_EQ(Body("H\r\n"), "");
}

TEST(ChooseRecord, PicksTheLastMatchingRecord) {
  struct Row {
    const char* name;
    std::string body;
    Outcome outcome;
    std::string found;
  };
  // Only the last matching record counts, even when it carries the older version, and an empty
  // version there gives NoneFound rather than falling back. Names and values match in any letter
  // case, and quotes around a value are dropped. In the changes, "&br;" becomes a CR and "&amp;"
  // becomes "&". Found text is version, link and changes joined by CRs. Attributes must be
  // separated by spaces, since line ends stop the match.
  const Row rows[] = {
      {"two matches: the second wins, though older", Record("01009.009000") + "<p>text</p>" + Record("01008.019000"),
       Outcome::Found, "01008.019000\r\r"},
      {"link, changes and letter case of names and values",
       "<META x-htvcp-object=QUILLMERE+osx X-HTVCP-AUTHOR=\"Velmorra+Software\" X-HTVCP-VERSION=01008.019000 "
       "X-HTVCP-LINK=https://www.velmorra.example/get+it X-HTVCP-CHANGED=Faster&br;Smaller&amp;more>",
       Outcome::Found, "01008.019000\rhttps://www.velmorra.example/get+it\rFaster\rSmaller&more"},
      {"a later word replaces an earlier one", Record("01009.009000", " X-HTVCP-VERSION=01008.019000"), Outcome::Found,
       "01008.019000\r\r"},
      {"a link is cut at its own \"=\"", Record("01008.019000", " X-HTVCP-LINK=https://h.example/d?file=qm.zip"),
       Outcome::Found, "01008.019000\rhttps://h.example/d?file\r"},
      {"the last match has no version", Record("01008.019000") + Record(""), Outcome::NoneFound, ""},
      {"another product", "<meta X-HTVCP-OBJECT=Other X-HTVCP-AUTHOR=Velmorra+Software X-HTVCP-VERSION=1>",
       Outcome::NoneFound, ""},
      {"attributes split by line ends",
       "<meta\r\nX-HTVCP-OBJECT=Quillmere+OSX\r\nX-HTVCP-AUTHOR=Velmorra+Software\r\nX-HTVCP-VERSION=01008.019000>",
       Outcome::NoneFound, ""},
      {"one \"<\" too many", "<" + Record("01008.019000"), Outcome::Unbalanced, ""},
      {"no tags at all", "plain text", Outcome::NoneFound, ""},
  };
  for (const Row& row : rows) {
    const Choice choice = ChooseRecord(row.body, kObject, kAuthor);
    EXPECT_EQ(choice.outcome, row.outcome) << row.name;
    EXPECT_EQ(choice.found, row.found) << row.name;
  }
}

TEST(ChooseRecord, DoesNotReadPastAnEmptyLineInTheBody) {
  const std::string answer = "HTTP/1.0 200 OK\r\n\r\n<html>\r\n\r\n" + Record("01008.019000");
  // The record comes after a second empty line, so Body has already cut it off.
  EXPECT_EQ(ChooseRecord(Body(answer), kObject, kAuthor).outcome, Outcome::NoneFound);
}

TEST(CheckResult, ReportsANewerVersionWithWhatItCarries) {
  struct Row {
    const char* name;
    const char* found;
    const char* result;
  };
  // Against current version 01008.009000, a newer record gives "1", the version in dotted form
  // (01008.019000 as 10.8.1), then the link and changes. Trailing empty fields are dropped, but an
  // empty link is kept when changes follow it. A version that is not a number counts as not newer.
  const Row rows[] = {
      {"same version", "01008.009000\rhttps://h.example\rnew", "0"},
      {"older version", "01007.009000\r\r", "0"},
      {"not a number", "x\r\r", "0"},
      {"newer, link and changes", "01008.019000\rhttps://h.example\rnew\rlines",
       "1\r10.8.1\rhttps://h.example\rnew\rlines"},
      {"newer, link only", "01008.019000\rhttps://h.example\r", "1\r10.8.1\rhttps://h.example"},
      {"newer, changes only", "01008.019000\r\rnew", "1\r10.8.1\r\rnew"},
      {"newer, nothing else", "01008.019000\r\r", "1\r10.8.1"},
      {"newer, no line ends", "01008.019000", "1\r10.8.1"},
  };
  for (const Row& row : rows) EXPECT_EQ(CheckResult("01008.009000", row.found), row.result) << row.name;
}
