#pragma once

namespace Bramblewick::MergePackage {

/// Makes the board's views known to scenes and templates. They also need the model's types.
void RegisterMergeViewTypes();

} // namespace Bramblewick::MergePackage
