// A test world for the view tools: render, animation and the foundation's types, plus
// ItemProbe, a ViewItemBehaviour that records its reset, show and hide calls.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/animation_system.h"
#include "engine/anim/register_anim.h"
#include "engine/render/register_render.h"
#include "engine/testing/test_world.h"
#include "foundation/register_foundation.h"
#include "foundation/views/view_controller.h"

namespace views_test {

class ItemProbe : public ViewItemBehaviour {
 public:
  static inline std::vector<std::string> calls;
  void OnReset() override { calls.push_back("reset " + gameObject().name()); }
  void OnShow() override { calls.push_back("show " + gameObject().name()); }
  void OnHide() override { calls.push_back("hide " + gameObject().name()); }
};

inline engine::testing::TestWorldOptions Options() {
  ItemProbe::calls.clear();
  return {.registerTypes =
              [](engine::TypeRegistry& r) {
                engine::RegisterRenderComponents(r);
                engine::RegisterAnimationComponents(r);
                RegisterFoundationComponents(r);
                r.Add<ItemProbe>("ItemProbe");
              },
          .install = [](engine::Context& c) {
            engine::InstallAnimation(c);
            RegisterFoundationStateBehaviours(engine::Current<engine::StateMachineBehaviourRegistry>());
          }};
}

}  // namespace views_test
