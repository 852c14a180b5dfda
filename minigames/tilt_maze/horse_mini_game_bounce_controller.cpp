/*
 * Key events set btnX and btnY, and Update eases accelX and accelY towards them, or towards the
 * tilt, before it moves the ball. The hole triggers switch `move` off, which keeps Update from
 * working against MoveInHole. The fall and the countdown both end in BackToStart, which turns
 * rolling on again and lets the next key press start a new countdown. The handlers and routines
 * share curTime, started and move.
 */
#include "minigames/tilt_maze/horse_mini_game_bounce_controller.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/physics2d/collider2d.h"
#include "services/sound/sound_manager.h"

void HorseMiniGameBounceController::HorseBounceBtn::OnPointerDown(engine::PointerEventData&) {
  if (bounce) bounce->Pressed(gameObject().name());
}

void HorseMiniGameBounceController::HorseBounceBtn::OnPointerUp(engine::PointerEventData&) {
  if (bounce) bounce->Released(gameObject().name());
}

void HorseMiniGameBounceController::Start() { StartCoroutine(StartRoutine()); }

engine::Routine HorseMiniGameBounceController::StartRoutine() {
  co_await engine::NextFrame();
  startPos = transform().position();
  // Without receivers on the keys, tilt mode gets no calls to Pressed from them.
  if (enableAccel) co_return;
  for (const auto& button : buttons)
    if (button) button->AddComponent<HorseBounceBtn>()->bounce = this;
}

void HorseMiniGameBounceController::Update() {
  if (!move) return;
  const float dt = engine::Time::deltaTime();
  float inX = btnX;
  float inY = btnY;
  if (enableAccel) {
    const engine::Vector3 a = engine::Input::acceleration();
    inX = a.x;
    inY = a.y;
  }
  // With coef 10 the steering takes 0.1 s from 0 to 1: at 0.02 s a frame it steps by 0.2. It eases
  // out at the same rate after a release.
  accelX = engine::Mathf::MoveTowards(accelX, inX, dt * coef);
  accelY = engine::Mathf::MoveTowards(accelY, inY, dt * coef);
  const engine::Vector3 scale = parent ? parent->lossyScale() : engine::Vector3::one();
  const engine::Vector3 p = transform().position();
  const engine::Vector2 next{p.x + dt * speed * accelX * scale.x, p.y + dt * speed * accelY * scale.y};
  if (rb)
    rb->MovePosition(next);
  else
    transform().SetPosition({next.x, next.y, p.z});
}

void HorseMiniGameBounceController::Pressed(const std::string& key) {
  engine::Debug::Log("click on: " + key, this);
  if (key == "up") btnY = 1;
  if (key == "down") btnY = -1;
  if (key == "right") btnX = 1;
  if (key == "left") btnX = -1;
  // In key mode only the first press of a run gets past this; later ones just steer.
  if (enableAccel || started) return;
  curTime = origTimer;
  ShowTime();
  StartTImer();
  started = true;
}

void HorseMiniGameBounceController::Released(const std::string& key) {
  engine::Debug::Log("click on: " + key, this);
  if (key == "up" || key == "down") btnY = 0;
  if (key == "right" || key == "left") btnX = 0;
}

void HorseMiniGameBounceController::ShowTime() {
  if (timerCanvas) timerCanvas->text = std::to_string(curTime);
}

void HorseMiniGameBounceController::StartTImer() {
  if (backBtn) backBtn->SetActive(false);
  StartCoroutine(TimerBounce());
}

void HorseMiniGameBounceController::BackToStart() {
  transform().SetLocalScale(engine::Vector3::one());
  transform().SetPosition(startPos);
  if (rb) rb->MovePosition({startPos.x, startPos.y});  // replaces a move still pending from this frame
  move = true;
  started = false;
  if (backBtn) backBtn->SetActive(true);
}

engine::Routine HorseMiniGameBounceController::TimerBounce() {
  while (true) {
    co_await engine::WaitForSeconds(1.f);
    // Zero stays on show for a full second, so a countdown from 2 shows 2, 1, 0 and returns the
    // ball after 3 seconds.
    --curTime;
    if (curTime >= 0) {
      ShowTime();
      continue;
    }
    curTime = origTimer;
    ShowTime();
    BackToStart();
    co_return;
  }
}

void HorseMiniGameBounceController::OnTriggerEnter2D(engine::Collider2D& other) {
  const std::string& name = other.gameObject().name();
  if (name == "hole") {
    move = false;
    StartCoroutine(MoveInHole(&other.transform()));
    if (failSound) SoundManager::Instance()->Play(failSound);
  } else if (name == "winHole") {
    move = false;
    if (!enableAccel) {
      // TimerBounce keeps running after a win: it goes on from the full time, and its next tick
      // fills the cleared text again.
      curTime = origTimer;
      if (timerCanvas) timerCanvas->text.clear();
    }
    if (failSound) SoundManager::Instance()->Play(failSound);
    onWin.Invoke();
  }
}

engine::Routine HorseMiniGameBounceController::MoveInHole(engine::Ref<engine::Transform> hole) {
  while (hole) {
    const engine::Vector3 p = transform().position();
    const engine::Vector3 h = hole->position();
    if (engine::Vector2::Distance({p.x, p.y}, {h.x, h.y}) <= 0.1f) break;
    transform().SetPosition(engine::Vector3::MoveTowards(p, {h.x, h.y, p.z}, engine::Time::deltaTime() * speed / 2));
    co_await engine::NextFrame();
  }
  // At speed 2 the scale vector loses 1 unit of length per second, so from (1, 1, 1), length 1.73,
  // the shrinking takes about 1.7 s.
  while (transform().localScale().sqrMagnitude() >= 1e-10f) {
    transform().SetLocalScale(
        engine::Vector3::MoveTowards(transform().localScale(), engine::Vector3::zero(), engine::Time::deltaTime() * speed / 2));
    co_await engine::NextFrame();
  }
  if (!enableAccel) {
    curTime = origTimer;
    ShowTime();
  }
  BackToStart();
  // Ends the countdown along with this routine, so it comes last. A surviving TimerBounce would
  // return the ball a second time.
  StopAllCoroutines();
}
