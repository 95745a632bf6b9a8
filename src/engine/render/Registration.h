#pragma once

namespace Bramblewick {

/// Makes the camera, colliders, world sprites and world particles known to data files.
void RegisterRenderTypes();

} // namespace Bramblewick
