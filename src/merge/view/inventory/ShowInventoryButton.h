#pragma once

#include "engine/scene/Component.h"

namespace Bramblewick::MergePackage {

/// Marks the hit target on which a dragged item is dropped to store it.
class ShowInventoryButton : public Component {};

} // namespace Bramblewick::MergePackage
