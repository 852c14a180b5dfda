// LoadingUi: a full-screen loading screen whose bar fills over a given time, stepped once per
// frame by unscaled frame time capped at 0.25 s, held while any pause requester holds it (the
// fill is never set to 1). InterstitialLoadingUi stands in front of an interstitial: 3 s by
// default, then its close button shows 2 s of real time later; Close hides it and calls
// OnClosed. Its Instance is found among the children of the persistent root "UI" (none when
// the root holds none; a missing root throws). Shown by tests/loading_ui_test.cpp.
#pragma once

#include <functional>
#include <set>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"

class LoadingUi : public engine::Behaviour {
 public:
  bool Paused() const { return !pauseRequesters.empty(); }
  void Pause(const void* requester) { pauseRequesters.insert(requester); }
  void Unpause(const void* requester) { pauseRequesters.erase(requester); }
  virtual bool StartLoadingAnim(std::function<void()> onLoadingEnd, float waitTime);
  virtual void ResetToDefaults() { Unpause(this); }

  engine::Ref<engine::Image> progress;      // filled 0..1
  std::set<const void*> pauseRequesters;    // holders of the bar

 private:
  engine::Routine ProgressAnimation(std::function<void()> onLoadingEnd, float waitTime);
};

class InterstitialLoadingUi : public LoadingUi {
 public:
  static InterstitialLoadingUi* Instance();

  bool StartLoadingAnim(std::function<void()> onLoadingEnd) {
    return StartLoadingAnim(std::move(onLoadingEnd), defaultLoadingTime);
  }
  bool StartLoadingAnim(std::function<void()> onLoadingEnd, float waitTime) override;
  void ResetToDefaults() override;
  virtual void OnCloseBtn() { Close(); }
  virtual void Close();

  engine::Ref<engine::GameObject> closeButton;
  float defaultLoadingTime = 3.f;  // seconds
  std::function<void()> OnClosed;
  bool ForceClose = false;

  // Forgets the kept screen (the engine's reset between runs).
  static void ResetInstance() { _inst = {}; }

 private:
  engine::Routine ShowCloseButtonLater();

  engine::Coroutine _closeButtonWait;
  static inline engine::Ref<InterstitialLoadingUi> _inst;
};
