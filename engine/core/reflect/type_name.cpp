/*
 * Turns compiler type names into readable ones with the C++ ABI demangler, giving back the raw
 * name when that fails.
 */
#include "engine/core/reflect/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string Demangle(const char* mangled) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && name ? name.get() : mangled;
}

std::string DemangledName(const std::type_info& type) {
  std::string out = Demangle(type.name());
  // Removes the eight characters of a leading "engine::" only; template arguments keep theirs.
  if (out.rfind("engine::", 0) == 0) out.erase(0, 8);
  return out;
}

}  // namespace engine
