// Readable type names for engine messages: the demangled typeid name
// ("engine::AdsService"). Used by the container's asserts; shown by di_container_test.cpp.
#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace engine {

std::string TypeName(std::type_index type);

template <class T>
std::string TypeName() {
  return TypeName(std::type_index(typeid(T)));
}

}  // namespace engine
