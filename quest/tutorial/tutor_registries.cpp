/*
 * Hides a remote target as soon as it registers, then shows or hides it by id for its switch; an
 * id with no target is ignored.
 */
#include "quest/tutorial/tutor_registries.h"

#include "foundation/utils/plon_utils.h"

void TutorRemoteConrollable::OnAdded() { PlonUtils::ControllActive(&gameObject(), false); }

void TutorRemoteControll::Switch(bool active) {
  if (TutorRemoteConrollable* remote = TutorRemoteConrollable::Find(remoteId))
    PlonUtils::ControllActive(&remote->gameObject(), active);
}
