/*
 * Answers point, shape and ray queries by letting Box2D's tree find candidate fixtures and a
 * callback narrow them down to colliders. A fresh stamp from the world marks each collider already
 * taken, so several fixtures of one collider give one result without a set. The marks live in the
 * colliders' own state, so queries write to it and must not be interleaved. Raycast first runs a
 * point query at the origin, then casts past the colliders it marked and sorts the hits by
 * distance.
 */
#include "engine/physics2d/detail/query2d.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/physics2d/detail/physics_access.h"
#include "engine/physics2d/detail/shape_list.h"
#include "engine/physics2d/detail/world2d.h"

namespace engine::detail {

namespace {

// The pointer is the one World2D::Rebuild stored in the fixture's user data.
Collider2D& ColliderOf(b2Fixture* f) { return *reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// Reads only what the sync left in the state, which is current during a query.
bool Accepts(const QueryRules& rules, const ColliderState& s) {
  // The range test comes before the shift, which is undefined for counts of 32 or more.
  if (s.layer < 0 || s.layer >= 32 || (static_cast<unsigned>(rules.filter.layerMask) >> s.layer & 1u) == 0)
    return false;
  // Written as a negated range so that a NaN depth is rejected: both comparisons are false for it.
  if (!(s.depth >= rules.filter.minDepth && s.depth <= rules.filter.maxDepth)) return false;
  return rules.hitTriggers || !s.trigger;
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
    // The exact shape test comes last. The stamp is set on a match, not on a miss, so the
    // collider's other fixtures still get their chance.
    if (s.stamp != stamp_ && Accepts(rules_, s) && match_(*f)) {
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
  // The tree wants a box, so a slop of margin gathers candidates and TestPoint decides.
  box.lowerBound = p - b2Vec2(b2_linearSlop, b2_linearSlop);
  box.upperBound = p + b2Vec2(b2_linearSlop, b2_linearSlop);
  world.world().QueryAABB(&collect, box);
  return std::move(collect).Sorted();
}

// What a ray found: the nearest hit per collider, and beside it the collider's registration
// order, so that sorting never goes back to the colliders.
struct RayHits {
  std::vector<RaycastHit2D> hits;
  std::vector<std::uint32_t> orders;
};

// Nearest hit per accepted collider, appended to `found`; colliders the ray starts in are skipped.
class RayCollector final : public b2RayCastCallback {
 public:
  RayCollector(RayHits& found, const QueryRules& rules, std::uint64_t insideStamp, std::uint64_t stamp, float cast,
               bool all)
      : hits_(found.hits), orders_(found.orders), rules_(rules), insideStamp_(insideStamp), stamp_(stamp), cast_(cast),
        all_(all) {}

  float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    Collider2D& c = ColliderOf(f);
    ColliderState& s = PhysicsAccess::State(c);
    // -1 makes Box2D ignore this fixture and go on with the ray unclipped.
    if (s.stamp == insideStamp_ || !Accepts(rules_, s)) return -1.f;
    const float distance = fraction * cast_;
    if (s.stamp != stamp_) {
      s.stamp = stamp_;
      // An index, not a pointer, since `hits_` may grow and move. It has meaning while the stamp
      // matches.
      s.slot = static_cast<int>(hits_.size());
      // Filled in place: a temporary copied in costs a stalled wide read of its narrow writes.
      RaycastHit2D& hit = hits_.emplace_back();
      hit.collider = &c;
      hit.point = FromB2(point);
      hit.normal = FromB2(normal);
      hit.distance = distance;
      hit.transform = s.transform;
      hit.rigidbody = s.rigidbody;
      orders_.push_back(static_cast<std::uint32_t>(s.order));
    } else if (RaycastHit2D& kept = hits_[static_cast<std::size_t>(s.slot)]; distance < kept.distance) {
      kept.point = FromB2(point);
      kept.normal = FromB2(normal);
      kept.distance = distance;
    }
    // 1 keeps the whole ray for further hits; the fraction clips it, so Box2D looks no farther
    // than this hit. Fixtures don't arrive in order of distance, so several colliders can be
    // recorded before the nearest.
    return all_ ? 1.f : fraction;
  }

 private:
  std::vector<RaycastHit2D>& hits_;
  std::vector<std::uint32_t>& orders_;
  const QueryRules& rules_;
  std::uint64_t insideStamp_, stamp_;
  float cast_;
  bool all_;
};

// Length past which a ray from `origin` leaves the bounds of every fixture.
float Reach(const b2AABB& bounds, Vector2 origin) {
  // The farthest corner decides: bounds (0,0) to (3,4) seen from (0,0) give 5, and 1 more makes 6.
  float far = 0;
  for (float x : {bounds.lowerBound.x, bounds.upperBound.x})
    for (float y : {bounds.lowerBound.y, bounds.upperBound.y})
      far = std::max(far, (Vector2{x, y} - origin).magnitude());
  return far + 1.f;
}

// Appends `found` to `hits` nearest first, with fractions of a bounded `distance`. Sorting small
// keys beats moving whole hits: each key is the distance's bits above the hit's index (distances
// are never negative, so their bits order like the values); equal distances, rare, then go by
// registration order.
void AppendNearestFirst(std::vector<RaycastHit2D>& hits, const RayHits& found, float distance) {
  const std::size_t count = found.hits.size();
  const auto keys = std::make_unique_for_overwrite<std::uint64_t[]>(count);
  for (std::size_t i = 0; i < count; ++i)
    keys[i] = std::uint64_t{std::bit_cast<std::uint32_t>(found.hits[i].distance)} << 32 | i;
  // Distance 1 at index 2 has the key 0x3F80000000000002: 0x3F800000 above, 2 below.
  std::uint64_t* const begin = keys.get();
  std::sort(begin, begin + count);
  const auto index = [](std::uint64_t key) { return static_cast<std::uint32_t>(key); };
  for (std::uint64_t *run = begin, *end = begin + count; run != end;) {
    std::uint64_t* next = run + 1;
    while (next != end && *next >> 32 == *run >> 32) ++next;
    // The low bits have put ties in the order found, so each run of equal distances is sorted
    // anew.
    if (next - run > 1)
      std::sort(run, next, [&](std::uint64_t a, std::uint64_t b) {
        return found.orders[index(a)] < found.orders[index(b)];
      });
    run = next;
  }
  hits.reserve(hits.size() + count);
  // An infinite distance has no fraction to give, and the field stays as it was.
  const bool bounded = std::isfinite(distance);
  for (std::size_t j = 0; j < count; ++j) {
    RaycastHit2D& hit = hits.emplace_back(found.hits[index(keys[j])]);
    if (bounded) hit.fraction = hit.distance / distance;
  }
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
  // Infinity passes: it asks for an unbounded ray and is given a length below.
  if (!IsFinite(origin) || !IsFinite(direction) || std::isnan(distance) || distance < 0 || !ValidFilter(rules.filter))
    return {};
  const Vector2 dir = direction.normalized();
  const bool zero = dir.sqrMagnitude() == 0;
  const std::uint64_t insideStamp = world.NextStamp();
  // Runs even when startInColliders is false, as its marks make the cast skip these colliders. The
  // cast needs a second stamp, or it would take them for hits already recorded.
  const std::vector<Collider2D*> inside = PointQuery(world, origin, rules, insideStamp);
  std::vector<RaycastHit2D> hits;
  if (zero || rules.startInColliders)
    for (Collider2D* c : inside)
      hits.push_back({c, origin, -dir, 0.f, 0.f, &c->transform(), PhysicsAccess::State(*c).rigidbody});
  b2AABB bounds;
  // One hit at the origin settles a nearest-only query without a cast.
  if (!zero && (all || hits.empty()) && distance > 0) {
    // Box2D needs a finite end point. Without fixtures Bounds returns false, and the length 0
    // skips the cast.
    const float cast = std::isfinite(distance) ? distance : (world.Bounds(bounds) ? Reach(bounds, origin) : 0.f);
    if (cast > 0) {
      RayHits found;
      // With `all` there is at most one hit per collider, so the vector does not regrow.
      found.hits.reserve(all ? world.colliderCount() : 1);
      found.orders.reserve(found.hits.capacity());
      RayCollector collect(found, rules, insideStamp, world.NextStamp(), cast, all);
      world.world().RayCast(&collect, ToB2(origin), ToB2(origin + dir * cast));
      AppendNearestFirst(hits, found, distance);
    }
  }
  // Keeps the nearest of the hits recorded on the way.
  if (!all && hits.size() > 1) hits.resize(1);
  return hits;
}

}  // namespace engine::detail
