// Test helpers of the hints: a quest world with the active scene "Hall", hints made in code, and
// the persistent interface with the hint button (animated by a small controller) and the dialog.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animation_system.h"
#include "engine/anim/animator.h"
#include "engine/anim/register_anim.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/locale/localized_text.h"
#include "engine/locale/register_locale.h"
#include "engine/ui/register_ui.h"
#include "engine/ui/text.h"
#include "quest/hints/hint.h"
#include "quest/hints/hint_ui.h"
#include "quest/hints/hint_video_ask_ui.h"
#include "quest/tests/quest_test_world.h"

namespace hints_test {

// Gives the hint tests their world and their hints, and on top of that an optional interface with
// an animated hint button and a dialog. Tests on the base fixture call MakeHint and read `given`,
// which each hint made that way appends its id to. Tests on the interface fixture get a world that
// also knows animation, UI and locale components, and call BuildUi before they touch the button or
// the dialog. BuildUi loads the scene text, then attaches the controller made in code, whose
// counter is reset for each test.
class HintsTest : public ::testing::Test {
 protected:
  explicit HintsTest(engine::testing::TestWorldOptions options = quest_test::Options()) : world(std::move(options)) {
    world.LoadSceneJson(R"({"objects": []})", "Hall");
  }

  // An enabled hint on its own object (registered at once); its event counts into `given`.
  Hint* MakeHint(std::string id, int priority, AskType askType = AskType::HintSome, int price = 1) {
    auto* hint = world.CreateObject(id)->AddComponent<Hint>();
    // AddComponent gives an enabled hint with default fields, so it is switched off while the
    // fields are filled; switching it on again registers it with its final id and priority.
    hint->SetEnabled(false);
    // The move must come after CreateObject, which has already used the id as the object's name;
    // name and id are therefore equal unless a test renames the object.
    hint->id = std::move(id);
    hint->priority = priority;
    hint->askType = askType;
    hint->price = price;
    // The id is read when the event fires, so a later change of hint->id shows up in the list.
    hint->callForShow.AddListener([this, hint] { given.push_back(hint->id); });
    hint->SetEnabled(true);
    return hint;
  }

  // Declared before the world, so it is destroyed after it and outlives the hints whose listeners
  // write to it.
  std::vector<std::string> given;  // ids of the hints given, in order
  quest_test::QuestWorld world;
};

}  // namespace hints_test

namespace hints_test {

// Counts the entries into the state it is attached to.
struct EnterCounter : engine::StateMachineBehaviour {
  // Static, so a test can read the count without finding the instance that the animator runs.
  static inline int entered = 0;
  void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) override { ++entered; }
};

// The button's controller: "IsShowned" moves between Hidden and Shown; "reshow" passes through
// Reshow (counted) back to Shown.
inline std::shared_ptr<engine::AnimatorController> ButtonController() {
  using engine::AnimatorControllerParameterType;
  // Conditions name parameters by position: 0 is "IsShowned", 1 is "reshow". Changing this order
  // would swap what the transitions below react to.
  std::vector<engine::AnimatorParameter> parameters(2);
  parameters[0].name = "IsShowned";
  parameters[0].type = AnimatorControllerParameterType::Bool;
  parameters[1].name = "reshow";
  parameters[1].type = AnimatorControllerParameterType::Trigger;
  auto counter = std::make_shared<engine::StateMachineBehaviourType>();
  counter->name = "EnterCounter";
  counter->create = [] { return std::make_unique<EnterCounter>(); };
  engine::AnimatorLayerData layer;
  // Transitions name states by position too: Hidden is 0, Shown is 1, Reshow is 2.
  layer.states.push_back({.name = "Hidden"});
  layer.states.push_back({.name = "Shown"});
  layer.states.push_back({.name = "Reshow", .behaviours = {{counter, counter->create()}}});
  using Mode = engine::AnimatorConditionMode;
  // From -1 means from any state. Allowing a transition to itself lets a second "reshow" enter
  // Reshow again while it is still current, so that it is counted too.
  layer.transitions.push_back({.from = -1, .to = 2, .conditions = {{1, Mode::If, 0}}, .canTransitionToSelf = true});
  layer.transitions.push_back({.from = 0, .to = 1, .conditions = {{0, Mode::If, 0}}});
  layer.transitions.push_back({.from = 1, .to = 0, .conditions = {{0, Mode::IfNot, 0}}});
  // No condition, so Reshow does not wait for a parameter. If "IsShowned" is false, the path goes
  // on from Shown to Hidden by the transition above.
  layer.transitions.push_back({.from = 2, .to = 1});
  return std::make_shared<engine::AnimatorController>(parameters, std::vector{layer});
}

