#pragma once

// The comment passes find a comment by its mark ("//", "/*", "#", "'") and
// the bytes beside it. Read as its language reads it, a piece of code says
// which marks open a comment: one inside a literal or inside another
// comment opens nothing, and neither does a mark its language does not
// have ("//" in a style sheet, "'" outside VBScript). A reading hides the
// literals and every mark that opens nothing while the passes run, and
// says which passes may run at all.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "optimizers/CodeLiterals.h"

namespace SqueezerPasses {

// The comment forms of a piece of code.
struct CommentForms {
  bool slash = false;       // "//" to the line end
  bool block = false;       // "/*" to "*/"
  bool hash = false;        // "#" to the line end
  bool apostrophe = false;  // "'" to the line end

  CommentForms& operator|=(const CommentForms& other);
};

struct CodeReading {
  CommentForms forms;
  std::vector<LiteralDelimiters> literals;  // left to right and apart
  std::vector<std::size_t> marks;           // bytes that would open a comment, ascending
};

using CodeReader = CodeReading (*)(std::string_view code);

// JavaScript and its kin (the server languages written in its syntax).
CodeReading ReadScript(std::string_view code);
CodeReading ReadStyleSheet(std::string_view code);
// ColdFusion's script: "" for a quote in a string, no backslash escapes.
CodeReading ReadCfscript(std::string_view code);
// Java, a JSP page's code: strings with backslash escapes and text blocks.
CodeReading ReadJava(std::string_view code);
// PHP code from its first byte, and a PHP file: markup with code blocks.
CodeReading ReadPhpCode(std::string_view code);
CodeReading ReadPhpFile(std::string_view text);
CodeReading ReadVBScript(std::string_view code);
// Lasso code from its first byte; a block of the PHP store, read as Lasso
// where "<?lasso" opened it, else as PHP; and a Lasso file, markup with
// code in "<?lasso" and "<?=" blocks and in square brackets (LassoStrings.h).
CodeReading ReadLassoCode(std::string_view code);
CodeReading ReadPhpStoreBlock(std::string_view block);
CodeReading ReadLassoFile(std::string_view text);
// An ASP file: markup with "<% %>" blocks in VBScript (unless its
// directive names another language); a JSP file: the same in Java.
CodeReading ReadAspFile(std::string_view text);
CodeReading ReadJspFile(std::string_view text);

// Whether the "<%@ ... %>" directive of an ASP page, or of its store of
// code blocks, names a language other than VBScript, its default.
bool NamesLanguageOtherThanVBScript(std::string_view text);

// A block store read block by block, each with `read`, so that nothing a
// block leaves open runs on into the next one.
// The blocks of an element's store begin with the element's tag, whose
// quoted values are data (BlockLiterals.h).
enum class StoreBlocks { Code, Elements };
CodeReading ReadBlocksApart(std::string_view store, CodeReader read, StoreBlocks blocks);
template <CodeReader read, StoreBlocks blocks = StoreBlocks::Code>
CodeReading ReadEachBlock(std::string_view store) {
  return ReadBlocksApart(store, read, blocks);
}

// The code with the reading's literals and marks behind stand-ins, and
// the code with them put back.
ProtectedCode HideForCommentPasses(std::string_view code, const CodeReading& reading);
std::string RestoreAfterCommentPasses(std::string_view code, const std::vector<std::string_view>& literals);

}  // namespace SqueezerPasses
