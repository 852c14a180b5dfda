// BtnCheatTool: one button of the tool bar. Init names it after its panel id and activates it; a
// click hands the id to the callback, when one is set. Shown by tests/cheat_service_test.cpp.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/ui/text.h"

namespace Quor_common::Cheats::Core {

class BtnCheatTool final : public engine::Behaviour, public engine::IPointerClickHandler {
 public:
  engine::Ref<engine::Text> _text;  // caption; may be none

  void Init(std::string cheatPanelId, std::function<void(const std::string&)> callback);
  const std::string& cheatPanelId() const { return _cheatPanelId; }
  void OnPointerClick(engine::PointerEventData& eventData) override;

 private:
  std::string _cheatPanelId;
  std::function<void(const std::string&)> _clickCallback;
};

}  // namespace Quor_common::Cheats::Core
