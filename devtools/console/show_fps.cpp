/*
 * Counts frames against the real-time clock and, once a second or more has passed, shows the count
 * and restarts it.
 */
#include "devtools/console/show_fps.h"

#include <string>

#include "engine/core/time.h"

void ShowFPS::Start() { lastSecBegin_ = engine::Time::realtimeSinceStartup(); }

void ShowFPS::Update() {
  const float now = engine::Time::realtimeSinceStartup();
  if (now >= lastSecBegin_ + 1) {
    if (text) text->SetText("fps: " + std::to_string(frames_));
    frames_ = 0;
    lastSecBegin_ = now;
  } else {
    ++frames_;
  }
}
