// SceneSerivce (so spelt): the framework's scene service component of its object template,
// bound as itself and made when the container is built. It loads no scene yet.
// Shown by ../bootstrap/tests/boot_strap_installer_test.cpp.
#pragma once

#include "engine/core/component.h"

namespace Quor_common::Scenes {

class SceneSerivce final : public engine::Behaviour {};

}  // namespace Quor_common::Scenes
