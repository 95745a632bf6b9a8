/*
 * Demangles a type's name and cuts it down to the last part, without one trailing "*".
 */
#include "engine/core/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Bramblewick {

std::string ReadableTypeName(const std::type_info& type) {
    // `__cxa_demangle` allocates with `malloc`, hence `free`. It gives null on failure, and the
    // raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : type.name();
    if (name.ends_with('*')) {
        name.pop_back();
    }
    // The search starts at the first "<", so scopes inside template arguments do not count:
    // "a::Box<b::Item>" gives "Box<b::Item>".
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

} // namespace Bramblewick
