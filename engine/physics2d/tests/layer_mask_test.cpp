/*
 * Checks the mapping between layer numbers and names, the masks built from names, and what becomes
 * of a request to name a layer. Cases deriving from PhysicsTest run in a world with the physics
 * module installed. The last one builds a bare TestWorld, where built-in names still resolve but a
 * new name is refused with one assert message.
 */
#include "engine/physics2d/layer_mask.h"

#include <gtest/gtest.h>

#include "engine/physics2d/tests/physics2d_fixture.h"

namespace engine::testing {
namespace {

class LayerMaskTest : public PhysicsTest {};

TEST_F(LayerMaskTest, BuiltInNamesMapBothWays) {
  const std::pair<int, const char*> builtIn[] = {
      {0, "Default"}, {1, "TransparentFX"}, {2, "Ignore Raycast"}, {4, "Water"}, {5, "UI"}};
  for (const auto& [layer, name] : builtIn) {
    EXPECT_EQ(LayerMask::NameToLayer(name), layer) << name;
    EXPECT_EQ(LayerMask::LayerToName(layer), name);
  }
  EXPECT_EQ(LayerMask::NameToLayer("water"), -1) << "names are exact";
  EXPECT_EQ(LayerMask::NameToLayer(""), -1) << "unnamed layers are not found by an empty name";
  EXPECT_EQ(LayerMask::LayerToName(3), "");
  EXPECT_EQ(LayerMask::LayerToName(32), "");
  EXPECT_EQ(LayerMask::LayerToName(-1), "");
}

TEST_F(LayerMaskTest, GetMaskSetsABitPerNamedLayerAndReportsUnknownNames) {
  EXPECT_EQ(LayerMask::GetMask({"Default", "UI"}), 1 | (1 << 5));
  // The unknown name adds no bit and costs one warning; the known one still counts.
  EXPECT_EQ(LayerMask::GetMask({"Water", "Nowhere"}), 1 << 4);
  EXPECT_EQ(world.log().Texts(LogType::Warning), Names{"PHYSICS2D: GetMask: no layer is named 'Nowhere'"});
}

TEST_F(LayerMaskTest, ContentNamesLayersForItsWorldOnly) {
  LayerMask::SetLayerName(31, "Hotspots");
  EXPECT_EQ(LayerMask::NameToLayer("Hotspots"), 31);
  // Bit 31 is the sign bit of an int, so the shift is done unsigned and then cast.
  EXPECT_EQ(LayerMask::GetMask({"Hotspots"}), static_cast<int>(1u << 31));
  LayerMask::SetLayerName(32, "Nope");
  EXPECT_EQ(world.log().Texts(LogType::Assert).size(), 1u);
}

TEST(LayerMaskWithoutWorld, ReadsBuiltInNamesAndRefusesChanges) {
  TestWorld bare;
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  LayerMask::SetLayerName(8, "Player");
  EXPECT_EQ(LayerMask::NameToLayer("Player"), -1);
  EXPECT_EQ(bare.log().Texts(LogType::Assert).size(), 1u);
}

}  // namespace
}  // namespace engine::testing
