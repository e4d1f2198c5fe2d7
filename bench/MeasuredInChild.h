// Measures in a child process of its own, so that the peak memory a
// measurement reads is the work's and not what the benchmark held before.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <type_traits>

namespace Bench {

// Runs `measure` in a forked child and hands back the plain figures it
// returned, or nothing when the child could not be made or gave none.
template <typename Measure>
auto MeasuredInChild(Measure measure) -> std::optional<decltype(measure())> {
  using Figures = decltype(measure());
  static_assert(std::is_trivially_copyable_v<Figures>, "figures cross a pipe as bytes");
  int channel[2];
  if (pipe(channel) != 0) return std::nullopt;
  const pid_t child = fork();
  if (child == 0) {
    const Figures measured = measure();
    [[maybe_unused]] const auto written = write(channel[1], &measured, sizeof measured);
    _exit(0);
  }
  close(channel[1]);
  Figures figures{};
  const bool read = child > 0 && ::read(channel[0], &figures, sizeof figures) == sizeof figures;
  close(channel[0]);
  if (child > 0) waitpid(child, nullptr, 0);
  if (!read) return std::nullopt;
  return figures;
}

}  // namespace Bench
