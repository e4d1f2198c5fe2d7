// ASP and JSP pages built at random from the idioms their server code
// uses around strings: markup written by the code ("<style>", "</script>",
// "<textarea>" in a string), blanks, TABs and "//" in strings, doubled
// quotes, Windows paths, server code inside a page's script, directives,
// JSP comments (one now and then ending the page), Java text blocks with
// empty lines, TABs, quotes and comment marks in them, JSTL's SQL tags
// (SqlIdioms.h), pages that hold no "<html>", which the optimizer reads as
// one text, and, when asked for, comments inside start tags
// (TagCommentIdioms.h). A file depends on the seed, its index and that
// choice alone.
#pragma once

#include "IdiomPages.h"

#include <cstdint>

namespace PageTesting {

// A quarter are Lasso pages (".lasso" or ".las", LassoIdioms.h); of the
// rest, half are ASP pages (".asp", VBScript or, now and then, JScript),
// half JSP pages (".jsp").
IdiomFile MakeServerIdiomFile(std::uint32_t seed, std::uint32_t index, bool commentsInTags);

}  // namespace PageTesting
