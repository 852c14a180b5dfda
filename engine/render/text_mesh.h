// TextMesh: world text, rendered to a texture with its font (default font when none) once per
// change of text, size, alignment or font. One rendered pixel is characterSize / 10 world units;
// the anchor's point of the block sits at the object's origin; colour tints it.
// Shown by tests/text_mesh_test.cpp.
#pragma once

#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/render/font.h"
#include "engine/render/renderer.h"
#include "engine/render/text_layout.h"

namespace engine {

class TextMesh : public Renderer {
 public:
  static constexpr int kDefaultFontSize = 13;

  std::string text;
  int fontSize = 0;           // pixels per rendered line; 0: kDefaultFontSize
  float characterSize = 1.f;  // world units per ten rendered pixels
  TextAnchor anchor = TextAnchor::UpperLeft;
  TextAlignment alignment = TextAlignment::Left;
  Color color = Color::white();
  std::shared_ptr<Font> font;  // none: Font::Default()

  // The text block's size in world units (before the transform); zero for empty text.
  Vector2 size() const;
  Bounds bounds() const override;
  void AppendDrawItems(const CameraProjection& view, DrawList& list) override;

 private:
  // The rendered text, redone when an input changed.
  const std::shared_ptr<Texture>& Rendered() const;
  std::array<Vector3, 4> Corners(const Texture& texture) const;

  mutable std::shared_ptr<Texture> texture_;
  mutable bool rendered_ = false;
  mutable std::string renderedText_;
  mutable int renderedSize_ = 0;
  mutable TextAlignment renderedAlignment_ = TextAlignment::Left;
  mutable std::shared_ptr<Font> renderedFont_;
};

}  // namespace engine
