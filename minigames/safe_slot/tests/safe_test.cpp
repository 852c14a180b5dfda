/*
 * Drives the safe's lock puzzle through simulated taps and stepped frames, with three pieces wired
 * to one manager. The fixture builds slots, pieces and key, then steps the world once; the tests
 * tap pieces through Select, which steps until the key's journey has ended and records where the
 * key went. The checks then read the manager's and the pieces' public state, together with the
 * recorded path. Frames last 1/64 s, a power of two, so the summed times carry no rounding error.
 */
#include "minigames/safe_slot/safe_mini_game_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics2d/box_collider2d.h"
#include "minigames/keypads/tests/puzzle_world.h"

namespace {

// Slots 1..3 at x = -1, 0, 1 (pieces at y = 1), the key's low height -2, password "123".
// Pieces A, B, C stand in slots 2, 1, 3 and belong in slots 1, 3, 3.
class SafeSlot : public ::testing::Test {
 protected:
  SafeSlot() {
    safe = world.CreateWith<SafeMiniGameManager>("Safe");
    safe->winPassword = "123";
    safe->backBtn = world.CreateObject("Back");
    safe->MasterKey = &world.CreateObject("MasterKey")->transform();
    safe->MasterKey->SetPosition({0.f, 0.f, 0.f});
    // The low marker stands at x = 2 while the key starts at x = 0. A key that headed for the
    // marker itself, and not just for its height, would move diagonally and fail the path check.
    safe->posDownMasterKey = &world.CreateObject("Low")->transform();
    safe->posDownMasterKey->SetPosition({2.f, -2.f, 0.f});
    for (int slot = 1; slot <= 3; ++slot) {
      engine::GameObject* marker = world.CreateObject("Slot" + std::to_string(slot));
      marker->transform().SetPosition({slot - 2.f, 0.5f, 0.f});
      safe->MasterKeyPositions.push_back(&marker->transform());
    }
    const struct {
      const char* name;
      int standsIn;
      int belongsIn;
    } pieces[] = {{"A", 2, 1}, {"B", 1, 3}, {"C", 3, 3}};
    for (const auto& p : pieces) {
      engine::GameObject* o = world.Key(p.name, {p.standsIn - 2.f, 1.f, 0.f});
      auto* piece = o->AddComponent<SafeMiniGamePuzzle>();
      piece->Manager = safe;
      piece->currKey = p.standsIn;
      piece->key = p.belongsIn;
      piece->nowSelectSprite = world.CreateObject(std::string(p.name) + "Selected");
      piece->nowSelectSprite->SetActive(false);
      piece->truePositionSprite = world.CreateObject(std::string(p.name) + "InPlace");
      safe->downPuzzles.push_back(piece);
    }
    safe->onWin.AddListener([this] { ++wins; });
    // Stepping comes after all the wiring. The first test then finds the key at y = -3 before any
    // tap, though it was placed at 0.
    world.Step();
  }
  // Counts from 0 in the order A, B, C, unlike slots, which count from 1: Piece(0) is A, standing
  // in slot 2.
  SafeMiniGamePuzzle* Piece(int i) { return safe->downPuzzles[static_cast<std::size_t>(i)].get(); }
  bool AnyColliderOn() {
    for (const auto& p : safe->downPuzzles)
      if (p->GetComponent<engine::BoxCollider2D>()->enabled()) return true;
    return false;
  }
  // Taps the piece and steps until the key has reached it, recording the key's path.
  void Select(int i) {
    world.finger().Tap(locks_test::PuzzleWorld::Screen(Piece(i)->transform().position()));
    bool travelling = false;
    // The cap of 600 frames, about 9.4 s, ends the loop even if the key never arrives.
    for (int f = 0; f < 600; ++f) {
      world.Step(1.f / 64);
      path.push_back(safe->MasterKey->position());
      if (!AnyColliderOn()) travelling = true;
      // Colliders are on before the journey too, so they must have been seen off first. A piece
      // selected twice ends with onSelectNow false, which is why selectCount == 0 also counts as
      // an end.
      if (travelling && (Piece(i)->onSelectNow || safe->selectCount == 0) && AnyColliderOn()) break;
      // After a win the colliders stay off, so the condition above would never hold.
      if (safe->win) break;
    }
  }

