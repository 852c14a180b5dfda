/*
 * Copies objects, components and templates with Instantiate and checks what the copies hold.
 * Originals come from scene JSON, a prefab file in a temporary content folder, or code. References
 * to something inside the copied tree must lead to its counterpart in the copy, while references
 * to anything outside stay. Hooks of a copy run after the optional callback has had its chance to
 * change it.
 */
#include "engine/core/instantiate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/find.h"
#include "engine/core/resources.h"
#include "engine/core/tests/sample_components.h"
#include "engine/math/tests/print.h"
#include "engine/testing/temp_dir.h"
#include "engine/testing/test_world.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// Notes in Awake what its field held by then.
class Waker : public Behaviour {
 public:
  std::string tag = "original";
  // This is not among the registered fields, so the tests set it by hand, on originals and copies
  // alike.
  std::vector<std::string>* seen = nullptr;

 protected:
  void Awake() override {
    // On an active object Awake runs inside AddComponent, before a test can set the pointer, so it
    // may still be null here.
    if (seen) seen->push_back(gameObject().name() + " awoke with " + tag);
  }
};

// The registered names are what the JSON uses for types and fields, and registration is also what
// lets Instantiate copy a component.
void RegisterTypes(TypeRegistry& r) {
  RegisterSampleComponents(r);
  r.Add<Waker>("Waker").Field("tag", &Waker::tag);
}

class Instantiating : public ::testing::Test {
 protected:
  Instantiating() {
    // The files are written after the world has been constructed, so they need only exist by the
    // time a test loads them.
    content.Write("Resources/Notes/hello.txt", "hello");
    content.Write("Resources/Enemies/Bat.prefab.json", R"({"id": 1, "name": "Bat", "layer": 3,
      "components": [{"type": "Probe", "fields": {"count": 3, "other": 2}}], "children": [{"id": 2, "name": "Wing"}]})");
  }

  // This must be declared before the world, which takes its path during construction. Destruction
  // runs in reverse, so the world goes before the folder.
  TempDir content;
  TestWorld world{{.contentRoot = content.path(), .registerTypes = RegisterTypes}};
};

TEST_F(Instantiating, CopiesEveryFieldAndLeadsReferencesInsideTheCopyToTheCopies) {
  // Numbers in reference fields are object ids from this same document: 1 is Root, 2 is Child and
  // 9 is Outside. Root and Child get copied, Outside does not, so both kinds of reference appear
  // in single fields, lists, nested values and event targets.
  BuildResult result = world.LoadSceneJson(R"({"objects": [
    {"id": 9, "name": "Outside", "components": [{"type": "Probe"}]},
    {"id": 1, "name": "Root", "tag": "Enemy", "layer": 4, "transform": {"position": [1, 2, 0]},
     "components": [{"type": "Probe", "fields": {
       "count": 7, "label": "root", "mood": "Angry", "numbers": [1, 2], "tint": [1, 0, 0], "text": "Notes/hello",
       "other": 2, "peer": 2, "anchor": 1, "links": [1, 2, 9], "loot": {"item": "key", "owner": 2},
       "loots": [{"item": "coin", "owner": 9}],
       "onFire": [{"target": 2, "type": "Probe", "call": "Ping"}, {"target": 9, "type": "Probe", "call": "Ping"}],
       "onCount": [{"target": 2, "type": "Probe", "call": "Point", "arg": 1}]}}],
     "children": [{"id": 2, "name": "Child", "active": false,
       "components": [{"type": "Probe", "enabled": false, "fields": {"peer": 1}}]}]}]})");
  ASSERT_TRUE(result.errors.empty()) << ::testing::PrintToString(result.errors);
  GameObject* original = Find("Root");
  GameObject* outside = Find("Outside");
  auto* from = original->GetComponent<Probe>();
  // If this listener were copied, invoking the copy's event below would fail the test.
  from->onFire.AddListener([] { FAIL() << "code listeners are not copied"; });

  GameObject* copy = Instantiate(*original);

  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Root(Clone)");
  EXPECT_EQ(copy->tag(), "Enemy");
  EXPECT_EQ(copy->layer(), 4);
  EXPECT_EQ(copy->transform().position(), Vector3(1, 2, 0));
  ASSERT_EQ(copy->children().size(), 1u);
  GameObject* child = copy->children()[0];
  EXPECT_EQ(child->name(), "Child");
  EXPECT_FALSE(child->activeSelf()) << "active flags are kept";
  auto* to = copy->GetComponent<Probe>();
  auto* childProbe = child->GetComponent<Probe>();
  EXPECT_FALSE(childProbe->enabled()) << "enabled flags are kept";
  EXPECT_EQ(to->count, 7);
  EXPECT_EQ(to->label, "root");
  EXPECT_EQ(to->mood, Mood::Angry);
  EXPECT_EQ(to->numbers, from->numbers);
  EXPECT_EQ(to->tint, Color(1, 0, 0, 1));
  EXPECT_EQ(to->text, from->text) << "assets are shared";
  EXPECT_EQ(to->other.get(), child);
  EXPECT_EQ(to->peer.get(), childProbe);
  EXPECT_EQ(to->anchor.get(), &copy->transform());
  // The ids [1, 2, 9] show the rule in one list: the first two become the copied root and child,
  // and the third is still the original outside object.
  EXPECT_EQ(to->links, (std::vector<Ref<GameObject>>{copy, child, outside}));
  EXPECT_EQ(to->loot.owner.get(), child);
  EXPECT_EQ(to->loots[0].owner.get(), outside) << "references outside the copied tree stay";
  EXPECT_EQ(childProbe->peer.get(), to);
  EXPECT_EQ(to->onFire.GetPersistentEventCount(), 2);

  to->onFire.Invoke();
  to->onCount.Invoke(0);
  // Point receives its stored argument, id 1, which now leads to the copied root; the 0 passed to
  // Invoke is not used. The calls arrive although this probe is disabled and its object inactive.
  EXPECT_THAT(childProbe->calls, ElementsAre("Ping", "Point Root(Clone)"));
  EXPECT_THAT(outside->GetComponent<Probe>()->calls, ElementsAre("Ping"));
  // The original child heard nothing, so the copied events no longer target it.
  EXPECT_TRUE(original->children()[0]->GetComponent<Probe>()->calls.empty());
}

