/*
 * Plays a two-state controller loaded from JSON and checks which component receives the enter and
 * exit messages, and with what values. The receivers write into one shared list, so the tests see
 * both order and content. Objects stay inactive until fully set up, because the behaviour settles
 * its target on the first send.
 */
#include "foundation/views/anim_confirmation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/animator_controller_load.h"
#include "engine/core/current.h"
#include "engine/core/resources.h"
#include "foundation/views/tests/views_fixture.h"

namespace {

using ::testing::ElementsAre;

// Records each message as label:evName:argI:layer, for example "last:opened:7:0". The seen pointer
// must be set before the first message arrives.
class Confirmable : public engine::Behaviour, public IAnimConfirmable {
 public:
  std::vector<std::string>* seen = nullptr;
  std::string label;
  void AnimConfirm(AnimConfirmation::SendMessInfo info) override {
    seen->push_back(label + ":" + info.evName + ":" + std::to_string(info.argI) + ":" + std::to_string(info.layer));
  }
};

// State A (relay: enter "opened" 7, exit "closing") goes to B when "Go" is set.
constexpr const char* kController = R"({"parameters": [{"name": "Go", "type": "Bool"}],
  "layers": [{"states": [
    {"name": "A", "behaviours": [{"type": "AnimConfirmation", "fields": {
      "onEnter": {"evName": "opened", "argI": 7}, "onExit": {"evName": "closing"}}}]},
    {"name": "B", "behaviours": [{"type": "AnimConfirmation", "fields": {"onEnter": {"evName": ""}}}]}],
  "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "Go", "mode": "If"}]}]}]})";

class AnimConfirmationTest : public ::testing::Test {
 protected:
  engine::Animator* MakeAnimator(engine::GameObject& o) {
    // Switched off so that the animator can't enter state A before the test has added its
    // receivers; each test activates the object itself.
    o.SetActive(false);
    auto* animator = o.AddComponent<engine::Animator>();
    animator->runtimeAnimatorController = engine::AnimatorControllerFromJson(
        nlohmann::json::parse(kController), "Anim/relay", engine::Current<engine::StateMachineBehaviourRegistry>(),
        &engine::Current<engine::ResourceCache>());
    return animator;
  }
  Confirmable* AddReceiver(engine::GameObject& o, const std::string& label) {
    auto* c = o.AddComponent<Confirmable>();
    c->seen = &seen;
    c->label = label;
    return c;
  }

  engine::testing::TestWorld world{views_test::Options()};
  std::vector<std::string> seen;
};

TEST_F(AnimConfirmationTest, TheLastConfirmableOfTheAnimatedObjectHearsEnterAndExit) {
  auto* o = world.CreateObject("Chest");
  engine::Animator* animator = MakeAnimator(*o);
  AddReceiver(*o, "first");
  AddReceiver(*o, "last");
  o->SetActive(true);
  // Enters state A, which sends "opened" with 7.
  world.Step();
  // Lets the transition to B fire, so A sends its exit message. That one sets only evName, so argI
  // shows its default 0.
  animator->SetBool("Go", true);
  world.StepFrames(2);
  EXPECT_THAT(seen, ElementsAre("last:opened:7:0", "last:closing:0:0")) << "B's empty name sends nothing";
}

TEST_F(AnimConfirmationTest, ATransferToSendsElsewhereAndNoReceiverIsLogged) {
  auto* o = world.CreateObject("Chest");
  auto* other = world.CreateObject("Lid");
  engine::Animator* animator = MakeAnimator(*o);
  // Added before activation, since a TransferTo that comes after the first send would be ignored.
  o->AddComponent<TransferTo>()->transferTo = other;
  AddReceiver(*other, "lid");
  o->SetActive(true);
  world.Step();
  EXPECT_THAT(seen, ElementsAre("lid:opened:7:0"));
  // Has an animator but no confirmable component, so entering A finds nobody to tell and logs a
  // message instead.
  auto* bare = world.CreateObject("Bare");
  MakeAnimator(*bare);
  bare->SetActive(true);
  world.Step();
  EXPECT_THAT(world.log().Texts(), ::testing::Contains("TargetComp is null"));
  (void)animator;
}

}  // namespace
