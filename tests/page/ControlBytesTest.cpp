// The control characters 5, 6, 7, 11 and 12 that the passes mark with are
// the page's own too: a chat script's colour codes, a bell in a log shown
// in a pre, a form feed in a string or between two statements. Driven
// through the page optimizer as the run drives a file, each comes out
// where it stood, at the factory settings and with every optional pass on.
#include "PageSite.h"
#include "TestFiles.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr std::string_view kControlBytes{"\x05\x06\x07\x0B\x0C"};

// Where a byte stands in a file: "@" in `text` is the byte, and `kept` (the
// byte and what stands beside it) must come out as it is. A place whose
// code reads the byte as white space is one for 11 and 12 alone: after
// another, the slash there would begin a regular expression.
struct Place {
  const char* name;
  std::string text, kept;
  bool whiteSpaceOnly = false;
};

bool IsWhiteSpaceToScripts(char byte) { return byte == '\x0B' || byte == '\x0C'; }

struct FileKind {
  const char* extension;
  std::string head, tail;
  std::vector<Place> places;
};

const std::vector<FileKind> kFileKinds{
    {".html",
     "<!DOCTYPE html>\n<html>\n<head>\n<title>t</title>\n</head>\n<body>\n",
     "</body>\n</html>\n",
     {{"pre", "<pre>  if (a)@{ b(); }\n</pre>\n", "a)@{"},
      {"textarea", "<textarea name=\"t\">  one@  two</textarea>\n", "one@  two"},
      {"script string", "<script>\nvar colour = \"@04red@ and  blue\";\n</script>\n", "\"@04red@ and  blue\""},
      {"script code", "<script>\nvar a = 1;@var b = 2;\n</script>\n", ";@var"},
      {"script code before a regular expression", "<script>\nfunction g(s) { return@/a  b/.test(s); }\n</script>\n",
       "return@/a  b/"},
      {"script code before a division", "<script>\nvar q = 4@/ 2, s = \"x/ + y\", t = \"z\";\n</script>\n",
       "\"x/ + y\"", true},
      {"style string", "<style>\np::after { content: \"x@  y\" }\n</style>\n", "\"x@  y\""},
      {"attribute value", "<p title=\"a@  b\">t</p>\n", "\"a@  b\""},
      {"text", "<p>one@two</p>\n", "one@two"}}},
    {".js",
     "// chat colours\n",
     "",
     {{"string", "var colour = \"@04red@ and  blue\";\n", "\"@04red@ and  blue\""},
      {"template", "var t = `x@  y`;\n", "`x@  y`"},
      {"between statements", "var a = 1;@var b = 2;\n", ";@var"},
      {"before a regular expression", "function g(s) { return@/a  b/.test(s); }\n", "return@/a  b/"},
      {"before a division", "var q = 4@/ 2, s = \"x/ + y\", t = \"z\";\n", "\"x/ + y\"", true}}},
    {".css",
     "/* page */\n",
     "",
     {{"string", "p::after { content: \"x@  y\" }\n", "\"x@  y\""},
      {"between rules", "a { color: red }@b { color: blue }\n", "}@b"}}},
};

std::string WithByte(std::string text, char byte) {
  std::replace(text.begin(), text.end(), '@', byte);
  return text;
}

class ControlBytes : public PageTesting::PageSite {
 protected:
  void ExpectEveryByteKept() {
    for (const FileKind& kind : kFileKinds) {
      for (const char byte : kControlBytes) {
        const std::string name = "byte" + std::to_string(static_cast<int>(byte)) + kind.extension;
        std::string text = kind.head;
        for (const Place& place : kind.places) text += WithByte(place.text, byte);
        text += kind.tail;
        AddFile(name, text);
        Optimize(name);
        const std::string output = TestSupport::ReadFile(DuplicatePath(name));
        EXPECT_NE(output, text) << name << ": the passes ran";
        EXPECT_EQ(std::count(output.begin(), output.end(), byte), std::count(text.begin(), text.end(), byte)) << name;
        for (const Place& place : kind.places) {
          if (place.whiteSpaceOnly && !IsWhiteSpaceToScripts(byte)) continue;
          EXPECT_NE(output.find(WithByte(place.kept, byte)), std::string::npos) << name << ", " << place.name;
        }
      }
    }
  }
};

TEST_F(ControlBytes, StayWhereTheyStoodAtTheFactorySettings) { ExpectEveryByteKept(); }

TEST_F(ControlBytes, StayWhereTheyStoodWithEveryOptionalPassOn) {
  SwitchOnEveryOptionalPass();
  ExpectEveryByteKept();
}

}  // namespace
