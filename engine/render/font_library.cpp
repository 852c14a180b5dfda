/*
 * Loads the default font on demand and remembers the outcome, so that repeated defaultFont calls
 * after a failure neither reopen the file nor log again.
 */
#include "engine/render/font_library.h"

#include <string>

#include "engine/core/current.h"
#include "engine/core/log.h"
#include "engine/render/font.h"

namespace engine {

template <>
FontLibrary& DefaultInstance<FontLibrary>() {
  static FontLibrary library;
  return library;
}

FontLibrary::FontLibrary(std::filesystem::path defaultFontFile) : file_(std::move(defaultFontFile)) {}

FontLibrary::~FontLibrary() = default;

bool FontLibrary::Init() { return Current<FontLibrary>().LoadDefault(); }

bool FontLibrary::LoadDefault() {
  // Only a loaded font ends the call here; after a failure, calling LoadDefault directly tries the
  // file again, unlike defaultFont.
  if (font_) return true;
  std::string error;
  font_ = Font::Load(file_, error);
  failed_ = !font_;
  if (failed_) {
    Debug::LogError("RENDER: cannot load the default font " + file_.string() + ": " + error);
    return false;
  }
  font_->SetIdentity(file_.stem().string(), file_.string());
  return true;
}

std::shared_ptr<Font> FontLibrary::defaultFont() {
  if (!font_ && !failed_) LoadDefault();
  return font_;
}

}  // namespace engine
