// Whole files read and written by the tests and benchmarks themselves, as
// plain bytes, so that a fixture never depends on the code it checks.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace TestSupport {

// The file's bytes; empty when it cannot be read.
std::string ReadFile(const std::string& path);
std::vector<std::uint8_t> ReadBytes(const std::string& path);
// Writes the file whole, replacing what was there and making its folders;
// throws when it cannot, so that a test never runs on a missing fixture.
void WriteFile(const std::string& path, std::string_view bytes);
void WriteBytes(const std::string& path, std::span<const std::uint8_t> bytes);

// Lines written with "\n" for legibility, made the CR lines the program's
// texts and preferences file hold.
std::string CRLines(std::string text);

}  // namespace TestSupport
