/*
 * Draws the world in two passes: the first collects the visible graphics with their planes, the
 * second draws them in order of rank. The list of sightings is a member but is refilled on each
 * call.
 */
#include "engine/render/world/World.h"

#include "engine/render/DrawList.h"
#include "engine/render/world/WorldGraphic.h"
#include "engine/scene/SceneObject.h"

namespace Bramblewick {

void World::Draw(DrawList& list, const Camera& camera) {
    const WorldView view(camera);
    _sightings.clear();
    for (const WorldGraphic* graphic : Graphics) {
        const Mat4& matrix = graphic->Object().WorldMatrix();
        const bool stands = !graphic->LiesFlat();
        list.SetTransform(stands ? view.Standing(matrix) : view.Flat(matrix));
        if (graphic->IsVisible(list)) {
            // Negated so that the nearer one ranks higher and is drawn later: depths 10 and 4 give
            // -10 and -4. The running count at the end of the rank makes it unique, so ties keep
            // the order of enabling.
            const float nearness = stands ? -view.FootDepth(matrix[3]) : 0;
            _sightings.push_back({{stands, graphic->SortingOrder, nearness, graphic->TieBreak, _sightings.size()},
                                  graphic,
                                  list.Transform()});
        }
    }
    std::ranges::sort(_sightings, {}, &Sighting::Rank);
    for (const Sighting& sighting : _sightings) {
        list.SetTransform(sighting.Plane);
        sighting.Graphic->Draw(list, view);
    }
    list.SetTransform({});
}

} // namespace Bramblewick
