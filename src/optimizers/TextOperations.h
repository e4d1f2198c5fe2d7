#pragma once

// The text operations every content optimizer pass is built from: the
// framework's string functions under the names the passes use. Texts are
// byte strings, positions start at 1 and count bytes; the plain forms
// ignore letter case, the forms ending in B compare byte for byte.
//
// They are the platform's functions with one difference: a text has one
// field more than it holds delimiters, so the empty text has one (empty)
// field, as the passes that count fields expect.

#include <cstdint>
#include <string_view>

#include "platform/text/Fields.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

namespace TextOperations {

using Platform::Asc;
using Platform::Chr;
using Platform::InStr;
using Platform::InStrB;
using Platform::Left;
using Platform::Len;
using Platform::Mid;
using Platform::NthField;
using Platform::NthFieldB;
using Platform::Replace;
using Platform::ReplaceAll;
using Platform::ReplaceAllB;
using Platform::ReplaceB;
using Platform::Right;
using Platform::SameText;  // the framework's "=" on texts
using Platform::Str;

std::int64_t CountFields(std::string_view text, std::string_view delimiter);
std::int64_t CountFieldsB(std::string_view text, std::string_view delimiter);

}  // namespace TextOperations
