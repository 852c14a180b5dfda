// Helpers of the render tests: a temporary content folder, PNG files written from textures,
// a world with the render module installed on a small screen, and colour checks.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/fwd.h"
#include "engine/render/texture.h"
#include "engine/testing/test_world.h"

namespace engine::testing {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Writes the texture as a PNG, creating folders on the way.
void WritePng(const std::filesystem::path& file, const Texture& texture);
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);

// A world on a width x height screen with the render module installed and registered.
TestWorldOptions RenderWorldOptions(int width, int height, std::filesystem::path contentRoot = {});

// A camera tagged MainCamera at (x, y, -10).
Camera* AddMainCamera(TestWorld& world, float orthographicSize = 5.f, Vector3 position = {0, 0, -10});

// The current render system's last frame, rasterised.
const SoftwareRenderer& LastFrame();

// Colours within `tolerance` per channel.
::testing::AssertionResult ColorNear(Color32 actual, Color32 expected, int tolerance = 2);

}  // namespace engine::testing
