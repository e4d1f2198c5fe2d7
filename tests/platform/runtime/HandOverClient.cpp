// A later launch, for the tests: claims the instance named by its first two
// arguments, handing over the rest as documents. Exits 0 when they were
// taken, 2 when nobody answered, 3 when it found no program running. With
// "--hold" first, a launch that finds none stays as the running program.
#include "platform/runtime/SingleInstance.h"

#include <QCoreApplication>

#include <chrono>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const bool hold = argc > 1 && std::string(argv[1]) == "--hold";
  if (hold) {
    --argc;
    ++argv;
  }
  if (argc < 3) return 64;
  Platform::SingleInstance instance(argv[1], argv[2]);
  const std::vector<std::string> documents(argv + 3, argv + argc);
  switch (instance.ClaimOrHandOver(documents, std::chrono::seconds(5))) {
    case Platform::SingleInstance::Claim::HandedOver:
      return 0;
    case Platform::SingleInstance::Claim::NoAnswer:
      return 2;
    case Platform::SingleInstance::Claim::First:
      return hold ? QCoreApplication::exec() : 3;
  }
  return 1;
}
