// PNG files: decoding into a Texture (stb_image; PNG files, PNG or JPEG bytes) and encoding
// RGBA pixels (stb image_write). Both report failure with a reason and never throw; files over kMaxPngBytes,
// images wider or taller than kMaxPngSide and images of more than kMaxPngPixels pixels (64 MiB
// decoded) are refused from the header, before decoding.
// Shown by tests/png_test.cpp.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace engine {

constexpr int kMaxPngSide = 16384;
constexpr std::uintmax_t kMaxPngBytes = 256u << 20;
constexpr std::uint64_t kMaxPngPixels = 16u << 20;

// The decoded image, or nullptr with the reason in `error` (a missing file included).
std::shared_ptr<Texture> DecodePngFile(const std::filesystem::path& file, std::string& error);

// PNG or JPEG bytes decoded, with the same limits; nullptr with the reason in `error`.
std::shared_ptr<Texture> DecodeImageBytes(std::string_view bytes, std::string& error);

// Writes width x height packed pixels, top row first; false with the reason in `error`.
bool WritePngFile(const std::filesystem::path& file, int width, int height, const std::uint32_t* pixels,
                  std::string& error);

}  // namespace engine
