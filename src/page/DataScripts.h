// Whether a script element holds code or data. A browser runs the text of
// a script whose type is JavaScript: none given, empty, "module", or a
// text/ or application/ javascript or ecmascript type ("x-" forms and
// parameters allowed). Any other type makes the text data that the page's
// own scripts read as written: a template, JSON, an import map. No pass
// changes such text, as none changes a pre element's. A script with src
// runs the file it names and ignores its text, which the passes treat as
// code as they always did.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace OptimizeModule {

bool IsJavaScriptType(std::string_view type);

// `tag` begins right behind a script tag's name ("<script" in a page,
// "SCRIPT" in the script store); the store's first-block mark may stand
// there. Answers the offset of the text just behind the tag's ">" when the
// tag opens a data script, else npos (also for a tag that never ends).
std::size_t DataScriptTextStart(std::string_view tag);

// The script store with `change` given each run of its code blocks (with
// the placeholders between them) and the blocks of data scripts left as
// they are. A store without data is one run, given whole.
std::string ChangeScriptStoreCode(std::string store, const std::function<std::string(std::string)>& change);

}  // namespace OptimizeModule
