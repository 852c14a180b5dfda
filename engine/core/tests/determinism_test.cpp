// A headless run of a small scene for a fixed number of steps with a seed: the hash of every
// transform must match the pinned value. A change of the frame order, the routines, the
// generator or the maths shows up here.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/find.h"
#include "engine/core/instantiate.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/testing/test_world.h"

namespace engine::testing {
namespace {

class Mover : public Behaviour {
 public:
  float speed = 1.f;      // units per second
  float turnEvery = 0.3f;  // seconds of scaled time

 protected:
  void Start() override { StartCoroutine(Wander()); }
  void FixedUpdate() override { transform().Translate(velocity_ * (speed * Time::deltaTime()), Space::World); }

 private:
  Routine Wander() {
    while (true) {
      velocity_ = {Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f), 0};
      transform().Rotate({0, 0, Random::Range(0.f, 90.f)});
      co_await WaitForSeconds(turnEvery);
    }
  }
  Vector3 velocity_;
};

// Every `period` frames: a copy of `original` at a random place, destroyed a second later.
class Spawner : public Behaviour {
 public:
  Ref<GameObject> original;
  int period = 25;  // frames

 protected:
  void Update() override {
    if (Time::frameCount() % period != 0 || !original) return;
    GameObject* copy = Instantiate(*original);
    copy->transform().SetPosition({Random::Range(-5.f, 5.f), Random::Range(-5.f, 5.f), 0});
    Destroy(copy, 1.f);
  }
};

std::uint64_t HashTransforms() {
  std::uint64_t h = 1469598103934665603ull;
  auto mix = [&](const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
  };
  for (Transform* t : FindObjectsOfType<Transform>()) {
    std::string name = t->gameObject().name();
    Vector3 p = t->position();
    Quaternion q = t->rotation();
    Vector3 s = t->lossyScale();
    float values[] = {p.x, p.y, p.z, q.x, q.y, q.z, q.w, s.x, s.y, s.z};
    mix(name.data(), name.size());
    mix(values, sizeof(values));
  }
  return h;
}

TEST(Determinism, SeededRunHashesToThePinnedValue) {
  TestWorld world({.registerTypes = [](TypeRegistry& r) {
                     r.Add<Mover>("Mover").Field("speed", &Mover::speed).Field("turnEvery", &Mover::turnEvery);
                     r.Add<Spawner>("Spawner").Field("original", &Spawner::original).Field("period", &Spawner::period);
                   },
                   .seed = 1234});
  BuildResult built = world.LoadSceneJson(R"({"objects": [
    {"id": 1, "name": "Bee", "components": [{"type": "Mover", "fields": {"speed": 2}}],
     "children": [{"name": "Wing", "transform": {"position": [0.5, 0, 0]},
                   "components": [{"type": "Mover", "fields": {"speed": 0.5, "turnEvery": 0.1}}]}]},
    {"name": "Ant", "transform": {"position": [3, 0, 0], "scale": [2, 2, 1]},
     "components": [{"type": "Mover", "fields": {"turnEvery": 0.7}}]},
    {"name": "Hive", "components": [{"type": "Spawner", "fields": {"original": 1, "period": 20}}]}]})");
  ASSERT_TRUE(built.errors.empty()) << ::testing::PrintToString(built.errors);

  world.StepFrames(300, 1.f / 50.f);

  constexpr std::uint64_t kPinned = 0x3d3208471662957eull;
  std::uint64_t actual = HashTransforms();
  char text[32];
  std::snprintf(text, sizeof(text), "0x%016llxull", static_cast<unsigned long long>(actual));
  EXPECT_EQ(actual, kPinned) << "transform hash after 300 steps is " << text;
  EXPECT_EQ(FindObjectsOfType<Mover>().size(), 9u) << "three movers and three live copies of two";
}

}  // namespace
}  // namespace engine::testing