inline engine::testing::TestWorldOptions AnimatedOptions() {
  engine::testing::TestWorldOptions options = quest_test::Options([](engine::TypeRegistry& registry) {
    engine::RegisterAnimationComponents(registry);
    engine::RegisterUiComponents(registry);
    engine::RegisterLocaleComponents(registry);
  });
  // The capture copies the earlier install step before the assignment replaces it. The new step
  // runs that one first and then adds animation; dropping the call would lose the base set-up.
  options.install = [audio = options.install](engine::Context& context) {
    audio(context);
    engine::InstallAnimation(context);
  };
  return options;
}

// The persistent interface with the hint button and the hint dialog, as a scene would hold them.
inline constexpr const char* kUiScene = R"({"objects": [
  {"id": 1, "name": "UI", "components": [{"type": "PersistGameObject"}], "children": [
    {"id": 2, "name": "Canvas", "children": [
      {"id": 3, "name": "HintButton", "components": [{"type": "Animator"}, {"type": "HintUi"}]},
      {"id": 10, "name": "Dialog", "components": [{"type": "HintVideoAskUi", "fields": {
        "textViewsList": [{"viewType": "HintSome", "gm": 11}, {"viewType": "GetCoins", "gm": 12},
                          {"viewType": "BuyHint", "gm": 13}, {"viewType": "NotEnoughCoins", "gm": 14},
                          {"viewType": "SolveMinigameFree", "gm": 15}],
        "coinsCounters": [20], "priceCounters": [21], "coinsCountersLPM": [22], "priceCountersLPM": [23]}}],
       "children": [
        {"id": 11, "name": "HintSome", "active": false}, {"id": 12, "name": "GetCoins", "active": false},
        {"id": 13, "name": "BuyHint", "active": false}, {"id": 14, "name": "NotEnoughCoins", "active": false},
        {"id": 15, "name": "SolveMinigameFree", "active": false},
        {"id": 20, "name": "Coins", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
        {"id": 21, "name": "Price", "components": [{"type": "RectTransform"}, {"type": "Text", "fields": {"text": "-"}}]},
        {"id": 22, "name": "CoinsText", "components": [{"type": "RectTransform"}, {"type": "Text"},
                                                       {"type": "LocalizedText"}]},
        {"id": 23, "name": "PriceText", "components": [{"type": "RectTransform"}, {"type": "Text"},
                                                       {"type": "LocalizedText"}]}]}]}]}]})";

class HintsUiTest : public HintsTest {
 protected:
  // The counter is static and would otherwise carry entries over from an earlier test in the same
  // process.
  HintsUiTest() : HintsTest(AnimatedOptions()) { EnterCounter::entered = 0; }

  // Builds the interface (which registers both components) with the button's controller.
  void BuildUi() {
    engine::BuildResult built = world.LoadSceneJson(kUiScene, "Hall");
    // A failed ASSERT returns from BuildUi alone, not from the calling test, and on a first call
    // leaves the three pointers null.
    ASSERT_TRUE(built.errors.empty()) << built.errors.front();
    ui = built.roots.at(0);
    // Paths start below the root "UI", so the root's own name is not part of them; they must
    // follow the names in kUiScene.
    button = ui->transform().Find("Canvas/HintButton")->gameObject().GetComponent<HintUi>();
    // The scene text gives the Animator no controller, so this has to happen before a test reads
    // or drives its parameters.
    button->GetComponent<engine::Animator>()->runtimeAnimatorController = ButtonController();
    dialog = ui->transform().Find("Canvas/Dialog")->gameObject().GetComponent<HintVideoAskUi>();
  }
  // Takes the name of a direct child of the dialog, such as "BuyHint" or "Coins".
  engine::GameObject* View(const char* name) { return &dialog->transform().Find(name)->gameObject(); }
  // Only for children that carry a Text: "Coins", "Price", "CoinsText" and "PriceText".
  std::string Text(const char* name) { return View(name)->GetComponent<engine::Text>()->text; }
  // Reads the parameter, not the current state, so it tells what the button was asked to do even
  // before the animator has moved.
  bool Shown() { return button->GetComponent<engine::Animator>()->GetBool("IsShowned"); }

  // Filled by BuildUi and not owned here; the objects belong to the world.
  engine::GameObject* ui = nullptr;
  HintUi* button = nullptr;
  HintVideoAskUi* dialog = nullptr;
};

}  // namespace hints_test
