/*
 * Publishes the puzzle components to a type registry under string names. RegisterRecipePuzzles is
 * the entry point; it hands the same registry to two local helpers and then adds the scales
 * itself. Each chain starts with a type name and pairs further names with member pointers, fields
 * first and parameterless operations after them. The compiler checks the pointers but not the
 * strings, so renaming a member leaves its registered name unchanged unless the string is edited
 * too.
 */
#include "minigames/recipe_puzzles/register_recipe_puzzles.h"

#include "engine/core/reflect/type_registry.h"
#include "minigames/recipe_puzzles/him_lab_game.h"
#include "minigames/recipe_puzzles/mokeys_mini_game.h"
#include "minigames/recipe_puzzles/neurons_game.h"
#include "minigames/recipe_puzzles/scales_mini_game.h"

namespace {

// Covers the item and the game together, since each refers to the other: the game lists its items,
// and every item holds its manager.
void RegisterLab(engine::TypeRegistry& registry) {
  // The item has no operations. Its manager field is overwritten for listed items when the game's
  // Initialize runs, while clip is never assigned by the item or the game and has to be supplied
  // from outside.
  registry.Add<himLabItem>("himLabItem").Field("manager", &himLabItem::manager).Field("clip", &himLabItem::clip);
  // The registered fields include running state, such as curKey and swiped, beside the scene
  // references and clips. PlayClip is public but takes a clip argument and is left out, as are the
  // private helpers and the two recipe constants. The step names matter beyond this table: clip
  // marks name methods such as "RedInBottle" and "FoliageEnd" as strings.
  registry.Add<himLabGame>("himLabGame")
      .Field("animation", &himLabGame::animation)
      .Field("red", &himLabGame::red)
      .Field("blue", &himLabGame::blue)
      .Field("green", &himLabGame::green)
      .Field("bubbles", &himLabGame::bubbles)
      .Field("bubbles2", &himLabGame::bubbles2)
      .Field("powderInBottle", &himLabGame::powderInBottle)
      .Field("powderLeft", &himLabGame::powderLeft)
      .Field("powderRight", &himLabGame::powderRight)
      .Field("bottleSwiper", &himLabGame::bottleSwiper)
      .Field("items", &himLabGame::items)
      .Field("curKey", &himLabGame::curKey)
      .Field("makeGreen", &himLabGame::makeGreen)
      .Field("blueFail", &himLabGame::blueFail)
      .Field("redFail", &himLabGame::redFail)
      .Field("burnFail", &himLabGame::burnFail)
      .Field("mixtureFail", &himLabGame::mixtureFail)
      .Field("foliageBack", &himLabGame::foliageBack)
      .Field("swipeLeft", &himLabGame::swipeLeft)
      .Field("swipeRight", &himLabGame::swipeRight)
      .Field("OnWin", &himLabGame::OnWin)
      .Field("swiped", &himLabGame::swiped)
      .Field("Hint", &himLabGame::Hint)
      .Operation("Initialize", &himLabGame::Initialize)
      .Operation("RedInBottle", &himLabGame::RedInBottle)
      .Operation("BlueInBottle", &himLabGame::BlueInBottle)
      .Operation("Seethe", &himLabGame::Seethe)
      .Operation("MakeGreen", &himLabGame::MakeGreen)
      .Operation("CheckGreenBlue", &himLabGame::CheckGreenBlue)
      .Operation("CheckGreenRed", &himLabGame::CheckGreenRed)
      .Operation("CheckBurn", &himLabGame::CheckBurn)
      .Operation("CheckMixture", &himLabGame::CheckMixture)
      .Operation("Mixtured", &himLabGame::Mixtured)
      .Operation("SwipedLeft", &himLabGame::SwipedLeft)
      .Operation("SwipedRight", &himLabGame::SwipedRight)
      .Operation("Clear", &himLabGame::Clear)
      .Operation("CheckOnLiquidInBottle", &himLabGame::CheckOnLiquidInBottle)
      .Operation("FoliageCheck", &himLabGame::FoliageCheck)
      .Operation("FoliageEnd", &himLabGame::FoliageEnd)
      .Operation("SwipeBottle", &himLabGame::SwipeBottle)
      .Operation("CheckHintStatus", &himLabGame::CheckHintStatus);
}

// Holds both two-selection puzzles, the ordering one and the pairs one, each as a piece type
// followed by its manager type.
void RegisterPairs(engine::TypeRegistry& registry) {
  // Manager has to be supplied through this field or from other code, because neither class
  // assigns it and a figure without it ignores taps. Active records the selection but is not read
  // by the tap handling.
  registry.Add<MokeysMiniGameMonkey>("MokeysMiniGameMonkey")
      .Field("Manager", &MokeysMiniGameMonkey::Manager)
      .Field("Active", &MokeysMiniGameMonkey::Active)
      .Field("childrenMonkey", &MokeysMiniGameMonkey::childrenMonkey)
      .Field("myKey", &MokeysMiniGameMonkey::myKey)
      .Operation("OnSelect", &MokeysMiniGameMonkey::OnSelect)
      .Operation("OffSelect", &MokeysMiniGameMonkey::OffSelect);
  // The fields firstMonkey, secondMonkey and counter describe one selection and belong together:
  // at rest both references are null and counter is 0. The target code is an ordinary field with a
  // default here, unlike the lab's constants, so it can differ per instance.
  registry.Add<MokeysMiniGameManager>("MokeysMiniGameManager")
      .Field("firstMonkey", &MokeysMiniGameManager::firstMonkey)
      .Field("secondMonkey", &MokeysMiniGameManager::secondMonkey)
      .Field("monkeys", &MokeysMiniGameManager::monkeys)
      .Field("counter", &MokeysMiniGameManager::counter)
      .Field("curKey", &MokeysMiniGameManager::curKey)
      .Field("winKey", &MokeysMiniGameManager::winKey)
      .Field("withChildrens", &MokeysMiniGameManager::withChildrens)
      .Field("OnWin", &MokeysMiniGameManager::OnWin)
      .Field("soundPlay", &MokeysMiniGameManager::soundPlay)
      .Operation("Swipe", &MokeysMiniGameManager::Swipe)
      .Operation("CheckOnWin", &MokeysMiniGameManager::CheckOnWin);
  // The anim and circleCollider members are left out because OnEnable looks them up on the tile
  // and would overwrite a stored value. The myNeighbors and particle lists are registered
  // separately but are read by the same index, so their order must agree.
  registry.Add<NeuronObj>("NeuronObj")
      .Field("manager", &NeuronObj::manager)
      .Field("id", &NeuronObj::id)
      .Field("show", &NeuronObj::show)
      .Field("hide", &NeuronObj::hide)
      .Field("winState", &NeuronObj::winState)
      .Field("myImg", &NeuronObj::myImg)
      .Field("onTrue", &NeuronObj::onTrue)
      .Field("myNeighbors", &NeuronObj::myNeighbors)
      .Field("particle", &NeuronObj::particle)
      .Field("clickSound", &NeuronObj::clickSound)
      .Operation("CheckOnSelect", &NeuronObj::CheckOnSelect)
      .Operation("colliderOn", &NeuronObj::colliderOn)
      .Operation("colliderOff", &NeuronObj::colliderOff)
      .Operation("HideThis", &NeuronObj::HideThis)
      .Operation("WinStateThis", &NeuronObj::WinStateThis)
      .Operation("CheckOnParticleStart", &NeuronObj::CheckOnParticleStart)
      .Operation("myImgOn", &NeuronObj::myImgOn);
  // The win field is a latch: an instance that starts with it true never fires onWin. Both
  // selection slots are expected to be empty between pairs, which ClearAll ensures after each
  // comparison.
  registry.Add<NeuronsGame>("NeuronsGame")
      .Field("NeuronsList", &NeuronsGame::NeuronsList)
      .Field("selected1", &NeuronsGame::selected1)
      .Field("selected2", &NeuronsGame::selected2)
      .Field("win", &NeuronsGame::win)
      .Field("onWin", &NeuronsGame::onWin)
      .Field("failSound", &NeuronsGame::failSound)
      .Field("trueSound", &NeuronsGame::trueSound)
      .Operation("Compare", &NeuronsGame::Compare)
      .Operation("CheckOnWin", &NeuronsGame::CheckOnWin)
      .Operation("ClearAll", &NeuronsGame::ClearAll)
      .Operation("SolveGame", &NeuronsGame::SolveGame);
}

}  // namespace

