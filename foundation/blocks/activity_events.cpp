/*
 * Copies a source object's activation onto a target by two paths. Awake hangs listeners on a relay
 * added to the source, and each enable also reads the source's own flag one frame later. Both
 * paths end in Change, which passes onActivityChanged on as the callback.
 */
#include "foundation/blocks/activity_events.h"

#include "engine/core/log.h"
#include "foundation/utils/plon_utils.h"

void GOActivityChanger::Awake() {
  engine::GameObject* source = activityStateSource.get();
  if (!source) return;
  OnActivationGm* relay = source->AddComponent<OnActivationGm>();
  attached_ = relay;
  enableToken_ = relay->onEnable.AddListener([this] { SetTarget(true); });
  disableToken_ = relay->onDisable.AddListener([this] { SetTarget(false); });
}

void GOActivityChanger::OnEnable() { StartCoroutine(SyncNextFrame()); }

engine::Routine GOActivityChanger::SyncNextFrame() {
  co_await engine::NextFrame();
  if (engine::GameObject* source = activityStateSource.get()) Change(source->activeSelf());
}

void GOActivityChanger::OnDestroy() {
  OnActivationGm* relay = attached_.get();
  if (!relay) return;
  // The listeners capture this, so they must leave a relay that outlives this component.
  if (enableToken_) relay->onEnable.RemoveListener(*enableToken_);
  if (disableToken_) relay->onDisable.RemoveListener(*disableToken_);
}

engine::GameObject& GOActivityChanger::Target() {
  // The fallback is stored in the public field, so later reads see the own object there.
  if (!activityStateTarget) activityStateTarget = &gameObject();
  return *activityStateTarget;
}

void GOActivityChanger::SetTarget(bool active) {
  engine::Debug::Log(Target().name() + (active ? "True" : "False"));
  Change(active);
}

void GOActivityChanger::Change(bool active) {
  PlonUtils::ControllActive(&Target(), active, [this] { onActivityChanged.Invoke(); });
}
