// GlobalCoroutinePlayer: the app-wide host on which services without a scene object of their
// own start their routines; it has nothing of its own. The container makes one on a persistent
// object. Shown by ../bootstrap/tests/boot_strap_installer_test.cpp.
#pragma once

#include "engine/core/component.h"

namespace QuorSubmodules::QuorCommon::General {

class GlobalCoroutinePlayer final : public engine::Behaviour {};

}  // namespace QuorSubmodules::QuorCommon::General
