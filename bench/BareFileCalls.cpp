// The bare file work of a first run; see BareFileCalls.h.
#include "BareFileCalls.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace Bench {
namespace {

// The three passes, run in this order by BareFileCalls: Duplicate makes each mirror folder and
// copies the plain files, Count only looks at every item, and Handle writes the texts into the
// folders the first pass made.
enum class Walk { Duplicate, Count, Handle };

struct Kinds {
  Extensions texts;
  Extensions images;
};

// True when the name ends with one of the extensions and has something before it: "a.html" matches
// ".html" (6 characters against 5), but a file named just ".html" does not.
bool HasExtension(const std::string& name, Extensions extensions) {
  return std::any_of(extensions.begin(), extensions.end(), [&](std::string_view extension) {
    return name.size() > extension.size() && name.ends_with(extension);
  });
}

void Check(bool done, const std::string& what, const std::string& path) {
  if (!done) throw std::runtime_error("bare file calls: " + what + " failed for " + path);
}

// Looks at the path itself, not at a link's target, so WalkFolder sees a symbolic link as neither
// folder nor regular file and passes it over.
struct statx LookAt(const std::string& path) {
  struct statx status {};
  Check(statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS | STATX_BTIME, &status) == 0, "statx",
        path);
  return status;
}

std::string Read(const std::string& path) {
  const int source = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  Check(source >= 0, "open", path);
  struct stat status {};
  fstat(source, &status);
  // The buffer is one byte longer than the size fstat reported, and the text is cut back to the
  // count that the single read returned.
  std::string text(static_cast<std::size_t>(status.st_size) + 1, '\0');
  const ssize_t got = read(source, text.data(), text.size());
  close(source);
  Check(got >= 0, "read", path);
  text.resize(static_cast<std::size_t>(got));
  return text;
}

// Writes the text to a hidden temporary file in the folder, then renames it over `name`, so the
// output only appears once it is whole; O_EXCL makes the open fail when that temporary already
// exists.
void WriteBeside(const std::string& folder, const std::string& name, const std::string& text,
                 const struct statx& sourceStatus) {
  const std::string path = folder + "/" + name;
  struct statx outputStatus {};
  statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS, &outputStatus);
  const std::string temporary = folder + "/." + name + ".tmp";
  const int output = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  Check(output >= 0, "open", temporary);
  const bool written = write(output, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  Check(close(output) == 0 && written, "write", temporary);
  Check(rename(temporary.c_str(), path.c_str()) == 0, "rename", temporary);
  // UTIME_OMIT leaves the access time as it is, and only the modification time becomes the
  // source's; it is set after the rename so that it lands on the final name.
  const timespec dates[2] = {{0, UTIME_OMIT},
                             {sourceStatus.stx_mtime.tv_sec, static_cast<long>(sourceStatus.stx_mtime.tv_nsec)}};
  Check(utimensat(AT_FDCWD, path.c_str(), dates, AT_SYMLINK_NOFOLLOW) == 0, "utimensat", path);
}

void Copy(const std::string& from, const std::string& to) {
  const int source = open(from.c_str(), O_RDONLY | O_CLOEXEC);
  Check(source >= 0, "open", from);
  const int target = open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  Check(target >= 0, "open", to);
  // Copies up to 1 GiB per call until a call returns 0 at the end of the source, or a negative
  // value.
  while (copy_file_range(source, nullptr, target, nullptr, 1 << 30, 0) > 0) {
  }
  close(source);
  close(target);
}

void WalkFolder(Walk walk, const std::string& folder, const std::string& mirror, const Kinds& kinds) {
  // mkdir fails when the folder already exists, so the first pass throws unless the output folder
  // is new.
  if (walk == Walk::Duplicate) Check(mkdir(mirror.c_str(), 0777) == 0, "mkdir", mirror);
  DIR* listing = opendir(folder.c_str());
  Check(listing != nullptr, "opendir", folder);
  while (const dirent* entry = readdir(listing)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    const std::string path = folder + "/" + name;
    const struct statx status = LookAt(path);
    if (S_ISDIR(status.stx_mode)) {
      WalkFolder(walk, path, mirror + "/" + name, kinds);
    } else if (S_ISREG(status.stx_mode) && !HasExtension(name, kinds.images)) {
      const bool text = HasExtension(name, kinds.texts);
      if (walk == Walk::Handle && text) WriteBeside(mirror, name, Read(path), status);
      if (walk == Walk::Duplicate && !text) Copy(path, mirror + "/" + name);
    }
  }
  closedir(listing);
}

}  // namespace

double BareFileCalls(const std::filesystem::path& webFolder, const std::filesystem::path& output, Extensions texts,
                     Extensions images) {
  const Kinds kinds{texts, images};
  const auto start = std::chrono::steady_clock::now();
  // The measured time includes the syncfs below, so data still waiting to be written to the
  // output's file system counts too.
  for (const Walk walk : {Walk::Duplicate, Walk::Count, Walk::Handle})
    WalkFolder(walk, webFolder.string(), output.string(), kinds);
  const int outputFolder = open(output.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  Check(outputFolder >= 0 && syncfs(outputFolder) == 0, "syncfs", output.string());
  close(outputFolder);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace Bench
