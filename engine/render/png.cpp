/*
 * Converts between encoded image bytes and RGBA pixels through stb. Files and in-memory bytes both
 * end in DecodeImageBytes, which reads the dimensions from the header and applies the limits
 * before the full decode. Writing encodes the whole image in memory first, so an encoding failure
 * leaves the target file untouched.
 */
#include "engine/render/png.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>
#include <fstream>
#include <vector>

#include "engine/core/file_read.h"

namespace engine {

namespace {

// stb may deliver its output in several pieces, so each one is appended to the vector passed as
// context.
void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<unsigned char>*>(context);
  const auto* bytes = static_cast<const unsigned char*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::shared_ptr<Texture> DecodePngFile(const std::filesystem::path& file, std::string& error) {
  std::string text;
  if (!ReadRegularFile(file, kMaxPngBytes, text, error)) return nullptr;
  return DecodeImageBytes(text, error);
}

std::shared_ptr<Texture> DecodeImageBytes(std::string_view text, std::string& error) {
  // Checked here as well because callers can pass bytes directly; the limit also keeps the length
  // within int for the cast below.
  if (text.size() > kMaxPngBytes) {
    error = "file too large";
    return nullptr;
  }
  if (text.empty()) {
    error = "empty file";
    return nullptr;
  }
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const int length = static_cast<int>(text.size());
  int w = 0, h = 0, channels = 0;
  if (!stbi_info_from_memory(bytes, length, &w, &h, &channels)) {
    error = stbi_failure_reason();
    return nullptr;
  }
  // The product is taken in 64 bits. 4096x4096 is exactly the pixel limit and passes, while
  // 16384x16384 meets the side limit but is refused.
  if (w <= 0 || h <= 0 || w > kMaxPngSide || h > kMaxPngSide ||
      static_cast<std::uint64_t>(w) * static_cast<std::uint64_t>(h) > kMaxPngPixels) {
    error = "image too large (" + std::to_string(w) + "x" + std::to_string(h) + ")";
    return nullptr;
  }
  // The final 4 asks for four channels whatever the file holds, which the four-byte pixel copy
  // below relies on.
  unsigned char* decoded = stbi_load_from_memory(bytes, length, &w, &h, &channels, 4);
  if (!decoded) {
    error = stbi_failure_reason();
    return nullptr;
  }
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  std::memcpy(pixels.data(), decoded, pixels.size() * 4);
  stbi_image_free(decoded);
  return std::make_shared<Texture>(w, h, std::move(pixels));
}

bool WritePngFile(const std::filesystem::path& file, int width, int height, const std::uint32_t* pixels,
                  std::string& error) {
  if (width <= 0 || height <= 0 || !pixels) {
    error = "no image";
    return false;
  }
  std::vector<unsigned char> encoded;
  if (!stbi_write_png_to_func(&AppendBytes, &encoded, width, height, 4, pixels, width * 4)) {
    error = "cannot encode the image";
    return false;
  }
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(encoded.data()), static_cast<std::streamsize>(encoded.size()));
  out.close();
  // Tested after close() so that a failed open, write or final flush is reported.
  if (!out) {
    error = "cannot write the file";
    return false;
  }
  return true;
}

}  // namespace engine
