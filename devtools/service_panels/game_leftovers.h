// The game's leftovers of its developer tools: ChatsUI removes its own object as soon as it is
// made; Cheats answers the application's version, product and company names.
// Shown by tests/service_panels_test.cpp.
#pragma once

#include <string>

#include "engine/core/component.h"

class ChatsUI final : public engine::Behaviour {
 protected:
  void Awake() override;
};

class Cheats {
 public:
  Cheats() = delete;
  static std::string GetVersion();
  static std::string GetProductName();
  static std::string GetCompanyName();
};
