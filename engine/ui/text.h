// Text: a string in its rect with a font (default font when none): lines break at '\n' and, when
// wrapping, at spaces to the rect's width; truncation keeps the lines that fit its height; best fit
// takes the largest fitting size. Rendered at the canvas's pixel scale into one cached texture,
// redone on change; placed by alignment. Reports its preferred size. Shown by tests/text_test.cpp.
#pragma once

#include <memory>
#include <string>

#include "engine/render/font.h"
#include "engine/render/text_layout.h"
#include "engine/ui/detail/text_lines.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_interfaces.h"

namespace engine {

class Text final : public Graphic, public ILayoutElement {
 public:
  enum class HorizontalWrapMode { Wrap, Overflow };
  enum class VerticalWrapMode { Truncate, Overflow };

  Text() { color = Color(0.196f, 0.196f, 0.196f, 1); }

  std::shared_ptr<Font> font;  // none: Font::Default()
  std::string text;
  int fontSize = 14;           // units per line
  float lineSpacing = 1.f;     // line heights between baselines
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;  // units
  int resizeTextMaxSize = 40;

  void SetText(std::string value) { text = std::move(value); }

  // The width of the longest line unwrapped, and the height of the lines wrapped to the
  // rect's width, in units at fontSize.
  float preferredWidth() const;
  float preferredHeight() const;
  // The lines last drawn and their size in units (after wrapping, truncation and best fit).
  const std::vector<std::string>& renderedLines() const { return lines_; }
  int renderedFontSize() const { return renderedSize_; }

  void AppendDrawItems(GraphicDrawContext& context) override;

  float GetMinSize(int) const override { return 0; }
  float GetPreferredSize(int axis) const override;
  float GetFlexibleSize(int) const override { return -1.f; }

 private:
  struct Layout {
    std::vector<std::string> lines;
    int pixelSize = 0;
    int lineHeight = 0;
    int step = 0;
  };
  struct Key {
    std::string text;
    const Font* font = nullptr;
    int fontSize = 0, minSize = 0, maxSize = 0;
    float lineSpacing = 0, scale = 0, width = 0, height = 0;
    int alignment = 0, horizontal = 0, vertical = 0;
    bool bestFit = false;
    bool operator==(const Key&) const = default;
  };

  std::shared_ptr<Font> ResolveFont() const;
  // The lines for a box of width x height pixels at `scale` pixels per unit.
  Layout LayOut(const Font& font, float scale, float width, float height) const;
  // The lines at one pixel size; `fits` tells whether all of them fit the box.
  Layout LinesAt(const Font& font, int pixelSize, float width, float height, bool& fits) const;

  mutable detail::TextMeasurer measurer_;
  mutable const Font* measuredFont_ = nullptr;
  Key key_;
  std::shared_ptr<Texture> texture_;
  std::vector<std::string> lines_;
  int renderedSize_ = 0;
};

}  // namespace engine
