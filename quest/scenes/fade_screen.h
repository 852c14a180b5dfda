// FadeScreen: a full-screen image that fades in (alpha 0 to 1, scaled time) when the quest
// root's loader starts loading and fades out and hides when a scene was loaded. One fade runs at
// a time; a fade starts only while the screen is live. Shown by tests/fade_screen_test.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"

class SceneLoader;

class FadeScreen final : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> img;  // the image of the same object, taken on the first frame
  float fadeTime = 0.5f;           // seconds (scaled)
  bool gameobjectActive = false;   // true while enabled

  void FadeIn();
  void FadeOut();

 protected:
  void Start() override;
  void OnEnable() override { gameobjectActive = true; }
  void OnDisable() override { gameobjectActive = false; }
  void OnDestroy() override;

 private:
  engine::Routine Fade(float from, float to, bool hideAtEnd);
  void StopFade();

  engine::Coroutine fade_;
  engine::Ref<SceneLoader> loader_;
};

// The pause menu: shows and hides its menu object; ExitToMenu loads "MainMenu" directly.
class PauseMenuController final : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> menu;

  void OpenMenu();
  void CloseMenu();
  void ExitToMenu();
};
