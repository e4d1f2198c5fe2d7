// The help tags that more than one handler of the Preferences window sets.
#pragma once

namespace HelpTagTexts {

inline constexpr const char* kDisabledByXHTML =
    "Currently disabled because 'Treat all code as XHTML' has been checked.";
inline constexpr const char* kEndTags =
    "Remove end tags that are not strictly required. X(HT)ML code always requires end tags and is not touched.";
inline constexpr const char* kCreatorTypeDisabled =
    "Currently disabled because the Change Creator Type checkbox has not been checked.";

}  // namespace HelpTagTexts
