// SpriteRendrerExtensions: replace one channel of a sprite renderer's colour, the other three
// unchanged. Shown by extensions/tests/object_extensions_test.cpp.
#pragma once

#include "engine/render/sprite_renderer.h"

class SpriteRendrerExtensions {
 public:
  SpriteRendrerExtensions() = delete;
  static void SetR(engine::SpriteRenderer& sr, float r) { sr.color.r = r; }
  static void SetG(engine::SpriteRenderer& sr, float g) { sr.color.g = g; }
  static void SetB(engine::SpriteRenderer& sr, float b) { sr.color.b = b; }
  static void SetAlpha(engine::SpriteRenderer& sr, float a) { sr.color.a = a; }
};
