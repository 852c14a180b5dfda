/*
 * Destroys the object carrying ChatsUI as it wakes, and forwards three application-info queries
 * straight to the engine's Application.
 */
#include "devtools/service_panels/game_leftovers.h"

#include "engine/core/device.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

void ChatsUI::Awake() { engine::Destroy(&gameObject()); }

std::string Cheats::GetVersion() { return engine::Application::version(); }

std::string Cheats::GetProductName() { return engine::Application::productName(); }

std::string Cheats::GetCompanyName() { return engine::Application::companyName(); }