TEST_F(Instantiating, BeforeAwakeSeesTheFinishedCopyThenItsHooksRunDepthFirst) {
  std::vector<std::string> seen;
  GameObject* original = world.CreateObject("Orig");
  original->AddComponent<Waker>()->seen = &seen;
  GameObject* inner = world.CreateObject("Inner", original);
  inner->AddComponent<Waker>()->seen = &seen;
  seen.clear();
  // The callback gets the complete but still inactive copy, so values set here are in place when
  // Awake runs.
  GameObject* copy = Instantiate(*original, nullptr, [&](GameObject& c) {
    EXPECT_TRUE(seen.empty()) << "no hook ran yet";
    EXPECT_FALSE(c.activeInHierarchy());
    // The argument true includes inactive objects, which is needed because the whole copy is
    // inactive at this point.
    for (Waker* w : c.GetComponentsInChildren<Waker>(true)) {
      w->seen = &seen;
      w->tag = "injected";
    }
  });
  // The root wakes before its child, and only the root's name gains the suffix.
  EXPECT_THAT(seen, ElementsAre("Orig(Clone) awoke with injected", "Inner awoke with injected"));
  EXPECT_TRUE(copy->activeInHierarchy());
  EXPECT_EQ(copy->scene(), original->scene());
}

TEST_F(Instantiating, UnderAParentKeepsTheLocalValues) {
  GameObject* parent = world.CreateObject("Parent");
  parent->transform().SetLocalPosition({10, 0, 0});
  GameObject* original = world.CreateObject("Orig");
  original->transform().SetLocalPosition({1, 0, 0});
  GameObject* copy = Instantiate(*original, &parent->transform());
  EXPECT_EQ(copy->parent(), parent);
  EXPECT_EQ(copy->transform().localPosition(), Vector3(1, 0, 0));
  // The local x of 1 is kept under a parent at x 10, which gives a world x of 11.
  EXPECT_EQ(copy->transform().position(), Vector3(11, 0, 0));
}

TEST_F(Instantiating, TemplatesAreBuiltFromTheirDataAndNeverLiveThemselves) {
  auto bat = Resources::Load<Template>("Enemies/Bat");
  ASSERT_NE(bat, nullptr);
  ASSERT_NE(bat->root(), nullptr);
  EXPECT_FALSE(bat->root()->activeInHierarchy());
  // The search includes inactive objects, so zero means that the template's probe is not found at
  // all, not just that it is switched off.
  EXPECT_EQ(FindObjectsOfType<Probe>(true).size(), 0u) << "a template is not part of any scene";

  GameObject* first = Instantiate(*bat);
  GameObject* second = Instantiate(*bat);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name(), "Bat(Clone)");
  EXPECT_EQ(first->layer(), 3);
  EXPECT_TRUE(first->activeInHierarchy());
  EXPECT_EQ(first->GetComponent<Probe>()->count, 3);
  // In the prefab this field names id 2, the wing. Each copy must point to its own wing, not to
  // the template's or the other copy's.
  EXPECT_EQ(first->GetComponent<Probe>()->other.get(), first->children()[0]);
  EXPECT_EQ(second->GetComponent<Probe>()->other.get(), second->children()[0]);
  EXPECT_EQ(FindObjectsOfType<Probe>().size(), 2u);
  EXPECT_EQ(Resources::Load<Template>("Enemies/Bat"), bat) << "loaded once";
}

TEST_F(Instantiating, AComponentGivesTheMatchingComponentOfTheCopy) {
  GameObject* original = world.CreateObject("Orig");
  original->AddComponent<Probe>()->label = "first";
  Probe* second = original->AddComponent<Probe>();
  second->label = "second";
  // The whole object is copied, and the component at the matching place is returned. Both probes
  // have the same type, so the label is what shows that the right one came back.
  Probe* copy = Instantiate(*second);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->label, "second");
  EXPECT_NE(copy, second);
}

class Unregistered : public Behaviour {};

TEST_F(Instantiating, UnregisteredComponentsAreReportedAndADeadOriginalIsRefused) {
  GameObject* original = world.CreateObject("Orig");
  original->AddComponent<Unregistered>();
  original->AddComponent<Probe>();
  GameObject* copy = Instantiate(*original);
  // One component that cannot be copied does not stop the rest: the probe beside it still arrives.
  EXPECT_EQ(copy->GetComponent<Unregistered>(), nullptr);
  EXPECT_NE(copy->GetComponent<Probe>(), nullptr);
  EXPECT_EQ(world.log().Errors(), (std::vector<std::string>{"SCENE: Instantiate: component testing::(anonymous "
                                                            "namespace)::Unregistered of 'Orig' is not registered; "
                                                            "it is not copied"}));
  world.log().Clear();
  DestroyImmediate(original);  // its memory stays until the frame end
  // The dereference is valid because the memory is still held, but the object counts as destroyed,
  // so the call returns null and logs one assert.
  EXPECT_EQ(Instantiate(*original), nullptr);
  EXPECT_EQ(world.log().Texts(LogType::Assert).size(), 1u);
}

}  // namespace
}  // namespace engine::testing
