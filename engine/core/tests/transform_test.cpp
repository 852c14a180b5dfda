/*
 * Checks Transform from two sides: the results of its world and hierarchy functions, and the world
 * frame it keeps between reads. The Transforms fixture uses one parent whose offset, quarter turn
 * and scale give results that can be worked out by hand. The TransformWorldFrame tests build a
 * fresh world per table row, apply one change, and compare the kept frame and its stamp with what
 * they were or with a new computation.
 */
#include "engine/core/transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/math/tests/print.h"
#include "engine/testing/test_world.h"

namespace engine::testing {
namespace {

// Turns by 90 degrees leave small float residues, so the components are compared with a tolerance.
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class Transforms : public ::testing::Test {
 protected:
  // parent at (10, 0, 0), turned 90 degrees about z, scaled 2; child at local (1, 0, 0).
  void SetUp() override {
    parent = &world.CreateObject("Parent")->transform();
    child = &world.CreateObject("Child", &parent->gameObject())->transform();
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalEulerAngles({0, 0, 90});
    parent->SetLocalScale({2, 2, 2});
    child->SetLocalPosition({1, 0, 0});
  }

  TestWorld world;
  Transform* parent;
  Transform* child;
};

TEST_F(Transforms, WorldPoseAppliesScaleThenRotationThenTranslationPerLevel) {
  // Local (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 2, 0) and moved to (10, 2, 0). Another
  // order of the three would give another point.
  ExpectNear(child->position(), {10, 2, 0});
  ExpectNear(child->lossyScale(), {2, 2, 2});
  ExpectNear(child->eulerAngles(), {0, 0, 90});
  ExpectNear(child->right(), {0, 1, 0});
  // The point lies at (2, 0, 0) in the parent's space, since the child's own offset adds 1; the
  // parent then scales it to 4 and turns it onto y.
  ExpectNear(child->TransformPoint({1, 0, 0}), {10, 4, 0});
  ExpectNear(child->InverseTransformPoint(child->TransformPoint({0.5f, -3, 2})), {0.5f, -3, 2});
  // A vector takes scale and rotation but no translation: (1, 1, 0) becomes (2, 2, 0), then (-2,
  // 2, 0).
  ExpectNear(parent->TransformVector({1, 1, 0}), {-2, 2, 0});
  // A direction ignores scale as well; dividing by the parent's 2 would give a length of 0.5.
  ExpectNear(parent->InverseTransformDirection({0, 1, 0}), {1, 0, 0});
}

TEST_F(Transforms, SettingTheWorldPoseSolvesForTheLocalOne) {
  // This is the parent's own origin, so the local position must be zero.
  child->SetPosition({10, 0, 0});
  ExpectNear(child->localPosition(), {0, 0, 0});
  child->SetRotation(Quaternion::identity());
  // The local rotation has to cancel the parent's 90 degrees; -90 is reported as 270.
  ExpectNear(child->localEulerAngles(), {0, 0, 270});
  // One world unit stays one unit although the parent scales by 2, because the step is added to
  // the world position.
  child->Translate({1, 0, 0}, Space::World);
  ExpectNear(child->position(), {11, 0, 0});
  child->Translate({1, 0, 0});
  ExpectNear(child->position(), {12, 0, 0});  // own axes: the world rotation is identity now
}

TEST_F(Transforms, ReparentingKeepsTheWorldPoseUnlessAskedNotTo) {
  Transform* other = &world.CreateObject("Other")->transform();
  other->SetLocalPosition({0, 5, 0});
  child->SetParent(other);
  ExpectNear(child->position(), {10, 2, 0});
  ExpectNear(child->lossyScale(), {2, 2, 2});
  ExpectNear(child->eulerAngles(), {0, 0, 90});
  // The local pose held under Other is carried over as it is: world (10, 2, 0) less Other's (0, 5,
  // 0) gives (10, -3, 0).
  child->SetParent(parent, false);
  ExpectNear(child->localPosition(), {10, -3, 0});
  child->SetParent(nullptr);
  EXPECT_EQ(child->gameObject().parent(), nullptr);
  EXPECT_EQ(child->root(), child);
}

TEST_F(Transforms, HierarchyHelpers) {
  Transform* second = &world.CreateObject("Second", &parent->gameObject())->transform();
  Transform* leaf = &world.CreateObject("Leaf", &second->gameObject())->transform();
  // The leaf is made inactive so that the Find below shows that the search does not skip such
  // objects.
  leaf->gameObject().SetActive(false);
  EXPECT_EQ(parent->childCount(), 2);
  EXPECT_EQ(parent->GetChild(1), second);
  // Only indices 0 and 1 exist. The call returns null and also logs the one assert counted next.
  EXPECT_EQ(parent->GetChild(2), nullptr);
  EXPECT_EQ(world.log().Texts(LogType::Assert).size(), 1u);
  EXPECT_EQ(parent->Find("Second/Leaf"), leaf) << "inactive ones included";
  EXPECT_EQ(parent->Find("Leaf"), nullptr) << "relative to the direct children";
  EXPECT_TRUE(leaf->IsChildOf(*parent));
  EXPECT_FALSE(parent->IsChildOf(*leaf));
  EXPECT_EQ(leaf->root(), parent);
  // The order was child, Second; moving the child to the end puts it at index 1.
  child->SetAsLastSibling();
  EXPECT_EQ(child->GetSiblingIndex(), 1);
  parent->DetachChildren();
  EXPECT_EQ(parent->childCount(), 0);
  // Detaching keeps the world pose, so the child stays where the parent had put it.
  ExpectNear(child->position(), {10, 2, 0});
}

// The kept world frame after a change anywhere above or at a transform, against the frame
// computed afresh; only the leaf was read before the change, so its ancestors' marks matter.
TEST(TransformWorldFrame, FollowsEveryChangeAboveIt) {
  struct Chain {
    Transform *top, *middle, *leaf, *other;
  };
  struct Case {
    const char* name;
    std::function<void(Chain&)> change;
  };
  const Case cases[] = {
      {"top moved", [](Chain& c) { c.top->SetLocalPosition({3, -1, 2}); }},
      {"middle turned", [](Chain& c) { c.middle->SetLocalEulerAngles({0, 0, 35}); }},
      {"middle scaled", [](Chain& c) { c.middle->SetLocalScale({1, -2, 1}); }},
      {"leaf turned about itself", [](Chain& c) { c.leaf->Rotate({0, 0, 20}); }},
      {"leaf placed in the world", [](Chain& c) { c.leaf->SetPosition({-4, 4, 0}); }},
      {"top turned in the world", [](Chain& c) { c.top->Rotate({0, 0, 15}, Space::World); }},
      {"middle moved under another", [](Chain& c) { c.middle->SetParent(c.other, false); }},
      {"middle made a root", [](Chain& c) { c.middle->SetParent(nullptr, false); }},
      {"middle moved twice", [](Chain& c) {
         // The read between the two moves clears the dirty marks, so the second move has to mark
         // the leaf again.
         c.middle->SetLocalPosition({1, 1, 0});
         (void)c.leaf->worldFrame();
         c.middle->SetLocalPosition({2, 5, 0});
       }},
      {"middle's transform replaced, then moved", [](Chain& c) {
         // The returned pointer replaces the old one in the chain, so the move that follows goes
         // to the transform the object now has. The leaf must follow that one too.
         c.middle = c.middle->gameObject().ReplaceTransform(std::make_unique<Transform>());
         c.middle->SetLocalPosition({-2, 0, 1});
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TestWorld world;
    Chain c;
    c.top = &world.CreateObject("Top")->transform();
    c.middle = &world.CreateObject("Middle", &c.top->gameObject())->transform();
    c.leaf = &world.CreateObject("Leaf", &c.middle->gameObject())->transform();
    c.other = &world.CreateObject("Other")->transform();
    c.top->SetLocalPosition({10, 0, 0});
    c.top->SetLocalEulerAngles({0, 0, 90});
    c.middle->SetLocalScale({2, 2, 2});
    c.leaf->SetLocalPosition({1, 0.5f, 0});
    c.other->SetLocalPosition({0, 7, 0});
    c.other->SetLocalEulerAngles({0, 0, -30});
    // Reading the stamp brings the leaf's frame up to date, so each change starts from a clean
    // leaf and clean ancestors.
    const std::uint64_t before = c.leaf->worldStamp();
    EXPECT_EQ(c.leaf->worldStamp(), before) << "unchanged";
    k.change(c);
    const Transform::WorldFrame& kept = c.leaf->worldFrame();
    // TransformPoint and TransformVector walk the parents on each call and do not use the kept
    // frame, which makes them an independent reference.
    const Transform::WorldFrame fresh{c.leaf->TransformPoint(Vector3::zero()), c.leaf->TransformVector(Vector3::right()),
                                      c.leaf->TransformVector(Vector3::up())};
    // The comparison is bit for bit, without a tolerance: the kept frame must come from the same
    // float operations in the same order.
    EXPECT_EQ(std::memcmp(&kept, &fresh, sizeof fresh), 0)
        << ::testing::PrintToString(kept.origin) << " against " << ::testing::PrintToString(fresh.origin);
    // A consumer that remembers only the stamp must be able to notice the change.
    EXPECT_NE(c.leaf->worldStamp(), before);
  }
}

// Followers set the same pose every frame: an equal value must leave the stamp and the world's
// change count alone, or every consumer rereads every transform each frame.
TEST(TransformWorldFrame, SettingTheValueItHoldsIsNoChange) {
  struct Case {
    const char* name;
    std::function<void(Transform&)> set;
  };
  const Case cases[] = {
      {"local position", [](Transform& t) { t.SetLocalPosition({1, 0.5f, 0}); }},
      {"local rotation", [](Transform& t) { t.SetLocalRotation(Quaternion::Euler(0, 0, 40)); }},
      {"local scale", [](Transform& t) { t.SetLocalScale({2, 3, 1}); }},
      {"world position", [](Transform& t) { t.SetPosition({-4, 4, 0.25f}); }},
      {"world rotation", [](Transform& t) { t.SetRotation(Quaternion::Euler(0, 0, -75)); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TestWorld world;
    GameObject* top = world.CreateObject("Top");
    top->transform().SetLocalPosition({10, 0, 0});
    top->transform().SetLocalEulerAngles({0, 0, 90});
    Transform& leaf = world.CreateObject("Leaf", top)->transform();
    // The first call does change the leaf. The stamp and the count are read after it, so only the
    // repeated call is measured.
    k.set(leaf);
    const std::uint64_t stamp = leaf.worldStamp();
    // The count is shared by all transforms, so only its difference across the second call means
    // anything.
    const std::uint64_t changes = Transform::worldChanges();
    // For the world setters the local value is solved again from the same input under an unmoved
    // parent, so it comes out identical.
    k.set(leaf);
    EXPECT_EQ(leaf.worldStamp(), stamp);
    EXPECT_EQ(Transform::worldChanges(), changes);
  }
}

}  // namespace
}  // namespace engine::testing
