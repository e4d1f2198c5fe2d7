// The number of types a resource fork's map lists, and forks that hold
// none because they are empty or their map does not fit.
#include "ResourceForks.h"
#include "platform/system/ResourceMap.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ResourceMap, CountsTheTypesOfWellFormedMapsOnly) {
  const std::string oneType = TestSupport::ResourceForkWithTypes(1);
  std::string mapBeyondTheFork = oneType;
  mapBeyondTheFork[15] = '\x7F';  // the map's length
  std::string typeListBeyondTheMap = TestSupport::ResourceForkWithTypes(2);
  typeListBeyondTheMap[16 + 28 + 1] = '\x40';  // 65 types in a map made for 2
  struct Case {
    const char* name;
    std::string fork;
    int types;
  };
  const Case cases[] = {
      {"empty", "", 0},
      {"a header only", oneType.substr(0, 16), 0},
      {"one type", oneType, 1},
      {"three types", TestSupport::ResourceForkWithTypes(3), 3},
      {"no types", TestSupport::ResourceForkWithTypes(0), 0},
      {"map beyond the fork", mapBeyondTheFork, 0},
      {"type list beyond the map", typeListBeyondTheMap, 0},
      {"cut short", oneType.substr(0, oneType.size() - 1), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Platform::CountResourceTypes(c.fork), c.types) << c.name;
}

}  // namespace
