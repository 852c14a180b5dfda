// IAdPanelView: builds what the screen shows for a simulated ad or consent form: a persistent
// full-screen root above everything, a dark ground with light text and the given buttons. The
// simulated ad panel decides when; the interface toolkit installs the view (InstallUi). With no
// view installed no panel is shown. Main thread. Shown by tests/simulated_mobile_ads_test.cpp.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"

namespace engine {

class GameObject;

struct AdPanelButton {
  std::string name;            // object name and label
  Vector2 position;            // anchored at the bottom centre, reference pixels
  Color color;
  std::function<void()> press;
};

struct AdPanelDef {
  std::string name;            // root object name
  int sortingOrder = 0;        // canvas sort order
  std::string text;            // shown over the whole ground
  int textSize = 60;           // font size
  std::vector<AdPanelButton> buttons;
};

class IAdPanelView {
 public:
  virtual ~IAdPanelView() = default;
  // The panel's root; buttons gets one object per def.buttons entry, in order.
  virtual GameObject* Build(AdPanelDef def, std::vector<GameObject*>& buttons) = 0;
};

}  // namespace engine
