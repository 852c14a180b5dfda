// Font: a TrueType font (SDL_ttf) that renders text to textures: white glyphs with their
// coverage as alpha, lines split at '\n' and aligned within the block, so a tint colours them.
// Each font holds its own reference on the TrueType library. Main thread only.
// Shown by tests/text_mesh_test.cpp.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/asset.h"
#include "engine/render/text_layout.h"
#include "engine/render/texture.h"

namespace engine {

class Font final : public Asset {
 public:
  // nullptr with the reason in `error` when the file cannot be opened as a font.
  static std::shared_ptr<Font> Load(const std::filesystem::path& file, std::string& error);
  // The current font library's default font; none when it cannot be loaded (logged).
  static std::shared_ptr<Font> Default();
  ~Font() override;

  static constexpr int kMaxPixelSize = 1024;

  // The text at `pixelSize` pixels per line; nullptr for text without glyphs, or (logged) for a
  // size above kMaxPixelSize or text the font cannot render.
  std::shared_ptr<Texture> RenderText(std::string_view text, int pixelSize, TextAlignment alignment) const;

 private:
  struct Handle;
  explicit Font(std::unique_ptr<Handle> handle);
  std::unique_ptr<Handle> handle_;
};

}  // namespace engine
