// Plain whole-file reads and writes; see TestFiles.h.
#include "TestFiles.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace TestSupport {

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  // A file that cannot be opened leaves the stream failed, so the range is empty and the result is
  // "".
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  const std::string bytes = ReadFile(path);
  return {bytes.begin(), bytes.end()};
}

void WriteFile(const std::string& path, std::string_view bytes) {
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent);
  // `trunc` makes the new bytes replace any longer old contents.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing before the check makes a failed final flush count as a failure too.
  file.close();
  if (!file) throw std::runtime_error("fixture not written: " + path);
}

void WriteBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
  // The bytes are viewed as chars, not converted, so each byte is written unchanged.
  WriteFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string CRLines(std::string text) {
  // Each LF becomes one CR: "a\nb\n" becomes "a\rb\r", and a CRLF becomes two CRs.
  for (char& c : text)
    if (c == '\n') c = '\r';
  return text;
}

}  // namespace TestSupport
