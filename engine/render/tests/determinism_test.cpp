// A headless run of a small scene for a fixed number of steps with a seed: the hash of every
// transform and the hash of the last frame's draw list must match the pinned values. A change
// of the frame order, the routines, the generator, the maths or of what is drawn shows up here.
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
#include "engine/render/draw_list.h"
#include "engine/render/register_render.h"
#include "engine/render/render.h"
#include "engine/render/render_system.h"
#include "engine/testing/test_world.h"

namespace engine::testing {
namespace {

// Wander() picks a velocity and a turn, then sleeps, while FixedUpdate() applies the latest
// velocity on each step. The two share only velocity_, which is zero until the routine first runs.
class Mover : public Behaviour {
 public:
  float speed = 1.f;      // units per second
  float turnEvery = 0.3f;  // seconds of scaled time

 protected:
  void Start() override { StartCoroutine(Wander()); }
  // World space keeps the path independent of the turns that Wander() adds to the same transform.
  void FixedUpdate() override { transform().Translate(velocity_ * (speed * Time::deltaTime()), Space::World); }

 private:
  Routine Wander() {
    while (true) {
      // A braced list is evaluated left to right, so x takes the first random number and y the
      // second on every compiler. Each round draws three numbers in a fixed order; adding,
      // dropping or swapping a draw shifts all later ones and both pinned hashes.
      velocity_ = {Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f), 0};
      transform().Rotate({0, 0, Random::Range(0.f, 90.f)});
      // This wait is what ends a round: without it the loop would never give control back. At 0.02
      // s a step, 0.3 s is about 15 steps.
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
    // `period` divides the frame count and so must not be zero. The reference is tested on each
    // due frame, since the original may be unset or gone.
    if (Time::frameCount() % period != 0 || !original) return;
    GameObject* copy = Instantiate(*original);
    // Braces again fix which random number becomes x and which y.
    copy->transform().SetPosition({Random::Range(-5.f, 5.f), Random::Range(-5.f, 5.f), 0});
    Destroy(copy, 1.f);
  }
};

// A running 64-bit hash that depends on byte order: each byte is xored in and the result
// multiplied, with unsigned overflow wrapping as defined. Mixing two blocks in turn equals mixing
// them joined. Both constants are part of the pinned values.
struct Hash {
  std::uint64_t value = 1469598103934665603ull;
  void Mix(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) value = (value ^ bytes[i]) * 1099511628211ull;
  }
};

// Gives the form of the pinned constants, so a new value can be pasted in. The prefix, 16
// zero-padded digits and the suffix take 21 characters, which fits the buffer with its terminator.
std::string Hex(std::uint64_t value) {
  char text[32];
  std::snprintf(text, sizeof(text), "0x%016llxull", static_cast<unsigned long long>(value));
  return text;
}

// The objects of the scene; the camera, which never moves, is left out.
std::uint64_t HashTransforms() {
  // The sum depends on the order in which the objects are found, so a change of that order alone
  // also changes the result.
  Hash hash;
  auto mix = [&](const void* data, std::size_t size) { hash.Mix(data, size); };
  for (Transform* t : FindObjectsOfType<Transform>()) {
    std::string name = t->gameObject().name();
    if (name == "Main Camera") continue;
    Vector3 p = t->position();
    Quaternion q = t->rotation();
    Vector3 s = t->lossyScale();
    // Copying into a plain float array leaves no padding bytes to hash. The bits count exactly, so
    // even 0 and -0 differ.
    float values[] = {p.x, p.y, p.z, q.x, q.y, q.z, q.w, s.x, s.y, s.z};
    mix(name.data(), name.size());
    mix(values, sizeof(values));
  }
  return hash.value;
}

// Hashes the frame size and then the items in draw order, so two swapped items give another value.
std::uint64_t HashDrawList(const DrawList& list) {
  Hash hash;
  const int size[] = {list.width(), list.height()};
  hash.Mix(size, sizeof(size));
  for (const DrawItem& item : list.items()) {
    for (int i = 0; i < 4; ++i) {
      const float values[] = {item.corners[i].x, item.corners[i].y, item.uvs[i].x, item.uvs[i].y};
      hash.Mix(values, sizeof(values));
    }
    const float color[] = {item.color.r, item.color.g, item.color.b, item.color.a};
    hash.Mix(color, sizeof(color));
    // The texture counts only as present or absent, because its address may differ from run to
    // run.
    const unsigned char flags[] = {static_cast<unsigned char>(item.texture != nullptr), item.clip.has_value(),
                                   static_cast<unsigned char>(item.mask)};
    hash.Mix(flags, sizeof(flags));
  }
  return hash.value;
}

TEST(Determinism, SeededRunHashesToThePinnedValue) {
  // The types must be registered before the scene loads, as the JSON names components and fields
  // by these strings.
  TestWorld world({.registerTypes = [](TypeRegistry& r) {
                     RegisterRenderComponents(r);
                     r.Add<Mover>("Mover").Field("speed", &Mover::speed).Field("turnEvery", &Mover::turnEvery);
                     r.Add<Spawner>("Spawner").Field("original", &Spawner::original).Field("period", &Spawner::period);
                   },
                   .install = [](Context& c) { InstallRender(c); },
                   .seed = 1234});
  // The hive's `original` of 1 refers to the bee's id, so each copy brings the wing child and its
  // mover along.
  BuildResult built = world.LoadSceneJson(R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
     "components": [{"type": "Camera", "fields": {"orthographicSize": 8}}]},
    {"id": 1, "name": "Bee", "components": [{"type": "Mover", "fields": {"speed": 2}},
       {"type": "LineRenderer", "fields": {"positions": [[-0.5, 0, 0], [0.5, 0, 0]], "useWorldSpace": false,
                                           "startWidth": 0.4, "endWidth": 0.1, "startColor": [1, 0.8, 0, 1]}}],
     "children": [{"name": "Wing", "transform": {"position": [0.5, 0, 0]},
                   "components": [{"type": "Mover", "fields": {"speed": 0.5, "turnEvery": 0.1}},
                                  {"type": "LineRenderer", "fields": {"positions": [[0, 0, 0], [0, 0.6, 0]],
                                   "useWorldSpace": false, "startWidth": 0.2, "endWidth": 0.2}}]}]},
    {"name": "Ant", "transform": {"position": [3, 0, 0], "scale": [2, 2, 1]},
     "components": [{"type": "Mover", "fields": {"turnEvery": 0.7}},
                    {"type": "LineRenderer", "fields": {"positions": [[0, 0, 0], [0.3, 0.3, 0], [0.6, 0, 0]],
                     "useWorldSpace": false, "startWidth": 0.3, "endWidth": 0.3, "startColor": [0.4, 0.2, 0, 1],
                     "endColor": [0.4, 0.2, 0, 1]}}]},
    {"name": "Hive", "components": [{"type": "Spawner", "fields": {"original": 1, "period": 20}}]}]})");
  // Stops here on a load error, since hashes of a partial scene would only mislead.
  ASSERT_TRUE(built.errors.empty()) << ::testing::PrintToString(built.errors);

  // Six seconds of scene time. A copy lives 1 s, or 50 steps, and one comes every 20 frames, so
  // the last three are alive at the end.
  world.StepFrames(300, 1.f / 50.f);

  constexpr std::uint64_t kPinnedTransforms = 0x3d3208471662957eull;
  constexpr std::uint64_t kPinnedDrawList = 0x3e00107bed30bfb0ull;
  const std::uint64_t transforms = HashTransforms();
  // The checks go on after a failure, so one run prints both new hashes.
  EXPECT_EQ(transforms, kPinnedTransforms) << "transform hash after 300 steps is " << Hex(transforms);
  const DrawList& frame = RenderSystem::current()->lastDrawList();
  EXPECT_EQ(frame.size(), 10u) << "two segments of the ant, one of each of the four bees and their wings";
  const std::uint64_t drawn = HashDrawList(frame);
  EXPECT_EQ(drawn, kPinnedDrawList) << "draw list hash after 300 steps is " << Hex(drawn);
  EXPECT_EQ(FindObjectsOfType<Mover>().size(), 9u) << "three movers and three live copies of two";
}

}  // namespace
}  // namespace engine::testing
