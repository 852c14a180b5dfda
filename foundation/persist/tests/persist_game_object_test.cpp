/*
 * Checks the life of a persistent key: registration at creation, survival across scene loads,
 * removal of later copies, renaming, and takeover after destruction. Objects come either from JSON
 * scenes or from code that holds them inactive until they are set up. The InitHandler components
 * write to a shared journal, which shows who was told and whether that happened before their own
 * creation hooks.
 */
#include "foundation/persist/persist_game_object.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/testing/test_world.h"
#include "foundation/persist/tests/persist_fixture.h"

namespace persist_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// An interface root named "UI" with an empty key and a handler on its inactive child.
std::string UiScene(const std::string& label) {
  // The raw string is closed and reopened around the label so that it lands inside the JSON. With
  // no "_key" field, the object registers under its name "UI"; the inactive Canvas holds back the
  // handler's own Awake.
  return R"({"objects": [{"id": 1, "name": "UI", "components": [{"type": "PersistGameObject"}],
    "children": [{"id": 2, "name": "Canvas", "active": false,
      "components": [{"type": "InitHandler", "fields": {"label": ")" +
         label + R"("}}]}]}]})";
}

class Persist : public ::testing::Test {
 protected:
  Persist() { journal.clear(); }

  // An object whose key is set before its creation hook runs.
  PersistGameObject* CreateKeyed(const std::string& name, const std::string& key) {
    engine::GameObject* o = world.CreateObject(name);
    // The component is added while the object is inactive, so Awake waits for SetActive(true). On
    // an active object it would run before SetKey and register the object's name instead.
    o->SetActive(false);
    auto* persist = o->AddComponent<PersistGameObject>();
    persist->SetKey(key);
    o->SetActive(true);
    return persist;
  }

  engine::testing::TestWorld world{{.registerTypes = RegisterTypes}};
};

TEST_F(Persist, FirstObjectOfAKeySurvivesLoadsAndLaterCopiesDestroyThemselvesUntold) {
  ASSERT_THAT(world.LoadSceneJson(UiScene("first"), "Scene1").errors, IsEmpty());
  engine::GameObject* ui = PersistGameObject::GetGm("UI");
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(ui->name(), "UI");
  EXPECT_THAT(journal, ElementsAre("first.OnPersistInit UI")) << "told before its own creation hook";
  // A Ref reads as empty once its object is destroyed, which a raw pointer cannot show, so it can
  // prove survival after the second load.
  engine::Ref<engine::GameObject> first(ui);

  ASSERT_THAT(world.LoadSceneJson(UiScene("second"), "Scene2").errors, IsEmpty());
  // The copy asks for its own destruction inside Awake; the step lets that take effect before the
  // objects are counted.
  world.Step();
  EXPECT_TRUE(first) << "kept across the load";
  EXPECT_EQ(PersistGameObject::GetGm("UI"), first.get());
  EXPECT_THAT(world.log().Texts(), IsEmpty()) << "a copy goes silently";
  EXPECT_EQ(engine::FindObjectsOfType<PersistGameObject>(true).size(), 1u);
  EXPECT_EQ(engine::FindObjectsOfType<InitHandler>(true).size(), 1u) << "the copy went with its children";

  // Activating the canvas finally runs the handler's own hooks. OnPersistInit is not repeated,
  // since it was sent when the root was created.
  ui->transform().Find("Canvas")->gameObject().SetActive(true);
  EXPECT_THAT(journal, ElementsAre("first.OnPersistInit UI", "first.Awake", "first.OnEnable"));
}

