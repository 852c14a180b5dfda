/*
 * Connects each piece's swipe to its fade and the end of the fade to storing the piece as gone.
 * Start hooks up the listeners, restores every piece from preferences and only then checks for a
 * win, since the check reads which pieces are active. After that, progress comes from the
 * listeners.
 */
#include "minigames/swipe_away/swipe_pile.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "foundation/motion/fade_in_direction.h"
#include "foundation/progress/utils.h"

// In scene "Test" with prefsKey "Leaves" this gives "Test-Leaves_", and piece L1 is stored under
// "Test-Leaves_L1".
std::string SwipePile::PrefsPrefix() const {
  return engine::SceneManager::GetActiveScene().name() + "-" + prefsKey + "_";
}

void SwipePile::Start() {
  Initalize();
  for (const engine::Ref<OnSwipeNew>& piece : piles) Load(piece.get());
  CheckWin();
}

// Every call adds another set of listeners, so one call per pile is enough. A piece without a fade
// is reported and skipped here, but it still counts in CheckActivAll.
void SwipePile::Initalize() {
  engine::Ref<SwipePile> self(this);
  for (const engine::Ref<OnSwipeNew>& piece : piles) {
    if (!piece) continue;
    FadeInDirection* fade = piece->GetComponent<FadeInDirection>();
    if (!fade) {
      engine::Debug::LogError("SwipePile: the piece " + piece->gameObject().path() + " in 'piles' of " +
                                  gameObject().path() + " has no FadeInDirection",
                              this);
      continue;
    }
    engine::Ref<FadeInDirection> fader(fade);
    piece->SwipedV2.AddListener([fader](engine::Vector2 direction) {
      if (fader) fader->Fade(direction);
    });
    engine::Ref<OnSwipeNew> gone = piece;
    fade->onMoveEnd.AddListener([self, gone] {
      if (!self || !gone) return;
      // Deactivation comes first because Save stores activeSelf and CheckWin counts inactive
      // pieces.
      gone->gameObject().SetActive(false);
      self->Save(gone.get());
      self->CheckWin();
    });
  }
}

void SwipePile::Load(OnSwipeNew* piece) {
  if (!piece) return;
  piece->gameObject().SetActive(Custom::Utils::GetProgressFlag(piece->gameObject().name(), PrefsPrefix(), true));
}

void SwipePile::Save(OnSwipeNew* piece) {
  if (!piece) return;
  Custom::Utils::SetProgress(piece->gameObject().name(), PrefsPrefix(), piece->gameObject().activeSelf() ? 1 : 0);
}

bool SwipePile::CheckActivAll() const {
  // Null entries count as gone, and an empty list counts as cleared. activeSelf ignores hidden
  // parents, so hiding the whole pile does not win it.
  return std::all_of(piles.begin(), piles.end(), [](const engine::Ref<OnSwipeNew>& p) { return !p || !p->gameObject().activeSelf(); });
}

void SwipePile::CheckWin() {
  if (CheckActivAll()) OnWin.Invoke();
}
