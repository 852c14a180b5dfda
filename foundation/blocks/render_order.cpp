/*
 * Applies mask and depth settings to the sprite renderers found below an object.
 * ChangeMaskInteraction keeps its renderers in a list that Gather fills once, while ReOrderByZ
 * searches afresh on each call.
 */
#include "foundation/blocks/render_order.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

void ChangeMaskInteraction::Awake() {
  if (pickAllChildRenderersOnAwake) Gather();
}

void ChangeMaskInteraction::Gather() {
  // The flag limits gathering to one pass, so renderers added below the object later are not
  // picked up.
  if (spriteRenderersObtained) return;
  spriteRenderersObtained = true;
  for (engine::SpriteRenderer* renderer : GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    engine::Ref<engine::SpriteRenderer> ref(renderer);
    // Pre-filled renderers are kept and not listed twice.
    if (std::find(spriteRenderers.begin(), spriteRenderers.end(), ref) == spriteRenderers.end())
      spriteRenderers.push_back(ref);
  }
}

void ChangeMaskInteraction::SetMaskInteraction(int maskInteraction) {
  // Values such as -1 or 3 are refused before the cast, and the renderers stay as they were.
  if (maskInteraction < 0 || maskInteraction > 2) {
    engine::Debug::LogWarning("BLOCKS: " + ToString() + ": unknown mask interaction " + std::to_string(maskInteraction),
                              this);
    return;
  }
  SetMaskInteraction(static_cast<engine::SpriteMaskInteraction>(maskInteraction));
}

void ChangeMaskInteraction::SetMaskInteraction(engine::SpriteMaskInteraction maskInteraction) {
  // Covers a call that comes before Awake has gathered anything.
  if (pickAllChildRenderersOnAwake && spriteRenderers.empty()) Gather();
  for (const auto& ref : spriteRenderers)
    if (engine::SpriteRenderer* renderer = ref.get()) renderer->maskInteraction = maskInteraction;
}

void ReOrderByZ::Reorder() {
  auto renderers = GetComponentsInChildren<engine::SpriteRenderer>(true);
  std::reverse(renderers.begin(), renderers.end());
  // Reversed, children come before their parents: a parent placed later carries its children
  // along, so nested sprites end deeper than their own step put them.
  for (std::size_t i = 0; i < renderers.size(); ++i) {
    renderers[i]->sortingOrder = 0;
    engine::Transform& t = renderers[i]->transform();
    engine::Vector3 p = t.position();
    // Flat siblings A, B, C are visited as C, B, A and get z 0, -1, -2. A child first set to 0
    // ends at -1 if its parent then moves from 0 to -1.
    p.z = -static_cast<float>(i);
    t.SetPosition(p);
  }
  engine::Debug::Log("Reordering finish.");
}
