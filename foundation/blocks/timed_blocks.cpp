/*
 * The delays run as coroutines on the component itself, counting from the moment OnEnable or Init
 * starts them.
 */
#include "foundation/blocks/timed_blocks.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

void DisableAfterTime::ResetHint() {
  if (hiding_) return;
  hiding_ = true;
  onHide.Invoke();
  // Deactivating calls OnDisable and so ResetHint again; hiding_ makes that inner call return at
  // once.
  if (gameObject().activeSelf()) gameObject().SetActive(false);
  hiding_ = false;
}

engine::Routine DisableAfterTime::HideLater() {
  co_await engine::WaitForSeconds(time);
  ResetHint();
}

void DestroyAfterTime::Init(float destroyTime) { StartCoroutine(DestroyLater(destroyTime)); }

engine::Routine DestroyAfterTime::DestroyLater(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  engine::Destroy(&gameObject());
}

void DontDestroy::Start() { engine::DontDestroyOnLoad(&gameObject()); }
