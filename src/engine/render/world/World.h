#pragma once

#include "engine/render/ScreenTransform.h"

#include <tuple>
#include <vector>

namespace Bramblewick {

class Camera;
class Collider;
class DrawList;
class WorldGraphic;

/// The cameras, graphics and colliders that are enabled in a runtime, each in the order of enabling.
class World {
public:
    std::vector<Camera*> Cameras;
    std::vector<const WorldGraphic*> Graphics;
    std::vector<Collider*> Colliders;

    /// Adds what the camera can see, back to front.
    void Draw(DrawList& list, const Camera& camera);

private:
    struct Sighting {
        /// Whether it stands, sorting order, nearness, tie-break, order of enabling.
        std::tuple<bool, int, float, int, std::size_t> Rank;
        const WorldGraphic* Graphic;
        ScreenTransform Plane;
    };

    std::vector<Sighting> _sightings;
};

} // namespace Bramblewick
