/*
 * Supplies what the render tests share: a scratch folder, file writers, world options with the
 * render module, a main camera, and access to the last frame with a tolerant colour comparison. A
 * test builds its world from the options, adds a camera, steps, and then reads pixels through the
 * current render system.
 */
#include "engine/render/tests/render_test_support.h"

#include <stdlib.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/png.h"
#include "engine/render/register_render.h"
#include "engine/render/render.h"
#include "engine/render/render_system.h"
#include "engine/render/software_renderer.h"

namespace engine::testing {

namespace fs = std::filesystem;

TempDir::TempDir() {
  std::string pattern = (fs::temp_directory_path() / "render-test-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so it needs a writable buffer. If it fails, path_
  // stays empty and the destructor removes nothing.
  if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  // The overload with an error code reports a failed removal without throwing a filesystem error
  // out of the destructor.
  if (!path_.empty()) fs::remove_all(path_, ec);
}

void WritePng(const fs::path& file, const Texture& texture) {
  fs::create_directories(file.parent_path());
  std::string error;
  // ASSERT needs a void function and returns from this helper only; the calling test runs on.
  ASSERT_TRUE(WritePngFile(file, texture.width(), texture.height(), texture.data(), error)) << error;
}

void WriteBytes(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TestWorldOptions RenderWorldOptions(int width, int height, fs::path contentRoot) {
  TestWorldOptions options;
  options.contentRoot = std::move(contentRoot);
  options.registerTypes = [](TypeRegistry& r) { RegisterRenderComponents(r); };
  options.install = [](Context& c) { InstallRender(c); };
  // The screen size travels as text, such as "100x100".
  options.device.Set("screen", std::to_string(width) + "x" + std::to_string(height));
  return options;
}

Camera* AddMainCamera(TestWorld& world, float orthographicSize, Vector3 position) {
  GameObject* o = world.CreateObject("Main Camera");
  o->SetTag("MainCamera");
  o->transform().SetPosition(position);
  auto* camera = o->AddComponent<Camera>();
  camera->orthographicSize = orthographicSize;
  return camera;
}

const SoftwareRenderer& LastFrame() {
  // Stands in when there is no render system or no frame yet, so callers need no null check.
  static const SoftwareRenderer empty;
  RenderSystem* system = RenderSystem::current();
  const SoftwareRenderer* frame = system ? system->backend().frame() : nullptr;
  return frame ? *frame : empty;
}

::testing::AssertionResult ColorNear(Color32 a, Color32 e, int tolerance) {
  auto near = [tolerance](int x, int y) { return std::abs(x - y) <= tolerance; };
  if (near(a.r, e.r) && near(a.g, e.g) && near(a.b, e.b) && near(a.a, e.a)) return ::testing::AssertionSuccess();
  // The int conversions print numbers; a byte-sized channel would be streamed as a character.
  return ::testing::AssertionFailure() << "got (" << int{a.r} << ", " << int{a.g} << ", " << int{a.b} << ", "
                                       << int{a.a} << "), expected (" << int{e.r} << ", " << int{e.g} << ", "
                                       << int{e.b} << ", " << int{e.a} << ")";
}

}  // namespace engine::testing
