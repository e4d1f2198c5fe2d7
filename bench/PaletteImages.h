// Large palette images of the kinds a site theme ships (sprite sheets of
// flat shapes, dithered backgrounds, tiled textures), generated the same
// way on every run and stored as an image editor would export them: 8-bit
// palette samples, no filter, zlib's default level.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Bench {

struct PaletteImageClass {
  std::string name;
  std::vector<std::filesystem::path> files;
};

// Writes the images into `folder` (once per process) and answers them by
// class.
const std::vector<PaletteImageClass>& PaletteImageClasses(const std::filesystem::path& folder);

}  // namespace Bench