void RegisterRecipePuzzles(engine::TypeRegistry& registry) {
  RegisterLab(registry);
  RegisterPairs(registry);
  // Add needs a portion list and a weight, so the two parameterless wrappers AddGreen and
  // AddYellow are registered in its place.
  registry.Add<ScalesMiniGame>("ScalesMiniGame")
      .Field("GreenPowderNumb", &ScalesMiniGame::GreenPowderNumb)
      .Field("YellowPowderNumb", &ScalesMiniGame::YellowPowderNumb)
      .Field("forWinNumb", &ScalesMiniGame::forWinNumb)
      .Field("text", &ScalesMiniGame::text)
      .Field("curNumb", &ScalesMiniGame::curNumb)
      .Field("green", &ScalesMiniGame::green)
      .Field("yellow", &ScalesMiniGame::yellow)
      .Field("onFail", &ScalesMiniGame::onFail)
      .Field("onWin", &ScalesMiniGame::onWin)
      .Operation("AddGreen", &ScalesMiniGame::AddGreen)
      .Operation("AddYellow", &ScalesMiniGame::AddYellow)
      .Operation("ClearNumb", &ScalesMiniGame::ClearNumb)
      .Operation("ClearPowder", &ScalesMiniGame::ClearPowder)
      .Operation("CheckOnWin", &ScalesMiniGame::CheckOnWin);
}
