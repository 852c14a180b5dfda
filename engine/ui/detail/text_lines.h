// Text measuring and line breaking for interface text. TextMeasurer measures rendered widths
// with one font (remembering recent results, since wrapping and best fit measure the same
// strings again); WrapLines splits paragraphs at '\n' and breaks them at spaces, and a word
// longer than a line between characters. ComposeLines stacks rendered lines into one texture.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/fwd.h"
#include "engine/render/text_layout.h"

namespace engine::detail {

class TextMeasurer {
 public:
  // Widths and heights in pixels of text at `pixelSize`; 0 for empty text.
  int Width(const Font& font, std::string_view text, int pixelSize);
  int LineHeight(const Font& font, int pixelSize);
  // Forgets everything (another font).
  void Clear() { widths_.clear(); }

 private:
  // Keyed by the size and the text; the line height under the size alone.
  std::unordered_map<std::string, int> widths_;
};

// Lines of `text` no wider than maxWidth pixels; maxWidth <= 0 breaks only at '\n'.
std::vector<std::string> WrapLines(std::string_view text, int maxWidth, const Font& font, int pixelSize,
                                   TextMeasurer& measurer);

// The lines rendered white on clear, each aligned within the widest, `step` pixels apart, each
// `lineHeight` tall. None when no line has glyphs.
std::shared_ptr<Texture> ComposeLines(const std::vector<std::string>& lines, const Font& font, int pixelSize,
                                      int lineHeight, int step, TextAlignment alignment);

}  // namespace engine::detail