TEST_F(Persist, KeyIsTheFieldOrTheNameAtCreationAndStaysOnRename) {
  // The object is named "B" but keyed "A", so the field wins over the name and the key "B" stays
  // free for the next object.
  PersistGameObject* a = CreateKeyed("B", "A");
  EXPECT_EQ(PersistGameObject::Get("A"), a);
  EXPECT_EQ(PersistGameObject::Get("B"), nullptr);
  PersistGameObject* b = CreateKeyed("B", "");
  EXPECT_EQ(PersistGameObject::Get("B"), b);
  // Awake has already stored "B" in `_key` through key(), so the new name reaches neither the
  // component nor the map.
  b->gameObject().SetName("Renamed");
  EXPECT_EQ(b->key(), "B");
  EXPECT_EQ(PersistGameObject::Get("Renamed"), nullptr);
  b->Test();
  EXPECT_THAT(world.log().Texts(), ElementsAre("key B"));
  EXPECT_EQ(PersistGameObject::Get("Never"), nullptr);
  EXPECT_EQ(PersistGameObject::GetGm("Never"), nullptr);
}

TEST_F(Persist, KeyFromSceneData) {
  ASSERT_THAT(world.LoadSceneJson(R"({"objects": [{"id": 1, "name": "Root",
      "components": [{"type": "PersistGameObject", "fields": {"_key": "Shared"}}]}]})")
                  .errors,
              IsEmpty());
  ASSERT_NE(PersistGameObject::GetGm("Shared"), nullptr);
  EXPECT_EQ(PersistGameObject::GetGm("Shared")->name(), "Root");
  // Being in the persistent scene shows that the object really left the loaded one, beyond merely
  // being registered.
  EXPECT_EQ(PersistGameObject::GetGm("Shared")->scene().handle(), world.world().persistentSceneHandle());
}

TEST_F(Persist, KeyOfADestroyedObjectIsTakenOverByTheNextOne) {
  PersistGameObject* first = CreateKeyed("UI", "UI");
  engine::Destroy(&first->gameObject());
  world.Step();
  // The map still has an entry for "UI", but its reference is dead. Get turns that into null, and
  // GetGm checks for null before asking for the object.
  EXPECT_EQ(PersistGameObject::GetGm("UI"), nullptr);
  EXPECT_EQ(PersistGameObject::Get("UI"), nullptr);

  ASSERT_THAT(world.LoadSceneJson(UiScene("again")).errors, IsEmpty());
  world.Step();
  ASSERT_NE(PersistGameObject::GetGm("UI"), nullptr);
  // The first object had no handler, so the single line comes from the newcomer, which therefore
  // registered and did not treat itself as a copy.
  EXPECT_THAT(journal, ElementsAre("again.OnPersistInit UI"));
}

TEST_F(Persist, HandlersAreToldInHierarchyOrderAndAFailingOneDoesNotStopTheOthers) {
  engine::GameObject* root = world.CreateObject("Root");
  // The root stays inactive until the hierarchy is complete. Otherwise PersistGameObject would
  // wake as soon as it was added and find no handlers to tell.
  root->SetActive(false);
  root->AddComponent<PersistGameObject>();
  auto* own = root->AddComponent<InitHandler>();
  own->label = "own";
  own->fail = true;
  engine::GameObject* child = world.CreateObject("Child", root);
  world.CreateObject("Grandchild", child)->AddComponent<InitHandler>()->label = "grandchild";
  world.CreateObject("Sibling", root)->AddComponent<InitHandler>()->label = "sibling";
  root->SetActive(true);
  // The order is depth first: root, Child's Grandchild, then Sibling. The persist component was
  // added first and tells every handler before their Awake calls. "own" appears although it fails,
  // because it writes its line before throwing.
  EXPECT_THAT(journal, ElementsAre("own.OnPersistInit Root", "grandchild.OnPersistInit Root",
                                   "sibling.OnPersistInit Root", "own.Awake", "own.OnEnable", "grandchild.Awake",
                                   "grandchild.OnEnable", "sibling.Awake", "sibling.OnEnable"));
  EXPECT_THAT(world.log().Texts(engine::LogType::Exception), ElementsAre("handler broke"));
}

}  // namespace
}  // namespace persist_test
