// A test world for the motion blocks: render, input, null audio and the foundation's types, plus
// Recorder, whose Take(vector) records what scene-bound event fields pass it.
#pragma once

#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/input/input_module.h"
#include "engine/input/register_input.h"
#include "engine/math/vector2.h"
#include "engine/render/register_render.h"
#include "engine/render/render.h"
#include "engine/render/render_backend.h"
#include "engine/testing/test_world.h"
#include "foundation/register_foundation.h"

namespace motion_test {

class Recorder : public engine::Behaviour {
 public:
  static inline std::vector<engine::Vector2> taken;
  void Take(engine::Vector2 v) { taken.push_back(v); }
};

inline engine::testing::TestWorldOptions Options() {
  Recorder::taken.clear();
  return {.registerTypes =
              [](engine::TypeRegistry& r) {
                engine::RegisterRenderComponents(r);
                engine::RegisterInputComponents(r);
                RegisterFoundationComponents(r);
                r.Add<Recorder>("Recorder").Operation("Take", &Recorder::Take);
              },
          .install = [](engine::Context& c) {
            engine::InstallAudio(c, engine::AudioOutput::Null);
            engine::InstallRender(c);
            engine::InstallInput(c);
          }};
}

}  // namespace motion_test
