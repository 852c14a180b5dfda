/*
 * Opens TrueType fonts through SDL_ttf and renders text into RGBA textures. Each font's Handle
 * answers for one TTF_Init, so the library stays up while a font lives. RenderText is const yet
 * sets size and alignment on the underlying font before drawing, so calls on one font must not
 * overlap.
 */
#include "engine/render/font.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstring>

#include "engine/core/current.h"
#include "engine/core/log.h"
#include "engine/render/font_library.h"

namespace engine {

struct Font::Handle {
  TTF_Font* font = nullptr;
  int size = 0;
  // The font has to close before the library quits. After a failed open font is null, and only the
  // TTF_Init is given back.
  ~Handle() {
    if (font) TTF_CloseFont(font);
    TTF_Quit();
  }
};

Font::Font(std::unique_ptr<Handle> handle) : handle_(std::move(handle)) {}

Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::filesystem::path& file, std::string& error) {
  if (TTF_Init() != 0) {
    error = TTF_GetError();
    return nullptr;
  }
  auto handle = std::make_unique<Handle>();
  handle->size = 16;
  handle->font = TTF_OpenFont(file.string().c_str(), handle->size);
  if (!handle->font) {
    error = TTF_GetError();
    return nullptr;
  }
  // make_shared cannot reach the private constructor.
  return std::shared_ptr<Font>(new Font(std::move(handle)));
}

std::shared_ptr<Font> Font::Default() { return Current<FontLibrary>().defaultFont(); }

std::shared_ptr<Texture> Font::RenderText(std::string_view text, int pixelSize, TextAlignment alignment) const {
  // Empty text and text of newlines alone have nothing to draw.
  if (text.find_first_not_of("\n") == std::string_view::npos) return nullptr;
  if (!ENGINE_ASSERT(pixelSize > 0, "Font::RenderText: the size must be positive")) return nullptr;
  if (pixelSize > kMaxPixelSize) {
    Debug::LogError("RENDER: font size " + std::to_string(pixelSize) + " is above " + std::to_string(kMaxPixelSize));
    return nullptr;
  }
  if (handle_->size != pixelSize) {
    if (TTF_SetFontSize(handle_->font, pixelSize) != 0) {
      Debug::LogError(std::string("RENDER: cannot size font ") + name() + ": " + TTF_GetError());
      return nullptr;
    }
    // Recorded only after success, so a failed resize is tried again on the next call.
    handle_->size = pixelSize;
  }
  TTF_SetFontWrappedAlign(handle_->font, alignment == TextAlignment::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                         : alignment == TextAlignment::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                             : TTF_WRAPPED_ALIGN_LEFT);
  // SDL_ttf needs a terminating null, which a string_view does not promise.
  const std::string utf8(text);
  // A wrap width of 0 breaks lines only at newlines.
  SDL_Surface* glyphs = TTF_RenderUTF8_Blended_Wrapped(handle_->font, utf8.c_str(), SDL_Color{255, 255, 255, 255}, 0);
  if (!glyphs) {
    Debug::LogError(std::string("RENDER: cannot render text with font ") + name() + ": " + TTF_GetError());
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(glyphs);
  if (!rgba) {
    Debug::LogError(std::string("RENDER: cannot convert rendered text: ") + SDL_GetError());
    return nullptr;
  }
  // Copied row by row because a surface's pitch may exceed its width times 4, while the texture's
  // rows are packed.
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h));
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(pixels.data() + static_cast<std::size_t>(y) * rgba->w,
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * 4);
  auto texture = std::make_shared<Texture>(rgba->w, rgba->h, std::move(pixels));
  SDL_FreeSurface(rgba);
  return texture;
}

}  // namespace engine
