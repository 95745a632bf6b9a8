#pragma once

#include <stdexcept>

namespace Bramblewick::Jov::Core::Economy {

/// Thrown by an operation that an item or its source does not support.
class NotImplementedError : public std::logic_error {
public:
    NotImplementedError() : std::logic_error("The operation is not implemented") {}
};

/// Thrown when an item or a definition is not of the kind that was asked for.
class InvalidCastError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

} // namespace Bramblewick::Jov::Core::Economy
