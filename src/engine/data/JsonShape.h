#pragma once

#include "engine/data/Json.h"

namespace Bramblewick {

/// The error for a value that is not what `expected` describes, such as "a list".
DataError WrongShape(std::string_view expected, const Json& found);

/// These throw that error unless the value has the shape.
const std::string& ExpectText(const Json& json);
const Json& ExpectList(const Json& json);
const Json& ExpectObject(const Json& json);

/// The member of an object that has to be there.
const Json& ExpectMember(const Json& json, const std::string& name);

bool IsNull(const Json& json);

} // namespace Bramblewick
