/*
 * Two motions share the runner: Update sinks it each frame, and MoveUp lifts it while movedUp
 * holds Update back. The receivers added in Start forward handle presses and trigger entries to
 * the manager. Entering the start zone launches Timer, which then races the limit zones. Whichever
 * comes first sets gameEnd, and from then on new presses, sinking and zones are ignored until
 * StartGame clears it.
 */
#include "minigames/tilt_maze/hose_mini_game_manager.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics2d/collider2d.h"
#include "services/sound/sound_manager.h"

void HoseMiniGameManager::HoseMiniGameHandleCollider::OnPointerDown(engine::PointerEventData&) {
  if (manager) manager->OnClickHandle();
}

void HoseMiniGameManager::HoseMiniGameHandleRunner::OnTriggerEnter2D(engine::Collider2D& other) {
  if (manager) manager->OnRunnerZone(other.gameObject().name());
}

void HoseMiniGameManager::Start() {
  if (handleCollider) handleCollider->gameObject().AddComponent<HoseMiniGameHandleCollider>()->manager = this;
  if (runner) {
    runnerReceiver_ = runner->gameObject().AddComponent<HoseMiniGameHandleRunner>();
    runnerReceiver_->manager = this;
  }
  StartGame();
}

void HoseMiniGameManager::StartGame() {
  if (runner && downMax) runner->SetPosition({runner->position().x, downMax->position().y, 0.f});
  gameRunnig = false;
  gameEnd = false;
  ++run_;
}

void HoseMiniGameManager::OnClickHandle() {
  if (!gameEnd) StartCoroutine(MoveUp());
}

engine::Routine HoseMiniGameManager::MoveUp() {
  if (!runner || !upMax) co_return;
  if (Blocker) Blocker->SetActive(true);
  if (!handleMoveSound.empty())
    if (const auto& clip = handleMoveSound[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(handleMoveSound.size())))])
      SoundManager::Instance()->Play(clip);
  if (handle1) handle1->SetActive(false);
  if (handle2) handle2->SetActive(true);
  movedUp = true;
  const float begin = engine::Time::time();
  const float end = begin + delay;
  const engine::Vector3 from = runner->position();
  const engine::Vector3 to = upMax->position();
  while (true) {
    const float now = engine::Time::time();
    // Equal times would divide by zero, so t stays 0 in that case.
    const float t = end == begin ? 0.f : engine::Mathf::Clamp01((now - begin) / (end - begin));
    // The height is measured from the fixed start of the lift, not from the last frame: with the
    // defaults, 0.25 s gives t = 0.5 and 0.25 units. The last pass runs with t = 1 before the loop
    // breaks, so an uneven frame does not shorten the lift.
    if (runner) runner->SetPosition(engine::Vector3::MoveTowards(from, to, t * speed));
    if (now >= end) break;
    co_await engine::NextFrame();
  }
  if (handle1) handle1->SetActive(true);
  if (handle2) handle2->SetActive(false);
  movedUp = false;
  if (Blocker) Blocker->SetActive(false);
}

void HoseMiniGameManager::Update() {
  if (movedUp || gameEnd || !runner || !downMax) return;
  runner->SetPosition(engine::Vector3::MoveTowards(runner->position(), downMax->position(),
                                                   movespeedRunner * engine::Time::deltaTime()));
}

void HoseMiniGameManager::OnRunnerZone(const std::string& zone) {
  if (gameEnd) return;
  if (!gameRunnig) {
    if (zone == "blueZoneForStart") {
      gameRunnig = true;
      if (runnerReceiver_) runnerReceiver_->StartCoroutine(Timer());
    }
    return;
  }
  if (zone == "upZone") {
    // Set before the event fires, so a listener may call StartGame without its reset being
    // overwritten here.
    gameEnd = true;
    onUpZone.Invoke();
  } else if (zone == "downZone") {
    gameEnd = true;
    onDownZone.Invoke();
  }
}

engine::Routine HoseMiniGameManager::Timer() {
  const float end = engine::Time::time() + timeForWin;
  const int run = run_;
  while (true) {
    // StartGame clears gameEnd, so that flag alone could not stop a timer of an earlier run; the
    // changed run number does.
    if (gameEnd || run != run_) co_return;
    if (engine::Time::time() >= end) {
      gameEnd = true;
      onWin.Invoke();
      co_return;
    }
    co_await engine::NextFrame();
  }
}
