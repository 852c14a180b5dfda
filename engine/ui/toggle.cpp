/*
 * Keeps a toggle's value, its graphic and its group in step. Value changes made through the
 * setters or a click go through Toggle::Set, which applies the group's rule before it reports the
 * change. The group field says which group is wanted and registeredGroup_ which one holds the
 * toggle now; Register brings the two together, and only for an active toggle.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

#include "engine/ui/graphic.h"

namespace engine {

// --- Toggle ---

void Toggle::OnEnable() {
  Selectable::OnEnable();
  // Joins silently, so toggles that are enabled together do not switch each other off; the group's
  // Start settles which one stays on.
  Register(group.get(), false);
  ShowGraphic();
}

void Toggle::OnDisable() {
  if (registeredGroup_) registeredGroup_->UnregisterToggle(*this);
  registeredGroup_ = nullptr;
  Selectable::OnDisable();
}

void Toggle::Update() {
  Selectable::Update();
  // The group field is public and may be assigned directly, so a difference is picked up here, and
  // a toggle that is on then turns the others off.
  if (registeredGroup_ != group.get()) SetGroup(group.get());
  ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* value) { Register(value, true); }

void Toggle::Register(ToggleGroup* value, bool notify) {
  group = value;
  if (registeredGroup_ == value) return;
  if (registeredGroup_) registeredGroup_->UnregisterToggle(*this);
  registeredGroup_ = nullptr;
  if (!value || !isActiveAndEnabled()) return;
  value->RegisterToggle(*this);
  registeredGroup_ = value;
  if (notify && isOn) value->NotifyToggleOn(*this);
}

void Toggle::Set(bool value, bool notify) {
  const bool before = isOn;
  isOn = value;
  ToggleGroup* g = registeredGroup_;
  if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
    // isOn is already written, so AnyTogglesOn sees the new state. Turning off the only toggle
    // that is on finds none left, puts isOn back to true, and no event follows because the value
    // equals before.
    if (isOn || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
      isOn = true;
      g->NotifyToggleOn(*this, notify);
    }
  }
  ShowGraphic();
  if (notify && isOn != before) onValueChanged.Invoke(isOn);
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.get()) g->CrossFadeAlpha(isOn ? 1.f : 0.f);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn);
}

// --- ToggleGroup ---

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
  if (std::none_of(toggles_.begin(), toggles_.end(), [&toggle](const Ref<Toggle>& t) { return t.get() == &toggle; }))
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
  std::erase_if(toggles_, [&toggle](const Ref<Toggle>& t) { return !t || t.get() == &toggle; });
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->isOn; });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (const Ref<Toggle>& t : toggles_)
    if (t && t->isOn) out.push_back(t.get());
  return out;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
  // Callbacks may change the membership, so the loop runs over a copy, and its Refs are checked
  // again at each turn.
  const std::vector<Ref<Toggle>> snapshot = toggles_;
  for (const Ref<Toggle>& t : snapshot) {
    Toggle* other = t.get();
    if (!other || other == &toggle || !other->isOn) continue;
    other->isOn = false;
    other->ShowGraphic();
    if (sendCallback) other->onValueChanged.Invoke(false);
  }
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  const bool allowed = allowSwitchOff;
  // Without this Set would turn the last toggle on again.
  allowSwitchOff = true;
  const std::vector<Ref<Toggle>> snapshot = toggles_;
  for (const Ref<Toggle>& t : snapshot)
    if (Toggle* toggle = t.get()) toggle->Set(false, sendCallback);
  allowSwitchOff = allowed;
}

// With toggles B and C on, in that order of registration, B stays on and C goes off.
void ToggleGroup::Start() {
  if (allowSwitchOff || toggles_.empty()) return;
  std::vector<Toggle*> on = ActiveToggles();
  if (on.empty()) {
    if (Toggle* first = toggles_.front().get()) first->SetIsOn(true);
    return;
  }
  NotifyToggleOn(*on.front(), true);
}

}  // namespace engine
