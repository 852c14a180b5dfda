// Raises one contact notice on the handlers of both colliders' objects (the first collider's
// object first), re-checking before every call that both colliders still exist, that the pair
// is still current (Enter and Stay), and that the handler is still live. Shown by contact2d_test.cpp.
#pragma once

#include "engine/physics2d/detail/contact_table.h"

namespace engine::detail {

void DeliverContact(const ContactNotice& notice, const ContactTable& table);

}  // namespace engine::detail
