#pragma once

#include <string>
#include <typeinfo>

namespace Bramblewick {

/// A type's name without its namespaces, for error messages. Not stable enough to be stored or sent.
std::string ReadableTypeName(const std::type_info& type);

} // namespace Bramblewick
