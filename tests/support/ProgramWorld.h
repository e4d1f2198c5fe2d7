// For tests that drive the program's windows: a temporary home (its XDG
// config and data folders inside it), scripted message and file dialogs, a
// preferences store and a place for the application object, all gone with
// the object. Header only: the tests that include it link the program's
// libraries.
#pragma once

#include "TemporaryTree.h"
#include "core/PrefFileItem.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/ScopedDialogResponder.h"
#include "platform/ui/FileDialogs.h"

#include <memory>

namespace TestSupport {

struct ProgramWorld {
  TemporaryTree tree;
  ScopedEnvironment home{"HOME", tree.PathOf("home")};
  ScopedEnvironment config{"XDG_CONFIG_HOME", tree.PathOf("home/config")};
  ScopedEnvironment data{"XDG_DATA_HOME", tree.PathOf("home/data")};
  Platform::ScopedDialogResponder dialogs;
  Platform::ScopedFileDialogResponder fileDialogs;
  PrefFileItem store;
  std::unique_ptr<Platform::Application> application;
};

}  // namespace TestSupport
