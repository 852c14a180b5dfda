/*
 * Casts a ray and picks out the hits whose objects carry wanted tags. Hits are sorted from near to
 * far, then walked in that order until a blocking tag ends the search. The order matters: without
 * it, an object behind a blocker could be reported.
 */
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/box_collider.h"
#include "foundation/utils/plon_utils.h"

int PlonUtils::CastHitComparer::Compare(const engine::RaycastHit& h1, const engine::RaycastHit& h2) const {
  const float d1 = engine::Vector3::Distance(h1.point, lookPoint);
  const float d2 = engine::Vector3::Distance(h2.point, lookPoint);
  if (d1 > d2) return 1;
  if (d1 < d2) return -1;
  return 0;
}

void PlonUtils::SortCastHits(engine::Vector3 lookPos, std::vector<engine::RaycastHit>& hits) {
  const CastHitComparer comparer{lookPos};
  // A stable sort keeps hits at equal distance in the order the cast returned them.
  std::stable_sort(hits.begin(), hits.end(), [&comparer](const engine::RaycastHit& a, const engine::RaycastHit& b) {
    return comparer.Compare(a, b) < 0;
  });
}

bool PlonUtils::FindInCastHits(const std::vector<engine::RaycastHit>& hits, std::vector<engine::RaycastHit>& match,
                               const TagSet* findTags, const TagSet* blockingTags,
                               const engine::BoxCollider* ignoreThis) {
  // The box stands for its whole game object, so other colliders on that object are ignored too.
  // Null ignores nothing.
  return FindInCastHits(hits, match, findTags, blockingTags, ignoreThis ? &ignoreThis->gameObject() : nullptr);
}

bool PlonUtils::FindInCastHits(const std::vector<engine::RaycastHit>& hits, std::vector<engine::RaycastHit>& match,
                               const TagSet* findTags, const TagSet* blockingTags,
                               const engine::GameObject* ignoreThis) {
  // Old matches are dropped first, so hits and match must be different vectors.
  match.clear();
  bool found = false;
  for (const engine::RaycastHit& hit : hits) {
    if (!hit.collider) continue;
    const engine::GameObject& object = hit.collider->gameObject();
    if (&object == ignoreThis) continue;
    // Null findTags accepts any tag, whereas an empty set accepts none.
    if (!findTags || findTags->count(object.tag())) {
      match.push_back(hit);
      found = true;
    }
    // Checked after the match, so a blocker with a wanted tag is still reported before the search
    // stops. An ignored object never blocks, as it was skipped above.
    if (blockingTags && blockingTags->count(object.tag())) break;
  }
  return found;
}

bool PlonUtils::FindByRay(std::vector<engine::RaycastHit>& matchHits, const TagSet* findTags,
                          const TagSet* blockingTags, const engine::BoxCollider* ignoreThis,
                          const engine::Transform& lookTransform, float maxDistance) {
  const engine::Ray ray{lookTransform.position(), lookTransform.forward().normalized()};
  return FindByRay(matchHits, findTags, blockingTags, ignoreThis, ray, maxDistance);
}

bool PlonUtils::FindByRay(std::vector<engine::RaycastHit>& matchHits, const TagSet* findTags,
                          const TagSet* blockingTags, const engine::BoxCollider* ignoreThis,
                          const engine::Ray& lookRay, float maxDistance) {
  std::vector<engine::RaycastHit> hits = engine::Physics::RaycastAll(lookRay, maxDistance);
  SortCastHits(lookRay.origin, hits);
  if (FindInCastHits(hits, matchHits, findTags, blockingTags, ignoreThis)) return true;
  // With no match the caller receives all sorted hits instead, including those of the ignored
  // object. The return value must be checked before treating matchHits as matches.
  matchHits = std::move(hits);
  return false;
}
