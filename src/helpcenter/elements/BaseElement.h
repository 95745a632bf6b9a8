#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/layout/LayoutElement.h"
#include "helpcenter/theme/JovCenterTheme.h"

namespace Bramblewick::JovCenterTool {

/// Base of the themed pieces that the center's screens are made of. Its setters also work before it has started.
class BaseElement : public Component {
public:
    static void Describe(Fields<BaseElement>& fields);

    static const JovCenterTheme& Theme();
    virtual void ApplyTheme() = 0;
    /// Applies the theme, unless the element is set to keep its own look.
    void Init();

    /// Does nothing without a background image.
    void SetBackgroundColor(Color color) { Tint(_background, color); }
    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }

protected:
    /// The place for an element's bindings. It runs once, just before the theme is applied.
    virtual void OnElementStart() {}

    /// These skip a part that is absent. Without a size, the label keeps its own.
    static void Tint(const Ref<Graphic>& graphic, Color color);
    static void Style(const Ref<Label>& label, const FontPtr& font, std::optional<int> size, Color color);

private:
    void OnStart() final;

    bool _autoApplyTheme = true;
    Ref<LayoutElement> _layoutElement;
    Ref<Image> _background;
};

} // namespace Bramblewick::JovCenterTool
