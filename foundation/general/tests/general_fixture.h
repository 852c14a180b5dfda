// A test world with the render, interface and foundation components and the tween system.
#pragma once

#include "engine/render/register_render.h"
#include "engine/testing/test_world.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/register_ui.h"
#include "foundation/register_foundation.h"

namespace general_test {

inline engine::testing::TestWorldOptions Options() {
  return {.registerTypes =
              [](engine::TypeRegistry& r) {
                engine::RegisterRenderComponents(r);
                engine::RegisterUiComponents(r);
                RegisterFoundationComponents(r);
              },
          .install = engine::InstallTweens};
}

}  // namespace general_test
