#include "SqlIdioms.h"

#include <utility>
#include <vector>

namespace PageTesting {
namespace {

using Texts = std::vector<std::string>;

std::string Apart(IdiomContext& c) { return c.random.Pick(Texts{", ", ",  ", ",\t", ",   "}); }

// Its blanks, TABs, quotes, comment marks and empty line are its value.
std::string Literal(IdiomContext& c) {
  const std::string& eol = c.Eol();
  const Texts literals = {Concat({"'", c.Word(), "  ", c.Word(), "'"}), Concat({"'", c.Word(), "\t", c.Word(), "'"}),
                          Concat({"'it''s  ", c.Word(), "'"}), Concat({"'-- ", c.Word(), " /* ", c.Word(), " */'"}),
                          Concat({"'", c.Word(), eol, eol, "  ", c.Word(), "\t'"})};
  return c.random.Pick(literals);
}

// A comment to the line end, or none.
std::string TrailingComment(IdiomContext& c) {
  if (!c.random.Chance(35)) return "";
  return c.random.Chance(50) ? "   -- " + c.Words(1, 3) : "\t-- it's " + c.Word();
}

class StatementWriter {
 public:
  StatementWriter(IdiomContext& c, const SqlDialect& dialect, const std::string& indent)
      : c_(c), dialect_(dialect), indent_(indent) {}

  void Line(const std::string& line) {
    if (!statement_.text.empty()) statement_.text += c_.Eol();
    if (!line.empty()) statement_.text += indent_ + line;
  }
  void EmptyLineNowAndThen() {
    if (c_.random.Chance(35)) Line("");
  }
  std::string Parameter() {
    ++statement_.parameters;
    return dialect_.parameter(c_);
  }
  void Filters() {
    for (std::size_t count = c_.random.Below(3); count > 0; --count) {
      std::string line;
      switch (c_.random.Below(3)) {
        case 0:
          line = Concat({"  AND ", c_.random.Pick(Texts{"id", "kind", "owner"}), " = ", Parameter()});
          break;
        case 1:
          line = Concat({"  AND kind <> ", Literal(c_), TrailingComment(c_)});
          break;
        default:
          line = Concat({"  AND\tseen = 1", TrailingComment(c_)});
      }
      Line(dialect_.filter != nullptr ? dialect_.filter(c_, line, indent_) : line);
    }
  }
  SqlStatement Done() { return std::move(statement_); }

 private:
  IdiomContext& c_;
  const SqlDialect& dialect_;
  const std::string& indent_;
  SqlStatement statement_;
};

}  // namespace

SqlStatement MakeSqlStatement(IdiomContext& c, bool query, const SqlDialect& dialect, const std::string& indent) {
  StatementWriter sql(c, dialect, indent);
  if (query) {
    sql.Line(Concat({"SELECT id", Apart(c), "name", Apart(c), "note", TrailingComment(c)}));
    sql.Line(Concat({"FROM   ", c.Word(), "s", TrailingComment(c)}));
    sql.EmptyLineNowAndThen();
    sql.Line(Concat({"WHERE  note = ", Literal(c), TrailingComment(c)}));
    sql.Filters();
    if (c.random.Chance(50)) sql.Line("ORDER BY name" + Apart(c) + "id");
    return sql.Done();
  }
  switch (c.random.Below(3)) {
    case 0:
      sql.Line(Concat({"UPDATE ", c.Word(), "s", TrailingComment(c)}));
      sql.Line(Concat({"SET    note = ", Literal(c), Apart(c), "seen = 1", TrailingComment(c)}));
      sql.EmptyLineNowAndThen();
      sql.Line(Concat({"WHERE  id = ", sql.Parameter()}));
      sql.Filters();
      break;
    case 1:
      sql.Line(Concat({"INSERT INTO notes (body", Apart(c), "owner)", TrailingComment(c)}));
      sql.EmptyLineNowAndThen();
      sql.Line(Concat({"VALUES (", Literal(c), Apart(c), sql.Parameter(), ")"}));
      break;
    default:
      sql.Line(Concat({"DELETE FROM ", c.Word(), "s", TrailingComment(c)}));
      sql.Line(Concat({"WHERE  id = ", sql.Parameter()}));
      sql.Filters();
  }
  return sql.Done();
}

}  // namespace PageTesting
