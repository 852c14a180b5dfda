// Physics2D::RaycastAll through a row of 1,000 box colliders (the per-query sync included)
// against the same query made straight on an equivalent Box2D world: a check of every body
// against the pose its object holds, b2World::RayCast with a callback that collects every hit,
// then a sort by distance.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "bench/ratio.h"
#include "engine/core/context.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/physics2d_module.h"

namespace {

constexpr int kBoxes = 1000;
constexpr float kSpacing = 1.5f;
constexpr float kLength = kBoxes * kSpacing + 2;

void BM_RaycastAll1000(benchmark::State& state) {
  engine::ContextOptions options;
  options.clock = std::make_unique<engine::ManualClock>();
  engine::Context context(std::move(options));
  engine::InstallPhysics2D(context);
  engine::World& world = context.world();
  world.SetActiveScene(world.CreateScene("Bench", "", -1).handle);
  for (int i = 0; i < kBoxes; ++i) {
    engine::GameObject* o = engine::GameObject::Create("Box");
    o->transform().SetPosition({static_cast<float>(i) * kSpacing, 0, 0});
    o->AddComponent<engine::BoxCollider2D>();
  }
  for (auto _ : state) {
    std::vector<engine::RaycastHit2D> hits = engine::Physics2D::RaycastAll({-1, 0}, {1, 0}, kLength);
    if (hits.size() != kBoxes) state.SkipWithError("missed boxes");
    benchmark::DoNotOptimize(hits.data());
  }
}
BENCHMARK(BM_RaycastAll1000);

struct Hit {
  b2Fixture* fixture;
  b2Vec2 point, normal;
  float fraction;
};

class CollectAll final : public b2RayCastCallback {
 public:
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    hits.push_back({fixture, point, normal, fraction});
    return 1.f;
  }
  std::vector<Hit> hits;
};

void BM_Box2DRayCastDirect(benchmark::State& state) {
  b2World world(b2Vec2(0, -9.81f));
  b2PolygonShape box;
  box.SetAsBox(0.5f, 0.5f);
  // The poses the game keeps for its objects; a query first brings the bodies in step with them.
  struct Pose {
    b2Vec2 position;
    float angle = 0;
  };
  std::vector<Pose> poses;
  std::vector<b2Body*> bodies;
  for (int i = 0; i < kBoxes; ++i) {
    b2BodyDef def;
    def.position.Set(static_cast<float>(i) * kSpacing, 0);
    poses.push_back({def.position});
    bodies.push_back(world.CreateBody(&def));
    bodies.back()->CreateFixture(&box, 1.f);
  }
  for (auto _ : state) {
    for (std::size_t i = 0; i < bodies.size(); ++i) {
      const Pose& pose = poses[i];
      if (bodies[i]->GetPosition() != pose.position || bodies[i]->GetAngle() != pose.angle)
        bodies[i]->SetTransform(pose.position, pose.angle);
    }
    CollectAll collect;
    world.RayCast(&collect, b2Vec2(-1, 0), b2Vec2(-1 + kLength, 0));
    std::sort(collect.hits.begin(), collect.hits.end(),
              [](const Hit& a, const Hit& b) { return a.fraction < b.fraction; });
    if (collect.hits.size() != kBoxes) state.SkipWithError("missed boxes");
    benchmark::DoNotOptimize(collect.hits.data());
  }
}
BENCHMARK(BM_Box2DRayCastDirect);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv, {{"raycast_all", "BM_RaycastAll1000", "BM_Box2DRayCastDirect"}});
}
