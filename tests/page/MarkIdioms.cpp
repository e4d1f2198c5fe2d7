#include "MarkIdioms.h"

#include <vector>

namespace PageTesting {

std::string StrayMark(IdiomContext& c, MarkPlace place) {
  std::vector<std::string> marks = {"gridx=0",
                                    "gridy=1",
                                    "naturalsizeflag=3",
                                    "showgridx",
                                    "usegridy",
                                    "a NOSAVE",
                                    "cntrlrow>",
                                    "X-CLARIS-USEIMAGEWIDTH",
                                    "X-CLARIS-USEIMAGEWIDTH X-CLARIS-USEIMAGEHEIGHT",
                                    "PHP 8?php 7"};
  if (place != MarkPlace::Shown) {
    for (const char* mark : {"<table cool", "<NOOP>", "<script>"}) marks.emplace_back(mark);
    if (!c.php || place == MarkPlace::ServerString) marks.emplace_back("TT<?list");
  }
  if (place == MarkPlace::Raw || place == MarkPlace::ServerString) {
    marks.emplace_back("&endash;");
    marks.emplace_back("&emdash;");
  }
  return c.random.Pick(marks);
}

}  // namespace PageTesting
