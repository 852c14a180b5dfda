// Swipe pile: every piece (an OnSwipeNew with a FadeInDirection on its object) fades out along
// its swipe and is then gone, stored per scene and prefsKey (1 present, 0 gone, absent present);
// OnWin fires once every piece is gone, and again at every start. Shown by
// tests/swipe_pile_test.cpp.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "foundation/motion/swipe.h"

class SwipePile : public engine::Behaviour {
 public:
  std::string prefsKey;  // the pile's name in preference keys
  std::vector<engine::Ref<OnSwipeNew>> piles;
  engine::Event<> OnWin;

  // Active scene name + "-" + prefsKey + "_".
  std::string PrefsPrefix() const;

  void Initalize();
  void Load(OnSwipeNew* piece);
  void Save(OnSwipeNew* piece);
  void CheckWin();
  bool CheckActivAll() const;

 protected:
  void Start() override;
};
