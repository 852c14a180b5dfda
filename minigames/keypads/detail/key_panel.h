// Helpers of the keypads: the box collider and sprite colour of a key object, each skipped
// when the key lacks it.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"

namespace keypads::detail {

void SetKeyCollider(const engine::Ref<engine::GameObject>& key, bool enabled);
void SetKeyColor(const engine::Ref<engine::GameObject>& key, engine::Color color);
// False for a key without a sprite renderer.
bool KeyIsWhite(const engine::Ref<engine::GameObject>& key);

}  // namespace keypads::detail
