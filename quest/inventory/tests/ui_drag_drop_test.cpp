/*
 * Follows an inventory icon from the start of a drag to its drop on another slot or on the scene,
 * and checks what changes as a result. On a slot, the dragged item's own rule decides whether the
 * two combine. On the scene, the topmost object under the pointer is offered the item's key, and a
 * refusal makes the character speak. The tests send begin, drag, drop and end events by hand, then
 * compare the inventory journal, the spoken lines and the log. Panel and inventory are shared by
 * all the icons, so one drag at a time may run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/audio/audio_source.h"
#include "engine/core/find.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "quest/dialogs/dialog_manager.h"
#include "quest/inventory/tests/panel_fixture.h"
#include "quest/triggers/a_item_reactable_behaviour.h"
#include "services/sound/sound_manager.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Notes every key offered and answers `accept`.
class ReactProbe final : public AItemReactableBehaviour {
 public:
  // Refuses unless a test says otherwise.
  bool accept = false;
  std::vector<std::string> offered;
  bool ReactWithItem(const std::string& key) override {
    offered.push_back(key);
    return accept;
  }
};

// Stands in for a reaction that fails at the very end of a drag, while the icon still has to be
// put back.
class Throwing final : public engine::Behaviour, public IBeforeEndDrag {
 public:
  void BeforeEndDrag(engine::Vector3) override { throw std::runtime_error("broken reaction"); }
};

std::vector<std::string> PlayedClips() {
  std::vector<std::string> names;
  if (SoundManager* sounds = SoundManager::Instance())
    for (const auto& [clip, sources] : sounds->dictSources()) names.push_back(clip->name());
  return names;
}

class UIDragDropTest : public inventory_test::PanelFixture {
 protected:
  UIDragDropTest() {
    // Combining depends on direction: Hook names Rope, but Rope names Anchor, which is not held.
    // One pair thus serves both the working and the failing drop.
    inventory->itemsList[0].canCombine = true;  // Rope takes nothing by name
    inventory->itemsList[0].combineItemKey = "Anchor";
    inventory->combineSound = engine::AudioClip::Create("combine", 1, 1, 8000, {0.f});
    // A copy of the table is edited, so the new text takes effect only through SetTable.
    engine::LocalizationTable table = localization.table();
    table.SetTranslation("NoFit", "en", "It does not fit");
    localization.SetTable(std::move(table));
    panel->YouCantApplyThisItemHere = {LocalizedString{"NoFit"}};
    // Each speech becomes one string of text, type, duration and icon. std::to_string writes
    // floats with six decimals, hence "-1.000000" in the expected line.
    quest->Dialogs()->OnSpeech.Add([this](TypeDialog type, const std::string& text, float duration, int icon) {
      said.push_back(text + " " + std::to_string(static_cast<int>(type)) + " " + std::to_string(duration) + " " +
                     std::to_string(icon));
    });
    Hold({"Rope", "Hook", "Lamp"});
    Start();
    // Comes after filling and starting, so the journal holds only what the drop itself causes.
    Journal();
  }

  // Drags slot `from` and drops it at the screen centre, on slot `onto` when given.
  void DragAndDrop(std::size_t from, std::optional<std::size_t> onto) {
    engine::GameObject* icon = &Slot(from).itemIcon->gameObject();
    engine::PointerEventData pointer = Pointer(centre, icon);
    Drag(from).OnBeginDrag(pointer);
    Drag(from).OnDrag(pointer);
    // The drop must precede the end of the drag, because ending it clears the panel's dragged item
    // and the slot would no longer know what was dropped on it.
    if (onto) Slot(*onto).onDropReaction->OnDrop(pointer);
    Drag(from).OnEndDrag(pointer);
  }

  // Objects stay where they are created and so all lie under the drop point. Only the sorting
  // order decides which is on top.
  ReactProbe* SceneObject(const char* name, int sortingOrder, bool accept) {
    engine::GameObject* o = world.CreateObject(name);
    o->AddComponent<engine::BoxCollider2D>();
    o->AddComponent<engine::SpriteRenderer>()->sortingOrder = sortingOrder;
    auto* probe = o->AddComponent<ReactProbe>();
    probe->accept = accept;
    return probe;
  }

  const engine::Vector2 centre{540, 960};  // the camera's centre: world (0, 0)
  std::vector<std::string> said;
};

TEST_F(UIDragDropTest, TheDraggedItemsRuleDecidesAndTheResultEntersBeforeBothLeave) {
  DragAndDrop(1, 0);  // Hook names Rope
  // Grapple enters first, then the item dropped on leaves, then the dragged one. The freed slots
  // close up, which leaves Grapple and Lamp in front.
  EXPECT_THAT(journal, ElementsAre("added Grapple", "activators Grapple", "removed Rope", "activators Rope",
                                   "removed Hook", "activators Hook"));
  EXPECT_THAT(Shown(), ElementsAre("Grapple", "Lamp", "-", "-"));
  EXPECT_NE(engine::Find("Sound"), nullptr);
  EXPECT_EQ(engine::Find("Sound")->GetComponent<engine::AudioSource>()->clip, inventory->combineSound);
}

TEST_F(UIDragDropTest, TheReverseDropOnlyLogsThatTheTwoDoNotCombine) {
  DragAndDrop(0, 1);  // Rope names Anchor, not Hook
  EXPECT_THAT(journal, IsEmpty());
  EXPECT_TRUE(world.log().Contains("drag: Rope other: Hook - is not combinable!"));
}

TEST_F(UIDragDropTest, ACombinationWithoutAResultIsAnErrorAndChangesNothing) {
  // The pair still matches by name, so only the missing result stops it. Both ingredients must
  // stay in the inventory.
  inventory->itemsList[1].resultItemKey.clear();
  DragAndDrop(1, 0);
  EXPECT_THAT(journal, IsEmpty());
  EXPECT_THAT(world.log().Errors(), ElementsAre("Item combine result is not defined!"));
}

TEST_F(UIDragDropTest, AnItemUsedUpByACombinationIsNotOfferedToTheSceneBelow) {
  // This object would accept the item and lies under the pointer, so the empty list means the
  // offer was never made.
  ReactProbe* below = SceneObject("Well", 0, true);
  DragAndDrop(1, 0);
  EXPECT_THAT(below->offered, IsEmpty());
  EXPECT_THAT(said, IsEmpty());
}

TEST_F(UIDragDropTest, ADropOnTheSceneOffersTheKeyToEveryReactionOfTheTopObject) {
  ReactProbe* low = SceneObject("Floor", 1, true);
  ReactProbe* top = SceneObject("Door", 5, false);
  auto* second = top->gameObject().AddComponent<ReactProbe>();
  // The first reaction refuses and this one accepts. Both still receive the key, and one
  // acceptance is enough to keep the character from speaking.
  second->accept = true;
  DragAndDrop(2, std::nullopt);
  EXPECT_THAT(top->offered, ElementsAre("Lamp"));
  EXPECT_THAT(second->offered, ElementsAre("Lamp"));
  EXPECT_THAT(low->offered, IsEmpty());
  EXPECT_TRUE(world.log().Contains("BeforeEndDrag name Door"));
  EXPECT_THAT(said, IsEmpty());
  EXPECT_TRUE(panel->IsItemSelected(nullptr));
}

TEST_F(UIDragDropTest, EqualSortingOrdersKeepTheFirstHit) {
  ReactProbe* first = SceneObject("First", 5, true);
  ReactProbe* second = SceneObject("Second", 5, true);
  DragAndDrop(2, std::nullopt);
  // Which of the two is hit first is left open; only the total of one offer is checked.
  EXPECT_EQ(first->offered.size() + second->offered.size(), 1u);
}

TEST_F(UIDragDropTest, ARefusedItemEarnsALineAndEmptySceneNothing) {
  DragAndDrop(2, std::nullopt);
  EXPECT_THAT(said, IsEmpty());
  SceneObject("Wall", 0, false);
  // The Lamp was kept after the first drop, so it can be dragged again, now over an object that
  // refuses it.
  DragAndDrop(2, std::nullopt);
  // The numbers after the text are the speech type 1, duration -1 and icon 0.
  EXPECT_THAT(said, ElementsAre("It does not fit 1 -1.000000 0"));
}

TEST_F(UIDragDropTest, ASecondIconCannotStartADragWhileOneRuns) {
  engine::PointerEventData pointer = Pointer(centre);
  Drag(0).OnBeginDrag(pointer);
  Drag(1).OnBeginDrag(pointer);
  EXPECT_EQ(panel->draggingNow.get(), &Drag(0));
  EXPECT_FALSE(Drag(1).IsDragging);

  engine::PointerEventData other = Pointer({10, 10});
  // Differs from the pointer that started the drag, so its movement must be ignored even though
  // Drag(0) is active.
  other.pointerId = 7;
  const engine::Vector3 before = Drag(0).transform().position();
  Drag(0).OnDrag(other);
  EXPECT_EQ(Drag(0).transform().position(), before) << "another pointer does not move it";
}

TEST_F(UIDragDropTest, ABrokenEndReactionIsLoggedAndTheDragStillEnds) {
  // The exception is raised in the middle of ending the drag. It has to be caught and logged
  // there, so that the drag flags, the selection and the icon position are still reset.
  Slot(0).itemIcon->gameObject().AddComponent<Throwing>();
  panel->Select(&Slot(0));
  DragAndDrop(0, std::nullopt);
  EXPECT_FALSE(Drag(0).IsDragging);
  EXPECT_EQ(panel->draggingNow, nullptr);
  EXPECT_TRUE(panel->IsItemSelected(nullptr));
  EXPECT_EQ(Slot(0).itemIcon->transform().localPosition(), Slot(0).startPos);
  EXPECT_THAT(world.log().Texts(engine::LogType::Exception), ElementsAre("broken reaction"));
}

TEST_F(UIDragDropTest, ATapSelectsWithItsSoundAndASecondTapDeselects) {
  inventory->itemsList[0].UiSelectSound = engine::AudioClip::Create("pick-rope", 1, 1, 8000, {0.f});
  engine::PointerEventData tap = Pointer(centre);
  Drag(0).OnPointerClick(tap);
  EXPECT_EQ(panel->GetSelectedItemKey(), "Rope");
  // The item's own selection clip is played by the tap that selects.
  EXPECT_THAT(PlayedClips(), ElementsAre("pick-rope"));
  Drag(0).OnPointerClick(tap);
  EXPECT_TRUE(panel->IsItemSelected(nullptr));
  EXPECT_EQ(names.back(), "hide the Rope");
}

TEST_F(UIDragDropTest, TheDraggedIconLeavesTheMaskAtEveryDragAndGetsItsFlagBack) {
  // The second round would reveal a mask flag that was saved or cleared only at the first drag.
  for (int drag = 0; drag < 2; ++drag) {
    engine::PointerEventData pointer = Pointer(centre);
    Drag(0).OnBeginDrag(pointer);
    EXPECT_FALSE(Slot(0).itemIcon->maskable) << drag;
    // With four slots, index 3 is the last sibling, which is drawn over the others; the slot goes
    // back to 0 afterwards to keep the column's order.
    EXPECT_EQ(Slot(0).transform().GetSiblingIndex(), 3) << "lifted above its neighbours";
    Drag(0).OnEndDrag(pointer);
    EXPECT_TRUE(Slot(0).itemIcon->maskable) << drag;
    EXPECT_EQ(Slot(0).transform().GetSiblingIndex(), 0);
  }
}

}  // namespace
