#pragma once

namespace Bramblewick {

/// Lets data files name clips, animator graphs and the components that play them.
void RegisterAnimationTypes();

} // namespace Bramblewick
