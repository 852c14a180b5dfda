/*
 * Each call looks the component up afresh and passes over null keys, so a panel may run these over
 * its whole list, gaps included. KeyIsWhite reads back what SetKeyColor wrote, which lets the
 * sprite colour serve as the pressed state.
 */
#include "minigames/keypads/detail/key_panel.h"

#include "engine/physics2d/box_collider2d.h"
#include "engine/render/sprite_renderer.h"

namespace keypads::detail {

void SetKeyCollider(const engine::Ref<engine::GameObject>& key, bool enabled) {
  if (!key) return;
  if (auto* box = key->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(enabled);
}

void SetKeyColor(const engine::Ref<engine::GameObject>& key, engine::Color color) {
  if (!key) return;
  if (auto* sprite = key->GetComponent<engine::SpriteRenderer>()) sprite->color = color;
}

bool KeyIsWhite(const engine::Ref<engine::GameObject>& key) {
  if (!key) return false;
  auto* sprite = key->GetComponent<engine::SpriteRenderer>();
  return sprite && sprite->color == engine::Color::white();
}

}  // namespace keypads::detail
