// CheatService: the developer-tools service component of its object template, bound as itself
// and made when the container is built; nothing calls it. It carries no tool yet.
// Shown by ../bootstrap/tests/boot_strap_installer_test.cpp.
#pragma once

#include "engine/core/component.h"

namespace Quor_common::Cheats {

class CheatService final : public engine::Behaviour {};

}  // namespace Quor_common::Cheats
