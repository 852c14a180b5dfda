/*
 * Connects the pixel buttons to the selection and watches the tumblers. Start gives each button
 * its list index, a press passes that to SelectPixel, and the stored selection decides which
 * record CurrentPixel hands to a tumbler.
 */
#include "minigames/tv_tumblers/tv_colors_mini_game.h"

#include "engine/core/game_object.h"
#include "minigames/tv_tumblers/tv_colors_mini_game_tubmler.h"
#include "services/sound/sound_manager.h"

void TvColorsMiniGame::PixelTvBtn::OnPointerDown(engine::PointerEventData&) {
  if (manager) manager->SelectPixel(myNumb);
}

// Returns a reference, so what a tumbler writes to oldNumber stays in the record.
TvColorsMiniGame::PixelTv& TvColorsMiniGame::CurrentPixel() {
  if (selected_ >= 0 && selected_ < static_cast<int>(Pixels.size())) return Pixels[static_cast<std::size_t>(selected_)];
  return curPixel;
}

void TvColorsMiniGame::Start() {
  for (std::size_t i = 0; i < pixelBtns.size(); ++i) {
    if (!pixelBtns[i]) continue;
    auto* button = pixelBtns[i]->AddComponent<PixelTvBtn>();
    button->manager = this;
    button->myNumb = static_cast<int>(i);
  }
}

void TvColorsMiniGame::SelectPixel(int index) {
  if (snd) SoundManager::Instance()->Play(snd);
  if (animation) animation->Play();
  // A bad index still plays the sound and animation above but leaves the selection as it was.
  if (index < 0 || index >= static_cast<int>(Pixels.size())) return;
  selected_ = index;
  for (const PixelTv& pixel : Pixels) {
    if (pixel.Selected) pixel.Selected->SetActive(false);
    if (pixel.MyGroupControllers) pixel.MyGroupControllers->SetActive(false);
  }
  const PixelTv& chosen = Pixels[static_cast<std::size_t>(index)];
  if (chosen.Selected) chosen.Selected->SetActive(true);
  if (chosen.MyGroupControllers) chosen.MyGroupControllers->SetActive(true);
}

void TvColorsMiniGame::Update() {
  bool unlocked = true;
  for (const auto& tumbler : colorsMiniGameTubmler)
    if (tumbler && tumbler->IsLocked()) unlocked = false;
  // Fires only on the step from locked to unlocked; with no tumblers in the list that is the first
  // Update.
  if (unlocked && !reportedUnlocked_) Unlocked.Invoke();
  reportedUnlocked_ = unlocked;
}
