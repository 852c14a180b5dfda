/*
 * Advances the preloader once per frame, holding the load in op so that later frames poll it
 * instead of starting another.
 */
#include "services/preloader/start_preloader.h"

#include <algorithm>
#include <cmath>

void StartPreloader::Update() {
  if (first) {
    first = false;
    return;
  }
  if (!op) {
    op = engine::SceneManager::LoadSceneAsync(engine::SceneManager::GetActiveScene().buildIndex() + 1);
    if (!op) return;
  }
  const float progress = ShownProgress(op->progress());
  if (bar) bar->SetFillAmount(progress);
  if (txt) txt->SetText(ProgressText(progress));
}

// A load of 0.45 shows 0.5; from 0.9 upwards the quotient is capped at 1.
float StartPreloader::ShownProgress(float loadProgress) { return std::min(loadProgress / 0.9f, 1.f); }

// lrint rounds in the default mode: to the nearest, halves to even.
std::string StartPreloader::ProgressText(float progress) {
  const long percent = std::lrint(progress * 100.f);
  return "Loaded... " + std::to_string(percent) + "%";
}
