// FontLibrary: the context's default font (DejaVu Sans from Debian's fonts unless another file
// is given). Init() loads it and reports a clear error when it cannot, so the app can exit;
// Font::Default() loads it on first use otherwise. The render system owns the context's
// library. Shown by tests/text_mesh_test.cpp.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/fwd.h"

namespace engine {

class FontLibrary {
 public:
  static constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  explicit FontLibrary(std::filesystem::path defaultFontFile = kDefaultFontFile);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // Loads the current library's default font; false with a logged error.
  static bool Init();
  bool LoadDefault();
  // The default font; none when it cannot be loaded (the first failure is logged).
  std::shared_ptr<Font> defaultFont();

 private:
  std::filesystem::path file_;
  std::shared_ptr<Font> font_;
  bool failed_ = false;
};

}  // namespace engine
