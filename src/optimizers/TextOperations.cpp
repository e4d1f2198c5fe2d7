/*
 * Both counts answer 1 for an empty text without asking the platform, which counts every other
 * text.
 */
#include "optimizers/TextOperations.h"

namespace TextOperations {

std::int64_t CountFields(std::string_view text, std::string_view delimiter) {
  return text.empty() ? 1 : Platform::CountFields(text, delimiter);
}

std::int64_t CountFieldsB(std::string_view text, std::string_view delimiter) {
  return text.empty() ? 1 : Platform::CountFieldsB(text, delimiter);
}

}  // namespace TextOperations
