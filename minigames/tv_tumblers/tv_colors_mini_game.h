// TvColorsMiniGame: the television's colour-tuning puzzle. A pixel button selects a pixel
// (sound, animation, only that pixel's marker and tumbler group shown); the tumblers paint the
// selected pixel's layers. Each time no tumbler is locked any more, Unlocked fires once.
// Shown by tests/tv_colors_test.cpp.
#pragma once

#include <memory>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "engine/input/pointer_events.h"
#include "engine/math/color.h"
#include "engine/render/sprite_renderer.h"

class TvColorsMiniGameTubmler;

class TvColorsMiniGame : public engine::Behaviour {
 public:
  struct PixelTv {
    engine::Ref<engine::GameObject> Selected;            // the selection marker
    engine::Ref<engine::GameObject> MyGroupControllers;  // holds this pixel's tumblers
    engine::Ref<engine::SpriteRenderer> Color;
    engine::Ref<engine::SpriteRenderer> White;
    engine::Ref<engine::SpriteRenderer> Number;
    engine::Color winColor;   // the layers' target colours
    engine::Color winWhite;
    engine::Color winNumber;
    engine::Color oldNumber;  // the number layer's colour when the pixel was last completed
  };

  // Press receiver added to each pixel button at start.
  class PixelTvBtn : public engine::Behaviour, public engine::IPointerDownHandler {
   public:
    engine::Ref<TvColorsMiniGame> manager;
    int myNumb = 0;  // the pixel index

    void OnPointerDown(engine::PointerEventData& eventData) override;
  };

  engine::Ref<engine::Animation> animation;  // played at every selection
  std::shared_ptr<engine::AudioClip> snd;    // played at every selection
  std::vector<engine::Ref<engine::GameObject>> pixelBtns;  // in pixel order
  std::vector<PixelTv> Pixels;
  PixelTv curPixel;  // the scene's record, until a pixel is selected
  engine::Event<> Unlocked;
  std::vector<engine::Ref<TvColorsMiniGameTubmler>> colorsMiniGameTubmler;

  // The selected pixel: the element of Pixels last selected, else curPixel.
  PixelTv& CurrentPixel();
  void SelectPixel(int index);

 protected:
  void Start() override;
  void Update() override;

 private:
  int selected_ = -1;  // index into Pixels; -1: curPixel
  bool reportedUnlocked_ = false;  // Unlocked fired since the last frame a tumbler was locked
};
