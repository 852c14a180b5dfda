/*
 * Lets one DialogPhrase speak many terms: SayPhrase overwrites the term on its own object's
 * phrase, then goes through the ordinary Say with all its refusals.
 */
#include "quest/dialogs/global_say_phrase.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "quest/dialogs/dialog_phrase.h"

namespace GlobalScripts {

void GlobalSayPhrase::SayPhrase(const std::string& key) {
  DialogPhrase* phrase = GetComponent<DialogPhrase>();
  if (!phrase) {
    engine::Debug::LogError("GlobalSayPhrase: no DialogPhrase on " + gameObject().path(), this);
    return;
  }
  phrase->localizedPhrase = LocalizedString{key};
  phrase->Say();
}

}  // namespace GlobalScripts
