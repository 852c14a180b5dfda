#include "services/install_services.h"

#include <memory>
#include <utility>

#include "foundation/blocks/sound_output.h"
#include "services/bootstrap/monetization_installer.h"
#include "services/settings/mixer_opt_listener.h"
#include "services/sound/sound_manager.h"

void InstallServicesSlots() {
  // The ads module (or a test) hands its bindings in after this; a reset between worlds must
  // not take them away again.
  QuorSubmodules::QuorCommon::General::Installers::MonetizationInstaller::ResetBindings();
  SoundOutput::SetEffectsGroupProvider(&MixerOptListener::EffectsGroup);
  SoundOutput::SetEffectPlayer([](std::shared_ptr<engine::AudioClip> clip) { SoundManager::Instance()->Play(std::move(clip)); });
}
