// A test world with the render and foundation components, audio on the null device and 2D
// physics.
#pragma once

#include "engine/audio/audio_system.h"
#include "engine/physics2d/physics2d_module.h"
#include "engine/render/register_render.h"
#include "engine/testing/test_world.h"
#include "foundation/register_foundation.h"

namespace blocks_test {

inline engine::testing::TestWorldOptions Options() {
  return {.registerTypes =
              [](engine::TypeRegistry& r) {
                engine::RegisterRenderComponents(r);
                RegisterFoundationComponents(r);
              },
          .install = [](engine::Context& c) {
            engine::InstallAudio(c, engine::AudioOutput::Null);
            engine::InstallPhysics2D(c);
          }};
}

}  // namespace blocks_test
