/*
 * Scales the event system's drag threshold by the screen's density when the component is created.
 */
#include "game/fittings/DragThesholdSetter.h"

#include "engine/core/Numbers.h"
#include "engine/data/Fields.h"
#include "engine/render/Screen.h"
#include "engine/ui/events/EventSystem.h"

namespace Bramblewick {

namespace {

/// The dots per inch for which thresholds are authored.
constexpr float ReferenceDensity = 160;

} // namespace

void DragThesholdSetter::Describe(Fields<DragThesholdSetter>& fields) {
    fields.Add("_eventSystem", &DragThesholdSetter::_eventSystem);
}

void DragThesholdSetter::OnCreated() {
    int& threshold = _eventSystem->DragThreshold;
    // A threshold of 10 becomes 20 at 320 dots per inch. At 80 it would be 5, and the larger
    // authored 10 stays.
    const float scaled = Screen::Density() * static_cast<float>(threshold) / ReferenceDensity;
    threshold = std::max(threshold, ClampCast<int>(scaled));
}

} // namespace Bramblewick
