// SendMessage: calls the named registered operation on every component of an object that has
// it (animation events and scene tools use it). With RequireReceiver a miss is logged; what a
// receiver throws is logged with it as context. Shown by reflection_test.cpp.
#pragma once

#include <string_view>

#include "engine/core/fwd.h"
#include "engine/core/reflect/arg_value.h"

namespace engine {

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

// Returns how many components received the call.
int SendMessage(GameObject& target, std::string_view operation, const ArgValue& argument = {},
                SendMessageOptions options = SendMessageOptions::RequireReceiver);

}  // namespace engine
