// Test helpers of the inventory: a started quest root in the test content's "Start" scene whose
// inventory holds a small catalog set in code, and a journal of the inventory's events.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/context.h"
#include "engine/core/prefs.h"
#include "engine/input/input_module.h"
#include "engine/input/register_input.h"
#include "engine/physics2d/physics2d_module.h"
#include "engine/physics2d/register_physics2d.h"
#include "engine/render/register_render.h"
#include "engine/render/render.h"
#include "engine/render/render_backend.h"
#include "engine/testing/test_world.h"
#include "engine/ui/register_ui.h"
#include "engine/ui/ui.h"
#include "quest/inventory/inventory_manager.h"
#include "quest/inventory/item_info.h"
#include "quest/root/simple_quest.h"
#include "quest/tests/quest_test_world.h"

namespace inventory_test {

inline ItemInfo Item(std::string key, bool canCombine = false, std::string combineItemKey = {},
                     std::string resultItemKey = {}) {
  ItemInfo item;
  item.key = std::move(key);
  item.canCombine = canCombine;
  item.combineItemKey = std::move(combineItemKey);
  item.resultItemKey = std::move(resultItemKey);
  return item;
}

inline int Stored(const std::string& key, int missing = -1) { return engine::Prefs::GetInt("ITEMS_" + key, missing); }

// The quest's test world with rendering, the interface toolkit, 2D physics and input as well.
inline engine::testing::TestWorldOptions Options(std::function<void(engine::TypeRegistry&)> types = {}) {
  engine::testing::TestWorldOptions options = quest_test::Options([types](engine::TypeRegistry& registry) {
    engine::RegisterRenderComponents(registry);
    engine::RegisterUiComponents(registry);
    engine::RegisterPhysics2DComponents(registry);
    engine::RegisterInputComponents(registry);
    if (types) types(registry);
  });
  options.install = [audio = options.install](engine::Context& context) {
    audio(context);
    engine::InstallRender(context);
    engine::InstallUi(context);
    engine::InstallPhysics2D(context);
    engine::InstallInput(context);
  };
  return options;
}

class InventoryFixture : public ::testing::Test {
 protected:
  explicit InventoryFixture(std::function<void(engine::TypeRegistry&)> types = {}) : world(Options(std::move(types))) {
    EXPECT_TRUE(quest_test::LoadScene(world, "Start"));
    quest = SimpleQuest::Instance();
    inventory = quest->Inventory();
    inventory->itemsList = {Item("Rope"), Item("Hook", true, "Rope", "Grapple"), Item("Grapple"), Item("Lamp")};
  }

  // Notes every event of the inventory as "added K", "removed K" or "activators K".
  void Journal() {
    inventory->OnItemAdded.Add([this](const std::string& k) { journal.push_back("added " + k); });
    inventory->OnItemRemoved.Add([this](const std::string& k) { journal.push_back("removed " + k); });
    inventory->OnItemChangeForActivators.Add([this](const std::string& k) { journal.push_back("activators " + k); });
  }

  std::vector<std::string> journal;  // before the world: a show ended by its shutdown still writes here
  quest_test::QuestWorld world;
  SimpleQuest* quest = nullptr;
  InventoryManager* inventory = nullptr;
};

}  // namespace inventory_test
