// The Mac type and creator codes and the resource fork, kept in extended
// attributes of the file itself. Where the file system (or the item, such
// as a symbolic link) cannot hold user attributes they read as empty and
// writing them does nothing: these are hints, never worth failing over.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

inline constexpr const char* kTypeAttribute = "user.quillmere.type";
inline constexpr const char* kCreatorAttribute = "user.quillmere.creator";
inline constexpr const char* kResourceForkAttribute = "user.quillmere.rsrc";

// The attribute's value; empty when it is absent or unsupported. Other
// failures (a missing item, no permission) give nothing, with errno set.
std::optional<std::string> ReadAttribute(const std::string& path, const char* attribute);

// Stores the value (an empty value removes the attribute). Returns 0, also
// where attributes are unsupported, or the errno of a real failure.
int WriteAttribute(const std::string& path, const char* attribute, std::string_view value);

// The creator code and the resource fork's length of the item, as
// ReadAttribute and AttributeLength give them; one look at the names of
// its attributes serves an item that bears neither, as most do.
struct CreatorAndFork {
  std::string creator;
  std::size_t forkLength = 0;
};
std::optional<CreatorAndFork> CreatorAndForkOf(const std::string& path);

// Whether the item bears a non-empty value, from one look; false where it
// cannot be asked.
bool BearsAttribute(const std::string& path, const char* attribute);

// The value's length in bytes without reading it; 0 as ReadAttribute.
std::optional<std::size_t> AttributeLength(const std::string& path, const char* attribute);

// Stores a non-empty value on an open file, as WriteAttribute does by path.
int WriteAttributeOn(int descriptor, const char* attribute, std::string_view value);

// Takes the attributes above from one open file to another, best effort.
void CopyAttributes(int fromDescriptor, int toDescriptor);

}  // namespace Platform
