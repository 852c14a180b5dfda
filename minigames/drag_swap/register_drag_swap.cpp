/*
 * Gives the type registry the names by which scene data and event calls reach the fields and
 * operations of these puzzles. The strings must match the ones in the scenes, so renaming a C++
 * member is harmless to them while changing a string is not. State worked out at run time, such as
 * a tile's myPos or a photo's pointerId, is not registered.
 */
#include "minigames/drag_swap/register_drag_swap.h"

#include "engine/core/reflect/type_registry.h"
#include "minigames/drag_swap/letter_blocks.h"
#include "minigames/drag_swap/photo.h"
#include "minigames/drag_swap/qr_code.h"

void RegisterDragSwap(engine::TypeRegistry& registry) {
  registry.Add<Photo>("Photo")
      .Field("curNumber", &Photo::curNumber)
      .Field("correctNumber", &Photo::correctNumber)
      .Operation("Initialize", &Photo::Initialize)
      .Operation("SetOnCorrectPosition", &Photo::SetOnCorrectPosition);
  // Solved is a field as well as a result, so a scene can begin with the row already solved.
  registry.Add<PhotosController>("PhotosController")
      .Field("OnWin", &PhotosController::OnWin)
      .Field("photoMoveSound", &PhotosController::photoMoveSound)
      .Field("photos", &PhotosController::photos)
      .Field("initialized", &PhotosController::initialized)
      .Field("Solved", &PhotosController::Solved)
      .Operation("Solve", &PhotosController::Solve)
      .Operation("Initialize", &PhotosController::Initialize);
  using Blocks = PuzzleBlocksMiniGameManager::Blocks;
  // The handler is a nested class, and its registered name carries the outer class and a dot.
  registry.Add<Blocks>("PuzzleBlocksMiniGameManager.Blocks").Field("oldPos", &Blocks::oldPos).Field("Manager", &Blocks::Manager);
  registry.Add<PuzzleBlocksMiniGameManager>("PuzzleBlocksMiniGameManager")
      .Field("BlocksObj", &PuzzleBlocksMiniGameManager::BlocksObj)
      .Field("DownPos", &PuzzleBlocksMiniGameManager::DownPos)
      .Field("blocker", &PuzzleBlocksMiniGameManager::blocker)
      .Field("OnWin", &PuzzleBlocksMiniGameManager::OnWin)
      .Field("winString", &PuzzleBlocksMiniGameManager::winString)
      .Field("upSound", &PuzzleBlocksMiniGameManager::upSound)
      .Field("placedSound", &PuzzleBlocksMiniGameManager::placedSound)
      .Operation("CheckWin", &PuzzleBlocksMiniGameManager::CheckWin);
  registry.Add<QrCodeMiniGamePart>("QrCodeMiniGamePart")
      .Field("temp", &QrCodeMiniGamePart::temp)
      .Field("myNumPos", &QrCodeMiniGamePart::myNumPos)
      .Field("Manager", &QrCodeMiniGamePart::Manager)
      .Operation("OffCollider", &QrCodeMiniGamePart::OffCollider);
  registry.Add<QrCodeMiniGameManager>("QrCodeMiniGameManager")
      .Field("Parts", &QrCodeMiniGameManager::Parts)
      .Field("OnWin", &QrCodeMiniGameManager::OnWin)
      .Operation("CheckWin", &QrCodeMiniGameManager::CheckWin)
      .Operation("OffAllCollider", &QrCodeMiniGameManager::OffAllCollider);
  // selected is static and outlives the scene it points into. Without this hook a photo held when
  // one run ends could still count as held in the next.
  registry.AddResetHook([] { Photo::selected = nullptr; });
}
