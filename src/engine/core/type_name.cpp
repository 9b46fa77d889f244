/*
 * Turns the compiler's mangled type names into readable ones, whole or without namespaces.
 */
#include "engine/core/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace engine {

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  return name ? name.get() : type.name();
}

std::string ShortTypeName(const std::type_info& type) {
  const std::string name = TypeName(type);
  // Searching backwards from the first '<' spares the template arguments: `a::B<c::D>` becomes
  // `B<c::D>`.
  const auto scopeEnd = name.rfind("::", name.find('<'));
  return scopeEnd == std::string::npos ? name : name.substr(scopeEnd + 2);
}

}  // namespace engine