  locks_test::PuzzleWorld world;
  SafeMiniGameManager* safe = nullptr;
  std::vector<engine::Vector3> path;
  int wins = 0;
};

TEST_F(SafeSlot, TheKeyStartsLowAndTravelsDownAcrossAndUpToAPiece) {
  EXPECT_NEAR(safe->MasterKey->position().y, -3.f, 1e-6f);
  world.finger().Tap(locks_test::PuzzleWorld::Screen(Piece(0)->transform().position()));
  world.Settle(1.f / 64);
  EXPECT_FALSE(AnyColliderOn());
  EXPECT_FALSE(safe->backBtn->activeSelf());
  EXPECT_TRUE(Piece(0)->nowSelectSprite->activeSelf());
  Select(0);
  EXPECT_TRUE(Piece(0)->onSelectNow);
  EXPECT_TRUE(safe->backBtn->activeSelf());
  EXPECT_NEAR(safe->MasterKey->position().x, 0.f, 1e-6f) << "under slot 2";
  EXPECT_NEAR(safe->MasterKey->position().y, 0.5f, 1e-6f);
  for (std::size_t k = 1; k < path.size(); ++k) {
    const bool straight = std::abs(path[k].x - path[k - 1].x) < 1e-6f || std::abs(path[k].y - path[k - 1].y) < 1e-6f;
    EXPECT_TRUE(straight) << "diagonal step at frame " << k;
  }
}

TEST_F(SafeSlot, ASwapThatSpellsThePasswordOpensTheSafeForGood) {
  Select(0);
  Select(1);
  // In list order currKey now reads 1, 2, 3, while key reads 1, 3, 3: winning does not need each
  // piece to be in its own slot.
  EXPECT_EQ(Piece(0)->currKey, 1);
  EXPECT_EQ(Piece(1)->currKey, 2);
  EXPECT_NEAR(Piece(0)->transform().position().x, -1.f, 1e-6f);
  EXPECT_NEAR(Piece(1)->transform().position().x, 0.f, 1e-6f);
  EXPECT_TRUE(Piece(0)->truePositionSprite->activeSelf()) << "A belongs in slot 1";
  EXPECT_FALSE(Piece(1)->truePositionSprite->activeSelf()) << "B belongs in slot 3, whatever the code says";
  EXPECT_FALSE(Piece(0)->nowSelectSprite->activeSelf());
  EXPECT_TRUE(safe->win);
  // 100 frames are about 1.56 s and 140 about 2.19 s, so onWin must fire between the two, later
  // than the win flag.
  world.StepFrames(100, 1.f / 64);
  EXPECT_EQ(wins, 0);
  world.StepFrames(40, 1.f / 64);
  EXPECT_EQ(wins, 1);
  EXPECT_NEAR(safe->MasterKey->position().y, -2.f, 1e-6f) << "the key still drops";
  EXPECT_FALSE(AnyColliderOn());
  EXPECT_FALSE(safe->backBtn->activeSelf());
}

TEST_F(SafeSlot, SelectingAPieceTwiceOnlyClearsTheSelection) {
  Select(2);
  Select(2);
  world.StepFrames(100, 1.f / 64);
  EXPECT_EQ(Piece(2)->currKey, 3);
  EXPECT_NEAR(Piece(2)->transform().position().x, 1.f, 1e-6f);
  EXPECT_EQ(safe->selectCount, 0);
  EXPECT_FALSE(Piece(2)->onSelectNow);
  EXPECT_FALSE(safe->win);
  EXPECT_TRUE(AnyColliderOn());
  EXPECT_TRUE(Piece(2)->truePositionSprite->activeSelf()) << "judged again at the swap";
}

}  // namespace
