#pragma once

namespace Bramblewick::MergePackage {

/// Makes the model's components and assets known to data files.
void RegisterMergeModelTypes();

} // namespace Bramblewick::MergePackage
