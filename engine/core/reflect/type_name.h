// DemangledName: the readable C++ name of a type ("Scene10::Door", without "engine::"), for
// messages. Shown by reflection_test.cpp.
#pragma once

#include <string>
#include <typeinfo>

namespace engine {

std::string DemangledName(const std::type_info& type);
// The full demangled form of a compiler type name (namespaces kept).
std::string Demangle(const char* mangled);

}  // namespace engine
