/*
 * Demangles a runtime type's name for callers holding only a type_index.
 */
#include "engine/di/type_name.h"

#include "engine/core/reflect/type_name.h"

namespace engine {

std::string TypeName(std::type_index type) { return Demangle(type.name()); }

}  // namespace engine
