// InstallServicesSlots: the services' wiring of the layers below, once per app or test set-up,
// after RegisterServicesComponents: the foundation's sound blocks reach the settings' effects
// group and play through the sound manager, and the bindings that the ads module and the
// developer tools hand the composition root afterwards start empty.
// Shown by sound/tests/sound_manager_test.cpp and bootstrap/tests/boot_strap_installer_test.cpp.
#pragma once

void InstallServicesSlots();
