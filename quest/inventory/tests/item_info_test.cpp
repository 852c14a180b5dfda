/*
 * Checks how an item decides whether it combines with another, and how its icon is loaded and
 * released. The combining tests build items in place and read the verdict, with the log as a
 * second witness. The icon tests follow the set of owner names that keeps a sprite loaded.
 */
#include "quest/inventory/item_info.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/current.h"
#include "engine/core/resources.h"
#include "engine/locale/localization.h"
#include "quest/inventory/tests/inventory_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using inventory_test::Item;

class ItemInfoTest : public inventory_test::InventoryFixture {};

// The combine key belongs to the dragged item and may hold a star; the other key is the partner's
// own.
struct MaskCase {
  const char* combineKey;
  const char* otherKey;
  bool combines;
};

TEST_F(ItemInfoTest, TheCombineKeyNamesThePartnerExactlyOrAsAStarMask) {
  // A star stands for word characters, possibly none, so "Key*" takes "Key" and "KeyGold". Finding
  // the mask inside a longer key is not enough: "OldKey" and "BigKeyRed" fail. A lone star matches
  // nothing, while identical texts combine even if they contain a star.
  const MaskCase cases[] = {
      {"Key*", "KeyGold", true},   {"Key*", "OldKey", false},  {"Key*", "BigKeyRed", false},
      {"*Key", "GoldKey", true},   {"*", "Rope", false},       {"Rope", "Rope", true},
      {"Ro*e", "Ro*e", true},      {"Key*", "Key", true},      {"Rope", "Ropes", false},
  };
  for (const MaskCase& c : cases) {
    const ItemInfo dragged = Item("Dragged", true, c.combineKey, "Result");
    EXPECT_EQ(dragged.IsCombinableWith(Item(c.otherKey, true)), c.combines) << c.combineKey << " vs " << c.otherKey;
  }
}

TEST_F(ItemInfoTest, BothItemsMustBeCombinable) {
  EXPECT_FALSE(Item("Hook", true, "Rope").IsCombinableWith(Item("Rope", false)));
  EXPECT_FALSE(Item("Hook", false, "Rope").IsCombinableWith(Item("Rope", true)));
}

TEST_F(ItemInfoTest, TheMaskTestLogsItsMatchCount) {
  Item("Dragged", true, "Key*").IsCombinableWith(Item("KeyGold", true));
  // The log shows the star rewritten as the expression \w*.
  EXPECT_THAT(world.log().Texts(engine::LogType::Log), ElementsAre("s KeyGold, m Key\\w*, matches.Count 1"));
}

TEST_F(ItemInfoTest, AMaskThatIsNoValidExpressionRefusesWithAnErrorInsteadOfThrowing) {
  // The bracket is not escaped, so the mask turns into an expression with an unclosed group.
  EXPECT_FALSE(Item("Hook", true, "Rope(*").IsCombinableWith(Item("Rope(", true)));
  EXPECT_THAT(world.log().Errors(), ElementsAre("ItemInfo: combine key 'Rope(*' of 'Hook' is not a valid mask"));
}

TEST_F(ItemInfoTest, TheIconStaysLoadedUntilTheLastOwnerLetsGo) {
  ItemInfo rope = Item("Rope");
  rope.iconResourcePath = "Inventory/Rope";
  std::shared_ptr<engine::Sprite> first = rope.LoadIcon("slot-1");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(rope.LoadIcon("slot-2"), first);

  // Releasing a name that holds nothing must not cost the real owners their icon.
  rope.ReleaseIcon("never-held");
  rope.ReleaseIcon("slot-1");
  EXPECT_EQ(rope.loadedIcon, first);
  rope.ReleaseIcon("slot-2");
  EXPECT_EQ(rope.loadedIcon, nullptr);
  EXPECT_THAT(rope.iconOwners, IsEmpty());
  // The test still holds the old sprite, so a new one cannot share its address and the comparison
  // is reliable.
  EXPECT_NE(engine::Resources::Load<engine::Sprite>("Inventory/Rope"), first) << "the asset left the cache";
}

TEST_F(ItemInfoTest, ForcedUnloadForgetsEveryOwner) {
  ItemInfo rope = Item("Rope");
  rope.iconResourcePath = "Inventory/Rope";
  rope.LoadIcon("a");
  rope.LoadIcon("b");
  rope.FonceUnloadIcon();
  EXPECT_EQ(rope.loadedIcon, nullptr);
  EXPECT_THAT(rope.iconOwners, IsEmpty());
}

TEST_F(ItemInfoTest, AnEmptyIconPathGivesNoSpriteAndAnErrorAMissingOneRecordsTheOwner) {
  engine::Localization localization;
  engine::CurrentScope<engine::Localization> scope(&localization);
  engine::LocalizationTable table;
  table.AddLanguage("en", "English");
  table.SetTranslation("RopeName", "en", "Rope");
  localization.SetTable(std::move(table));
  ItemInfo rope = Item("Rope");
  rope.name.mTerm = "RopeName";
  EXPECT_EQ(rope.LoadIcon("slot"), nullptr);
  EXPECT_THAT(world.log().Errors(), ElementsAre("ItemInfo.LoadIcon: iconReference.RuntimeKey is null. This=Rope"));
  EXPECT_THAT(rope.iconOwners, IsEmpty());

  rope.iconResourcePath = "Inventory/Nothing";
  EXPECT_EQ(rope.LoadIcon("slot"), nullptr);
  // A failed load still records the owner, unlike an empty path, which is refused before that.
  EXPECT_THAT(rope.iconOwners, ElementsAre("slot"));
}

}  // namespace
