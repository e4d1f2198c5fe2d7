// Named character references that the page's readers may not know become
// numeric ones, where a browser reads references at all.
#pragma once

#include <string>
#include <string_view>

namespace OptimizeModule {

// On the page text only, whatever the settings: "&endash;" and "&emdash;"
// become "&#8211;" and "&#8212;", matched ignoring letter case, and on a
// page holding "<X-CLARIS" "&Yacute;" and "&yacute;" become "&#221;" and
// "&#253;", the same letters. Only the markup's text and attribute values
// change, where a browser decodes references: a script or style element,
// raw text (xmp, iframe, noembed, noframes, plaintext), a comment, a pre,
// textarea or title element (shown as written) and a file named as a script or
// a style sheet (`name`) keep them as written, as does server code, which
// waits in the block stores or behind stand-ins while this runs.
std::string ReplaceEntityNames(std::string text, std::string_view name);

}  // namespace OptimizeModule
