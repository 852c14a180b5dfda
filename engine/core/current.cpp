/*
 * Turns a service's type into readable assertion text when Current<T>() finds no context.
 */
#include "engine/core/current.h"

#include "engine/core/log.h"
#include "engine/core/reflect/type_name.h"

namespace engine::detail {

void UsedWithoutContext(const std::type_info& service) {
  ENGINE_ASSERT(false, DemangledName(service) + ": used without an engine context");
}

}  // namespace engine::detail
