// InstallDevtools: adds the loader of the overlay's data assets to a context and hands the
// composition root the overlay service's binding (after InstallServicesSlots has cleared the
// bindings). Nothing below calls the developer tools; the program and their tests call this.
// Shown by cheat_service/tests/cheat_service_test.cpp.
#pragma once

namespace engine {
class Context;
}

void InstallDevtools(engine::Context& context);
