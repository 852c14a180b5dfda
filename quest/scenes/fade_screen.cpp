/*
 * Fades the object's image in when the scene loader starts a load and out once the scene was
 * loaded, and shows, hides or leaves the pause menu. FadeScreen subscribes in Start and
 * unsubscribes in OnDestroy; both handlers stop the running fade first, so two coroutines never
 * write the alpha at once.
 */
#include "quest/scenes/fade_screen.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "quest/root/simple_quest.h"
#include "quest/scenes/scene_loader.h"

void FadeScreen::Start() {
  SimpleQuest* quest = SimpleQuest::Instance();
  if (quest && quest->Scenes()) {
    loader_ = quest->Scenes();
    loader_->OnSceneStartLoading.Add(this, &FadeScreen::FadeIn);
    loader_->OnSceneWasLoaded.Add(this, &FadeScreen::FadeOut);
  }
  img = GetComponent<engine::Image>();
  if (img) img->SetEnabled(false);
}

void FadeScreen::OnDestroy() {
  if (!loader_) return;
  loader_->OnSceneStartLoading.Remove(this, &FadeScreen::FadeIn);
  loader_->OnSceneWasLoaded.Remove(this, &FadeScreen::FadeOut);
}

void FadeScreen::StopFade() {
  StopCoroutine(fade_);
  fade_ = {};
}

void FadeScreen::FadeIn() {
  StopFade();
  if (gameObject().activeInHierarchy()) fade_ = StartCoroutine(Fade(0.f, 1.f, false));
}

void FadeScreen::FadeOut() {
  StopFade();
  if (gameobjectActive) fade_ = StartCoroutine(Fade(1.f, 0.f, true));
}

engine::Routine FadeScreen::Fade(float from, float to, bool hideAtEnd) {
  engine::Image* image = img.get();
  if (!image) co_return;
  image->SetEnabled(true);
  float timer = 0.f;
  engine::Color color = image->color;
  while (timer < fadeTime) {
    color.a = from + (to - from) * std::clamp(timer / fadeTime, 0.f, 1.f);
    image->color = color;
    co_await engine::NextFrame();
    timer += engine::Time::deltaTime();
    // The image may be destroyed during the wait, so the pointer is fetched anew each frame.
    if (!(image = img.get())) co_return;
  }
  // The loop stops short of the end: with a fadeTime of 1 and frames of 0.4 it writes progress 0,
  // 0.4 and 0.8, then leaves at 1.2.
  color.a = to;
  image->color = color;
  if (hideAtEnd) image->SetEnabled(false);
  fade_ = {};
}

void PauseMenuController::OpenMenu() {
  if (menu) menu->SetActive(true);
}

void PauseMenuController::CloseMenu() {
  if (menu) menu->SetActive(false);
}

void PauseMenuController::ExitToMenu() { engine::SceneManager::LoadScene("MainMenu"); }
