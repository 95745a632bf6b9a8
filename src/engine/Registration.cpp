/*
 * Sets how assets resolve references before it registers the animation, render and UI types; the
 * resolver is static and so outlives the call.
 */
#include "engine/Registration.h"

#include "engine/animation/Registration.h"
#include "engine/data/Assets.h"
#include "engine/render/Registration.h"
#include "engine/scene/ObjectResolver.h"
#include "engine/ui/Registration.h"

namespace Bramblewick {

void RegisterEngineTypes() {
    static const ObjectResolver templatesOnly;
    Assets::SetReferenceResolver(templatesOnly);
    RegisterAnimationTypes();
    RegisterRenderTypes();
    RegisterUiTypes();
}

} // namespace Bramblewick
