/*
 * Checks loading PNG files as sprites and textures, decoding from memory, and how failures are
 * reported. The fixture roots a world at a temporary folder, so a picture written under its
 * Resources folder can be loaded by name without the extension. Broken files are made by altering
 * the bytes of a good one, and the log shows whether a load was silent or gave an error.
 */
#include "engine/render/png.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "engine/core/resources.h"
#include "engine/render/sprite.h"
#include "engine/render/tests/render_test_support.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::RenderWorldOptions;
using ::testing::StartsWith;
using testing::TempDir;
using testing::TestWorld;

constexpr Color32 kRed{255, 0, 0, 255};
// Colour and alpha differ, so a decoder that multiplied blue by alpha would return about 64
// instead of 255 and fail.
constexpr Color32 kSeeThrough{0, 0, 255, 64};

// 3 x 2: red bottom-left, half-clear blue top-right, the rest white.
std::shared_ptr<Texture> ThreeByTwo() {
  auto t = Texture::Solid(3, 2, {255, 255, 255, 255});
  // Opposite corners get different colours, so an image flipped in either direction would not
  // match.
  t->SetPixel(0, 0, kRed);
  t->SetPixel(2, 1, kSeeThrough);
  return t;
}

std::string ReadAll(const std::filesystem::path& file) {
  // Binary mode keeps the bytes as they are; text mode may translate line ends on some platforms.
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PngResources : public ::testing::Test {
 protected:
  std::filesystem::path Resource(const std::string& name) const { return dir_.path() / "Resources" / name; }

  // Must stay ahead of world_, whose initialiser reads the path. Members are destroyed in reverse,
  // so the world goes before the folder is deleted.
  TempDir dir_;
  TestWorld world_{RenderWorldOptions(10, 10, dir_.path())};
};

TEST_F(PngResources, SpriteIsTheWholeImage) {
  testing::WritePng(Resource("icons/key.png"), *ThreeByTwo());
  std::shared_ptr<Sprite> sprite = Resources::Load<Sprite>("icons/key");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->name(), "key");
  EXPECT_EQ(sprite->rect(), (Rect{0, 0, 3, 2}));
  EXPECT_EQ(sprite->pivot(), (Vector2{0.5f, 0.5f}));
  EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 100.f);
  // 3 x 2 pixels at 100 pixels per unit.
  EXPECT_EQ(sprite->size(), (Vector2{0.03f, 0.02f}));
  const Texture& t = *sprite->texture();
  EXPECT_EQ(t.GetPixel(0, 0), kRed);
  EXPECT_EQ(t.GetPixel(2, 1), kSeeThrough);
  EXPECT_EQ(t.GetPixel(1, 0), (Color32{255, 255, 255, 255}));
  // Compares pointers: loading the texture by itself yields the same object the sprite uses.
  EXPECT_EQ(Resources::Load<Texture>("icons/key"), sprite->texture());
  EXPECT_TRUE(world_.log().messages().empty());
}

TEST_F(PngResources, MissingFileIsNoneAndSilent) {
  EXPECT_FALSE(Resources::Load<Sprite>("icons/none"));
  EXPECT_FALSE(Resources::Load<Texture>("icons/none"));
  EXPECT_TRUE(world_.log().messages().empty());
}

struct BadPng {
  // Becomes the end of the test's name, so it must be unique and made of characters GoogleTest
  // accepts there.
  std::string name;
  std::function<std::string(std::string good)> corrupt;  // the file made from a good PNG's bytes
  std::string reason;                                    // empty: any
};

class UndecodablePng : public PngResources, public ::testing::WithParamInterface<BadPng> {};

TEST_P(UndecodablePng, IsNoneWithOneErrorNamingThePath) {
  testing::WritePng(Resource("good.png"), *ThreeByTwo());
  // The good file serves only as a source of bytes; the altered copy is what gets loaded.
  testing::WriteBytes(Resource("art/bad.png"), GetParam().corrupt(ReadAll(Resource("good.png"))));
  EXPECT_FALSE(Resources::Load<Sprite>("art/bad"));
  const std::string prefix = "RENDER: cannot decode Resources/art/bad.png: ";
  // A single matcher in ElementsAre also demands exactly one error.
  EXPECT_THAT(world_.log().Errors(), ElementsAre(StartsWith(prefix)));
  if (!GetParam().reason.empty()) {
    EXPECT_THAT(world_.log().Errors(), ElementsAre(prefix + GetParam().reason));
  }
}

// A PNG starts with an 8-byte signature, then 4 bytes of chunk length and 4 of chunk type, so the
// width sits at offset 16 and the height at 20, both big-endian. Replacing 4 bytes changes the
// width alone, which is why the expected text still has the height 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, UndecodablePng,
    ::testing::Values(BadPng{"NotAnImage", [](std::string) { return std::string("hello, this is text"); }, ""},
                      BadPng{"SignatureOnly", [](std::string good) { return good.substr(0, 8); }, ""},
                      BadPng{"Truncated", [](std::string good) { return good.substr(0, 40); }, ""},
                      BadPng{"TooLarge",
                             [](std::string good) { return good.replace(16, 4, std::string("\x00\x00\x4e\x20", 4)); },
                             "image too large (20000x2)"},
                      BadPng{"AGigabyteOfPixels",
                             [](std::string good) {
                               // 16384 x 16384 pixels at 4 bytes each is 1 GiB. The explicit
                               // length 8 is needed because the literal contains zero bytes, at
                               // which a plain string would end.
                               return good.replace(16, 8, std::string("\x00\x00\x40\x00\x00\x00\x40\x00", 8));
                             },
                             "image too large (16384x16384)"},
                      BadPng{"Empty", [](std::string) { return std::string(); }, "empty file"}),
    [](const ::testing::TestParamInfo<BadPng>& info) { return info.param.name; });

TEST_F(PngResources, BytesDecodeLikeTheFile) {
  testing::WritePng(Resource("pic.png"), *ThreeByTwo());
  std::string error;
  std::shared_ptr<Texture> t = DecodeImageBytes(ReadAll(Resource("pic.png")), error);
  ASSERT_TRUE(t) << error;
  EXPECT_EQ(t->width(), 3);
  EXPECT_EQ(t->GetPixel(0, 0), kRed);
  // A failed decode returns null and fills in the reason.
  EXPECT_EQ(DecodeImageBytes("not an image", error), nullptr);
  EXPECT_FALSE(error.empty());
}

TEST(Png, WriteToAMissingFolderFails) {
  TempDir dir;
  std::string error;
  auto t = ThreeByTwo();
  // WritePngFile does not create folders, unlike the WritePng test helper.
  EXPECT_FALSE(WritePngFile(dir.path() / "no" / "such" / "x.png", t->width(), t->height(), t->data(), error));
  EXPECT_EQ(error, "cannot write the file");
}

}  // namespace
}  // namespace engine
