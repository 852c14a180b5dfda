#include "engine/physics2d/detail/query2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics2d/detail/physics_access.h"
#include "engine/physics2d/detail/shape_list.h"
#include "engine/physics2d/detail/world2d.h"

namespace engine::detail {

namespace {

Collider2D& ColliderOf(b2Fixture* f) { return *reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

bool Accepts(const QueryRules& rules, const Collider2D& c) {
  const int layer = c.gameObject().layer();
  if (layer < 0 || layer >= 32 || (static_cast<unsigned>(rules.filter.layerMask) >> layer & 1u) == 0) return false;
  const float depth = PhysicsAccess::State(c).depth;
  if (!(depth >= rules.filter.minDepth && depth <= rules.filter.maxDepth)) return false;
  return rules.hitTriggers || !c.isTrigger;
}

bool ValidFilter(const QueryFilter2D& f) { return !std::isnan(f.minDepth) && !std::isnan(f.maxDepth); }

bool ByOrder(const Collider2D& a, const Collider2D& b) {
  return PhysicsAccess::State(a).order < PhysicsAccess::State(b).order;
}

// Each accepted collider once, however many of its fixtures match.
template <class Match>
class Collector final : public b2QueryCallback {
 public:
  Collector(const QueryRules& rules, std::uint64_t stamp, Match match) : rules_(rules), stamp_(stamp), match_(match) {}

  bool ReportFixture(b2Fixture* f) override {
    Collider2D& c = ColliderOf(f);
    ColliderState& s = PhysicsAccess::State(c);
    if (s.stamp != stamp_ && Accepts(rules_, c) && match_(*f)) {
      s.stamp = stamp_;
      found.push_back(&c);
    }
    return true;
  }

  std::vector<Collider2D*> Sorted() && {
    std::sort(found.begin(), found.end(), [](const Collider2D* a, const Collider2D* b) {
      const float da = PhysicsAccess::State(*a).depth, db = PhysicsAccess::State(*b).depth;
      return da != db ? da < db : ByOrder(*a, *b);
    });
    return std::move(found);
  }

  std::vector<Collider2D*> found;

 private:
  const QueryRules& rules_;
  std::uint64_t stamp_;
  Match match_;
};

std::vector<Collider2D*> PointQuery(World2D& world, Vector2 point, const QueryRules& rules, std::uint64_t stamp) {
  const b2Vec2 p = ToB2(point);
  Collector collect(rules, stamp, [p](b2Fixture& f) { return f.TestPoint(p); });
  b2AABB box;
  box.lowerBound = p - b2Vec2(b2_linearSlop, b2_linearSlop);
  box.upperBound = p + b2Vec2(b2_linearSlop, b2_linearSlop);
  world.world().QueryAABB(&collect, box);
  return std::move(collect).Sorted();
}

class RayCollector final : public b2RayCastCallback {
 public:
  RayCollector(const QueryRules& rules, std::uint64_t insideStamp, std::uint64_t stamp, float cast, bool all)
      : rules_(rules), insideStamp_(insideStamp), stamp_(stamp), cast_(cast), all_(all) {}

  float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    Collider2D& c = ColliderOf(f);
    ColliderState& s = PhysicsAccess::State(c);
    if (s.stamp == insideStamp_ || !Accepts(rules_, c)) return -1.f;
    const float distance = fraction * cast_;
    if (s.stamp == stamp_) {
      Found& kept = found[static_cast<std::size_t>(s.slot)];
      if (distance < kept.distance) kept = {&c, FromB2(point), FromB2(normal), distance};
    } else {
      s.stamp = stamp_;
      s.slot = static_cast<int>(found.size());
      found.push_back({&c, FromB2(point), FromB2(normal), distance});
    }
    return all_ ? 1.f : fraction;
  }

  struct Found {
    Collider2D* collider;
    Vector2 point, normal;
    float distance;
  };
  std::vector<Found> found;

 private:
  const QueryRules& rules_;
  std::uint64_t insideStamp_, stamp_;
  float cast_;
  bool all_;
};

// Length past which a ray from `origin` leaves the bounds of every fixture.
float Reach(const b2AABB& bounds, Vector2 origin) {
  float far = 0;
  for (float x : {bounds.lowerBound.x, bounds.upperBound.x})
    for (float y : {bounds.lowerBound.y, bounds.upperBound.y}) far = std::max(far, (Vector2{x, y} - origin).magnitude());
  return far + 1.f;
}

}  // namespace

std::vector<Collider2D*> OverlapPoint(World2D& world, Vector2 point, const QueryRules& rules) {
  if (!IsFinite(point) || !ValidFilter(rules.filter)) return {};
  return PointQuery(world, point, rules, world.NextStamp());
}

std::vector<Collider2D*> OverlapShape(World2D& world, const b2Shape& shape, const b2Transform& xf,
                                      const QueryRules& rules) {
  if (!ValidFilter(rules.filter)) return {};
  Collector collect(rules, world.NextStamp(), [&](b2Fixture& f) {
    return b2TestOverlap(&shape, 0, f.GetShape(), 0, xf, f.GetBody()->GetTransform());
  });
  b2AABB box;
  shape.ComputeAABB(&box, xf, 0);
  world.world().QueryAABB(&collect, box);
  return std::move(collect).Sorted();
}

std::vector<RaycastHit2D> Raycast(World2D& world, Vector2 origin, Vector2 direction, float distance,
                                  const QueryRules& rules, bool all) {
  if (!IsFinite(origin) || !IsFinite(direction) || std::isnan(distance) || distance < 0 || !ValidFilter(rules.filter))
    return {};
  const Vector2 dir = direction.normalized();
  const bool zero = dir.sqrMagnitude() == 0;
  const std::uint64_t insideStamp = world.NextStamp();
  const std::vector<Collider2D*> inside = PointQuery(world, origin, rules, insideStamp);
  const bool bounded = std::isfinite(distance) && distance > 0;
  std::vector<RaycastHit2D> hits;
  auto add = [&](Collider2D& c, Vector2 point, Vector2 normal, float d) {
    hits.push_back({&c, point, normal, d, bounded ? d / distance : 0.f, &c.transform(), PhysicsAccess::State(c).rigidbody});
  };
  if (zero || rules.startInColliders)
    for (Collider2D* c : inside) add(*c, origin, -dir, 0.f);
  b2AABB bounds;
  if (!zero && (all || hits.empty()) && world.Bounds(bounds)) {
    const float cast = std::min(distance, Reach(bounds, origin));
    if (cast > 0) {
      RayCollector collect(rules, insideStamp, world.NextStamp(), cast, all);
      world.world().RayCast(&collect, ToB2(origin), ToB2(origin + dir * cast));
      std::sort(collect.found.begin(), collect.found.end(), [](const auto& a, const auto& b) {
        return a.distance != b.distance ? a.distance < b.distance : ByOrder(*a.collider, *b.collider);
      });
      for (const auto& f : collect.found) add(*f.collider, f.point, f.normal, f.distance);
    }
  }
  if (!all && hits.size() > 1) hits.resize(1);
  return hits;
}

}  // namespace engine::detail
