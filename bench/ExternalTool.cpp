/*
 * Starts external programs with posix_spawnp, which finds them on PATH, and counts a run as good
 * only when each program exits normally with status 0. Run sends a program's output and errors to
 * /dev/null. RunPiped joins one program's output to the next one's input and writes the result to
 * a file, which it truncates first. ToolInstalled looks for an executable with that name in each
 * PATH folder.
 */
#include "ExternalTool.h"

#include <algorithm>
#include <cstdlib>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Bench {
namespace {

pid_t Spawn(const Command& command, posix_spawn_file_actions_t* actions) {
  std::vector<char*> argv;
  for (const auto& argument : command) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  // A failed spawn returns -1, which Succeeded treats as failure without waiting.
  if (posix_spawnp(&pid, argv[0], actions, nullptr, argv.data(), environ) != 0) return -1;
  return pid;
}

bool Succeeded(pid_t pid) {
  int status = 0;
  return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool Run(const Command& command) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const bool ok = Succeeded(Spawn(command, &actions));
  posix_spawn_file_actions_destroy(&actions);
  return ok;
}

bool RunPiped(const Command& producer, const Command& consumer, const std::string& outputPath) {
  int pipeEnds[2];
  // O_CLOEXEC keeps the raw pipe ends out of the children; dup2 gives each child its own end as
  // standard output or input, without that flag.
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return false;
  posix_spawn_file_actions_t first, second;
  posix_spawn_file_actions_init(&first);
  posix_spawn_file_actions_adddup2(&first, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_init(&second);
  posix_spawn_file_actions_adddup2(&second, pipeEnds[0], STDIN_FILENO);
  posix_spawn_file_actions_addopen(&second, STDOUT_FILENO, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const pid_t producerPid = Spawn(producer, &first);
  const pid_t consumerPid = Spawn(consumer, &second);
  // The parent must close its write end as well, or the consumer never sees the end of its input.
  close(pipeEnds[0]);
  close(pipeEnds[1]);
  const bool producerOk = Succeeded(producerPid);
  const bool consumerOk = Succeeded(consumerPid);
  posix_spawn_file_actions_destroy(&first);
  posix_spawn_file_actions_destroy(&second);
  return producerOk && consumerOk;
}

bool ToolInstalled(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string folders = path != nullptr ? path : "/usr/bin:/bin";
  // With "/usr/bin:/bin", this checks "/usr/bin/" and then "/bin/" followed by the program name;
  // after the last folder, end equals the size, so start moves past it and the loop stops.
  for (std::size_t start = 0; start <= folders.size();) {
    const std::size_t end = std::min(folders.find(':', start), folders.size());
    if (access((folders.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace Bench
