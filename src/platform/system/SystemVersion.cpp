/*
 * Keeps a test-injected version in one global that each ScopedSystemVersion swaps in and restores,
 * so scopes nest.
 */
#include "platform/system/SystemVersion.h"

#include <QString>
#include <QSysInfo>

#include <utility>

namespace Platform {
namespace {

std::optional<int> injectedVersion;

}  // namespace

// Empty unless a test scope is alive.
std::optional<int> SystemVersion() { return injectedVersion; }

std::string SystemName() { return "Linux - " + QSysInfo::buildCpuArchitecture().toStdString(); }

ScopedSystemVersion::ScopedSystemVersion(int version) : previous_(std::exchange(injectedVersion, version)) {}

ScopedSystemVersion::~ScopedSystemVersion() { injectedVersion = previous_; }

}  // namespace Platform
