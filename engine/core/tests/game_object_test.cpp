/*
 * Builds small object trees in a test world and checks what they report about activity, order,
 * parents, scenes and transforms. Objects come either from GameObject::Create, which picks the
 * scene itself, or from world.CreateObject, which also takes a parent. Where an operation is
 * refused, the test checks both that the tree is unchanged and that the world's log holds the
 * message.
 */
#include "engine/core/game_object.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/tests/print.h"
#include "engine/testing/test_world.h"

namespace engine::testing {
namespace {

class GameObjects : public ::testing::Test {
 protected:
  // gtest constructs the fixture anew for each test, so scenes, objects and captured log messages
  // do not carry over.
  TestWorld world;
};

TEST_F(GameObjects, NewObjectIsAnActiveRootOfTheActiveSceneWithItsTransformFirst) {
  GameObject* o = GameObject::Create("Door");
  EXPECT_EQ(o->name(), "Door");
  EXPECT_EQ(o->tag(), "Untagged");
  EXPECT_EQ(o->layer(), 0);
  EXPECT_TRUE(o->activeSelf());
  EXPECT_TRUE(o->activeInHierarchy());
  // This must stop the test on failure, because front() on an empty list is undefined.
  ASSERT_EQ(o->components().size(), 1u);
  EXPECT_EQ(o->components().front().get(), &o->transform());
  EXPECT_EQ(o->scene(), world.context().scenes().GetActiveScene());
  EXPECT_EQ(o->parent(), nullptr);
  EXPECT_EQ(GameObject::Create()->name(), "New Game Object");
}

TEST_F(GameObjects, WithoutALoadedSceneANewObjectGetsOneAndLivesThere) {
  for (int h : world.world().loadedScenes()) world.world().UnloadScene(h);
  GameObject* o = GameObject::Create("Orphan");
  EXPECT_TRUE(o->activeInHierarchy());
  EXPECT_TRUE(o->scene().isLoaded());
  EXPECT_EQ(o->scene(), world.context().scenes().GetActiveScene());
  // The root list must hold exactly this object, so the scene made on demand brings no others.
  EXPECT_EQ(o->scene().GetRootGameObjects(), (std::vector<GameObject*>{o}));
}

TEST_F(GameObjects, ActiveInHierarchyFollowsEveryAncestor) {
  GameObject* root = world.CreateObject("Root");
  GameObject* mid = world.CreateObject("Mid", root);
  GameObject* leaf = world.CreateObject("Leaf", mid);
  struct Case {
    bool root, mid, leaf;
  };
  // The cases reuse the same three objects, so each one also tests the change from the case
  // before. With {true, false, true}, mid and leaf are both inactive in the hierarchy while leaf's
  // own flag stays true.
  for (Case c : {Case{true, true, true}, Case{false, true, true}, Case{true, false, true}, Case{true, true, false},
                 Case{false, false, true}}) {
    root->SetActive(c.root);
    mid->SetActive(c.mid);
    leaf->SetActive(c.leaf);
    EXPECT_EQ(mid->activeInHierarchy(), c.root && c.mid);
    EXPECT_EQ(leaf->activeInHierarchy(), c.root && c.mid && c.leaf);
    EXPECT_EQ(leaf->activeSelf(), c.leaf) << "the own flag is never changed by the parent";
  }
}

TEST_F(GameObjects, ChildrenKeepTheirOrderAndKnowTheirPath) {
  GameObject* root = world.CreateObject("Root");
  GameObject* a = world.CreateObject("A", root);
  GameObject* b = world.CreateObject("B", root);
  GameObject* leaf = world.CreateObject("Leaf", b);
  EXPECT_EQ(root->children(), (std::vector<GameObject*>{a, b}));
  EXPECT_EQ(leaf->path(), "Root/B/Leaf");
  // B moves from index 1 to 0, which pushes A from 0 to 1.
  b->transform().SetSiblingIndex(0);
  EXPECT_EQ(root->children(), (std::vector<GameObject*>{b, a}));
  EXPECT_EQ(a->transform().GetSiblingIndex(), 1);
  leaf->transform().SetParent(&a->transform());
  EXPECT_EQ(leaf->parent(), a);
  EXPECT_TRUE(b->children().empty());
}

TEST_F(GameObjects, AnObjectCannotMoveUnderItsOwnDescendant) {
  GameObject* root = world.CreateObject("Root");
  GameObject* child = world.CreateObject("Child", root);
  // Obeying this would close a loop of root and child. The call is refused with one assert
  // message, and both parent links stay as they were.
  root->transform().SetParent(&child->transform());
  EXPECT_EQ(root->parent(), nullptr);
  EXPECT_EQ(child->parent(), root);
  EXPECT_EQ(world.log().Texts(LogType::Assert).size(), 1u);
}

TEST_F(GameObjects, DontDestroyOnLoadMovesARootWithItsChildrenToThePersistentScene) {
  GameObject* root = world.CreateObject("Keeper");
  GameObject* child = world.CreateObject("Child", root);
  Scene before = root->scene();
  // A child is refused with a warning and keeps its scene. The later call passes the root's
  // transform, which stands for its object.
  DontDestroyOnLoad(child);
  EXPECT_EQ(world.log().Texts(LogType::Warning),
            (std::vector<std::string>{"SCENE: DontDestroyOnLoad only works for root objects: 'Child'"}));
  EXPECT_EQ(child->scene(), before);
  DontDestroyOnLoad(&root->transform());
  EXPECT_EQ(root->scene().handle(), world.world().persistentSceneHandle());
  EXPECT_EQ(child->scene(), root->scene());
  // The old scene was kept in a variable before the move, so it can still be asked. Keeper was its
  // only root, which leaves zero.
  EXPECT_EQ(before.rootCount(), 0);
  EXPECT_TRUE(child->activeInHierarchy());
}

class WideTransform : public Transform {};

TEST_F(GameObjects, ReplacedTransformKeepsLocalValuesAndPlace) {
  GameObject* parent = world.CreateObject("Parent");
  GameObject* o = world.CreateObject("O", parent);
  o->transform().SetLocalPosition({1, 2, 3});
  o->transform().SetLocalScale({2, 2, 2});
  // Ownership of the new transform passes to the object. The test then asks the object for its
  // transform again instead of holding on to the earlier one.
  Transform* replaced = o->ReplaceTransform(std::make_unique<WideTransform>());
  EXPECT_EQ(&o->transform(), replaced);
  EXPECT_EQ(o->components().front().get(), replaced);
  EXPECT_EQ(replaced->localPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(replaced->localScale(), Vector3(2, 2, 2));
  EXPECT_EQ(replaced->parent(), &parent->transform());
}

}  // namespace
}  // namespace engine::testing
