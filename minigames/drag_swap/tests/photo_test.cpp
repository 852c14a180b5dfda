/*
 * Checks the photo row by dragging photos with one or two simulated fingers and reading back
 * positions, numbers and recorded hits. Make loads the scene and steps the world once, which lets
 * the controller reverse the row, so P0 begins on the right and P2 on the left. Tests name photos
 * by their original index, wherever they stand now.
 */
#include "minigames/drag_swap/photo.h"

#include <string>

#include "engine/core/transform.h"
#include "minigames/boards_shared/tests/boards_test_world.h"

namespace boards_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The object gets id 10 + i and its Photo component 20 + i; the controller's list refers to the
// component ids. The trigger collider and the weightless body let photos report overlaps without
// falling.
std::string PhotoAt(int i, float x, float w) {
  return R"({"id": )" + std::to_string(10 + i) + R"(, "name": "P)" + std::to_string(i) + R"(", "transform": {"position": [)" +
         std::to_string(x) + R"(, 0, 0]}, "components": [{"type": "Photo", "id": )" + std::to_string(20 + i) +
         R"(, "fields": {"curNumber": )" + std::to_string(i) + R"(}}, {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [)" +
         std::to_string(w) + R"(, 1]}}, {"type": "Rigidbody2D", "fields": {"gravityScale": 0}}]})";
}

// Three photos P0 P1 P2 at x = -1.5, 0, 1.5 (numbers 0 1 2), shown reversed by the controller.
std::string Row(bool solved) {
  return R"({"id": 1, "name": "Photos", "components": [{"type": "PhotosController", "fields": {"photos": [20, 21, 22], "Solved": )" +
         std::string(solved ? "true" : "false") + R"(, "OnWin": [{"target": 9004, "call": "Hit", "arg": "win"}]}}],
     "children": [)" + PhotoAt(0, -1.5f, 1.4f) + "," + PhotoAt(1, 0.f, 1.4f) + "," + PhotoAt(2, 1.5f, 1.4f) + "]}";
}

class DragSwapPhotos : public BoardsTest {
 protected:
  PhotosController* Make(bool solved = false) {
    Load(Row(solved));
    world.Step();
    return engine::Find("Photos")->GetComponent<PhotosController>();
  }
  Photo* P(int i) { return engine::Find("Photos/P" + std::to_string(i))->GetComponent<Photo>(); }
  float X(int i) { return P(i)->transform().position().x; }
};

TEST_F(DragSwapPhotos, TheRowStartsReversedAroundItsMiddle) {
  Make();
  EXPECT_FLOAT_EQ(X(0), 1.5f);
  EXPECT_FLOAT_EQ(X(1), 0.f);
  EXPECT_FLOAT_EQ(X(2), -1.5f);
  // P0 now stands in place 2 but belongs in place 0. The middle photo keeps its number under the
  // reversal.
  EXPECT_EQ(P(0)->curNumber, 2);
  EXPECT_EQ(P(0)->correctNumber, 0);
  EXPECT_TRUE(P(1)->IsOnPlace());
  EXPECT_TRUE(P(0)->Active());
}

TEST_F(DragSwapPhotos, DroppingOnAnOverlappingPhotoSwapsAndTheLastRightSwapWins) {
  PhotosController* photos = Make();
  // Dropped at x = -1.45, P0 reaches to -0.75 while P1 begins at -0.7, so it overlaps P2 alone,
  // although it crossed P1 on the way. This one swap puts the row right.
  finger().Drag(Screen(1.5f, 0.f), Screen(-1.45f, 0.05f), 0.3f);
  Play(2);
  EXPECT_FLOAT_EQ(X(0), -1.5f);
  EXPECT_FLOAT_EQ(X(2), 1.5f);
  EXPECT_FLOAT_EQ(P(0)->transform().position().z, 0.f);
  EXPECT_THAT(Hits(), ElementsAre("win"));
  EXPECT_TRUE(photos->Solved);
  EXPECT_FALSE(P(1)->Active());
  EXPECT_FALSE(Photo::selected);
}

TEST_F(DragSwapPhotos, ADropAwayFromTheOthersReturnsThePhoto) {
  PhotosController* photos = Make();
  photos->photoMoveSound = {Clip("shuffle")};
  // At y = 2.5 the photo spans 2 to 3, clear of the row, whose top is at 0.5.
  finger().Drag(Screen(0.f, 0.f), Screen(0.2f, 2.5f), 0.3f);
  Play(2);
  EXPECT_EQ(P(1)->transform().position(), engine::Vector3(0, 0, 0));
  EXPECT_EQ(Playing(photos->photoMoveSound[0]), 1) << "a move sound all the same";
  EXPECT_THAT(Hits(), IsEmpty());
  EXPECT_FALSE(Photo::selected);
}

TEST_F(DragSwapPhotos, OnePhotoIsHeldAtATime) {
  Make();
  finger().Press(Screen(0.f, 0.f), 0);
  Play(1);
  // Pointer 1 presses P0 while pointer 0 still holds P1; the press must be ignored rather than
  // take over the selection.
  finger().Press(Screen(1.5f, 0.f), 1);
  finger().MoveTo(Screen(1.5f, 2.f), 1);
  Play(2);
  EXPECT_EQ(Photo::selected.get(), P(1));
  EXPECT_FLOAT_EQ(X(0), 1.5f);
  EXPECT_FLOAT_EQ(P(0)->transform().position().y, 0.f) << "the second finger moves nothing";
  finger().Release(1);
  Play(1);
  EXPECT_EQ(Photo::selected.get(), P(1)) << "another finger's release leaves the held photo";
  finger().Release(0);
  Play(1);
  EXPECT_FALSE(Photo::selected);
}

TEST_F(DragSwapPhotos, APhotoDisabledWhileHeldGoesBackAndLetsGo) {
  Make();
  finger().Press(Screen(0.f, 0.f));
  finger().MoveTo(Screen(0.f, 1.f));
  Play(2);
  EXPECT_GT(P(1)->transform().position().y, 0.5f);
  EXPECT_FLOAT_EQ(P(1)->transform().position().z, -1.f) << "floats in front while dragged";
  // Disabling has to undo the drag by itself, since the release comes later. That release is still
  // played, with no photo held.
  P(1)->SetEnabled(false);
  EXPECT_EQ(P(1)->transform().position(), engine::Vector3(0, 0, 0));
  EXPECT_FALSE(Photo::selected);
  EXPECT_FALSE(P(1)->pointerId.has_value());
  finger().Release();
  Play(1);
}

TEST_F(DragSwapPhotos, SolveWinsOnceWithoutMovingThePhotos) {
  PhotosController* photos = Make();
  photos->Solve();
  photos->Solve();
  EXPECT_THAT(Hits(), ElementsAre("win"));
  // Solve settles the numbers but not the positions: P0 counts as on its place while still
  // standing at the right end.
  EXPECT_FLOAT_EQ(X(0), 1.5f);
  EXPECT_TRUE(P(0)->IsOnPlace());
}

TEST_F(DragSwapPhotos, ASolvedRowIsNeitherReversedNorPressable) {
  Make(true);
  // With Solved set in the scene, P0 keeps its scene position on the left.
  EXPECT_FLOAT_EQ(X(0), -1.5f);
  EXPECT_FALSE(P(0)->Active());
}

}  // namespace
}  // namespace boards_test
