// SQL as ColdFusion and JSP pages send it to their database, written
// across lines: columns set apart by blank runs and TABs; literals holding
// blank runs, TABs, doubled apostrophes, comment marks and, across lines,
// an empty line; "--" comments to the line end, one holding an apostrophe;
// an empty line between clauses now and then; and values passed apart, as
// the page's server takes them. The server sends all of it as written, so
// every byte of it is the statement's.
#pragma once

#include "IdiomCode.h"

#include <cstddef>
#include <string>

namespace PageTesting {

// How a page's server takes values into its SQL.
struct SqlDialect {
  // The text that stands for one value passed apart.
  std::string (*parameter)(IdiomContext&);
  // A filter line ("AND ...") as the page writes it, now and then inside
  // a condition of the server, each line after its first led by `indent`;
  // none: the line as it stands.
  std::string (*filter)(IdiomContext&, const std::string& line, const std::string& indent) = nullptr;
};

struct SqlStatement {
  // Its lines, each led by the indent unless empty, joined by the file's
  // line end.
  std::string text;
  // How many values it passes apart.
  std::size_t parameters = 0;
};

// A SELECT when `query`, else an UPDATE, INSERT or DELETE.
SqlStatement MakeSqlStatement(IdiomContext& idioms, bool query, const SqlDialect& dialect, const std::string& indent);

}  // namespace PageTesting
