/*
 * Measures, wraps and assembles text, using Font::RenderText as the one source of sizes and
 * pixels. TextMeasurer renders a string to learn its size and remembers the number. WrapLines asks
 * it about ever longer candidates until one no longer fits, and ComposeLines renders finished
 * lines and merges them into a single texture.
 */
#include "engine/ui/detail/text_lines.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/font.h"
#include "engine/render/texture.h"

namespace engine::detail {

namespace {

// On reaching this many entries, Width empties the whole map, remembered line heights included.
constexpr std::size_t kMaxRemembered = 4096;
constexpr int kMaxSide = 4096;  // pixels; bounds the memory of one text's texture

// Length of the UTF-8 code point starting at text[i].
std::size_t CodePointLength(std::string_view text, std::size_t i) {
  // Counts the lead byte and the continuation bytes (binary 10xxxxxx) after it, so the bytes C3 A9
  // give 2. The result is at least 1, so a caller stepping by it moves on even through malformed
  // text.
  std::size_t n = 1;
  while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
  return n;
}

// Empty parts are kept: "a  b" with two spaces gives "a", "" and "b", and empty text gives one
// empty part. The parts are views into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

}  // namespace

int TextMeasurer::Width(const Font& font, std::string_view text, int pixelSize) {
  if (text.empty()) return 0;
  std::string key = std::to_string(pixelSize) + ':' + std::string(text);
  if (auto it = widths_.find(key); it != widths_.end()) return it->second;
  const std::shared_ptr<Texture> rendered = font.RenderText(text, pixelSize, TextAlignment::Left);
  // A failed render counts as width 0, and that result is remembered as well.
  const int width = rendered ? rendered->width() : 0;
  if (widths_.size() >= kMaxRemembered) widths_.clear();
  widths_.emplace(std::move(key), width);
  return width;
}

int TextMeasurer::LineHeight(const Font& font, int pixelSize) {
  // Without the colon that Width puts after the size, this key cannot match one of its keys: "16"
  // against "16:abc".
  std::string key = std::to_string(pixelSize);
  if (auto it = widths_.find(key); it != widths_.end()) return it->second;
  const std::shared_ptr<Texture> rendered = font.RenderText(" ", pixelSize, TextAlignment::Left);
  const int height = rendered ? rendered->height() : pixelSize;
  widths_.emplace(std::move(key), height);
  return height;
}

std::vector<std::string> WrapLines(std::string_view text, int maxWidth, const Font& font, int pixelSize,
                                   TextMeasurer& measurer) {
  std::vector<std::string> lines;
  for (std::string_view paragraph : Split(text, '\n')) {
    if (maxWidth <= 0) {
      lines.emplace_back(paragraph);
      continue;
    }
    std::string line;
    for (std::string_view word : Split(paragraph, ' ')) {
      // An empty part from a double space adds one space to a line already begun, so inner spacing
      // survives. At the start of a paragraph the line is still empty, so leading spaces vanish.
      std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
      if (measurer.Width(font, candidate, pixelSize) <= maxWidth) {
        line = std::move(candidate);
        continue;
      }
      if (!line.empty()) lines.push_back(std::move(line));
      // A moved-from string has an unspecified value, so it is cleared before being built up
      // again.
      line.clear();
      // A word wider than a line is broken between characters.
      std::size_t i = 0;
      // A word that merely did not fit behind the previous ones also comes through here, and stays
      // whole if it fits on its own line. The last piece remains in `line`, so the next word can
      // still join it.
      while (i < word.size()) {
        const std::size_t n = CodePointLength(word, i);
        std::string next = line + std::string(word.substr(i, n));
        // The first character of a line is accepted even if it alone is wider than maxWidth;
        // otherwise an empty line would be pushed ahead of it.
        if (!line.empty() && measurer.Width(font, next, pixelSize) > maxWidth) {
          lines.push_back(std::move(line));
          next = std::string(word.substr(i, n));
        }
        line = std::move(next);
        i += n;
      }
    }
    // Pushed even when empty, so a blank paragraph keeps its row.
    lines.push_back(std::move(line));
  }
  return lines;
}

std::shared_ptr<Texture> ComposeLines(const std::vector<std::string>& lines, const Font& font, int pixelSize,
                                      int lineHeight, int step, TextAlignment alignment) {
  std::vector<std::shared_ptr<Texture>> rendered;
  int width = 0;
  for (const std::string& line : lines) {
    // Empty lines store a null entry so that the index still gives each line's row below.
    rendered.push_back(line.empty() ? nullptr : font.RenderText(line, pixelSize, TextAlignment::Left));
    if (rendered.back()) width = std::max(width, rendered.back()->width());
  }
  if (width == 0 || lines.empty()) return nullptr;
  // Three lines with a step of 20 and a line height of 18 need 2 * 20 + 18 = 58 rows. The maximum
  // keeps room for one line if the step is negative.
  int height = std::max(lineHeight, static_cast<int>(lines.size() - 1) * step + lineHeight);
  if (width > kMaxSide || height > kMaxSide) {
    Debug::LogWarning("UI: text of " + std::to_string(width) + " x " + std::to_string(height) +
                      " pixels is cut to " + std::to_string(kMaxSide) + " pixels a side");
    width = std::min(width, kMaxSide);
    height = std::min(height, kMaxSide);
  }
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  const float align = alignment == TextAlignment::Left ? 0.f : (alignment == TextAlignment::Center ? 0.5f : 1.f);
  for (std::size_t i = 0; i < rendered.size(); ++i) {
    const Texture* line = rendered[i].get();
    if (!line) continue;
    // Alignment is a share of the free space: a 60 pixel line centered in 100 starts at 20. A line
    // wider than the cut texture would start below 0, so it is held at the left edge.
    const int x0 = std::max(0, static_cast<int>(static_cast<float>(width - line->width()) * align));
    const int y0 = static_cast<int>(i) * step;  // rows from the top
    for (int y = 0; y < line->height(); ++y) {
      const int row = y0 + y;
      if (row < 0 || row >= height) continue;
      const std::uint32_t* src = line->data() + static_cast<std::size_t>(y) * line->width();
      std::uint32_t* dst = pixels.data() + static_cast<std::size_t>(row) * width + x0;
      const int count = std::min(line->width(), width - x0);
      // Lines overlap when the step is smaller than their height. Keeping the pixel with the
      // larger top byte stops the clear area of a later line from erasing glyphs already placed.
      for (int x = 0; x < count; ++x)
        if ((src[x] >> 24) > (dst[x] >> 24)) dst[x] = src[x];
    }
  }
  auto texture = std::make_shared<Texture>(width, height, std::move(pixels));
  texture->filterMode = FilterMode::Point;
  return texture;
}

}  // namespace engine::detail
