/*
 * Enters the UI's component classes in the type registry, each under the name that data files use
 * for it.
 */
#include "engine/ui/Registration.h"

#include "engine/data/Fields.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/TextInput.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LineLayout.h"
#include "engine/ui/layout/SizeFitter.h"

namespace Bramblewick {

// A new component has to be added here before data files can name it, and this must run before
// such files are loaded. Shared bases such as `Graphic` and `Control` are left out; their fields
// reach the registered classes through `Inherit`.
void RegisterUiTypes() {
    // The strings belong to the data format: renaming a class is free, but changing its string
    // breaks files that use it.
    TypeRegistry::Add<Canvas>("Canvas");
    TypeRegistry::Add<SafeArea>("SafeArea");
    TypeRegistry::Add<OpacityGroup>("OpacityGroup");
    TypeRegistry::Add<ParticleEmitter>("ParticleEmitter");
    TypeRegistry::Add<RectMask>("RectMask");
    TypeRegistry::Add<Image>("Image");
    TypeRegistry::Add<Label>("Label");
    TypeRegistry::Add<Button>("Button");
    TypeRegistry::Add<Toggle>("Toggle");
    TypeRegistry::Add<TextInput>("TextInput");
    TypeRegistry::Add<ScrollView>("ScrollView");
    TypeRegistry::Add<Scrollbar>("Scrollbar");
    TypeRegistry::Add<HorizontalLayout>("HorizontalLayout");
    TypeRegistry::Add<VerticalLayout>("VerticalLayout");
    TypeRegistry::Add<GridLayout>("GridLayout");
    TypeRegistry::Add<LayoutElement>("LayoutElement");
    TypeRegistry::Add<SizeFitter>("SizeFitter");
    TypeRegistry::Add<EventSystem>("EventSystem");
}

} // namespace Bramblewick
