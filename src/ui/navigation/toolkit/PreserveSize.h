#pragma once

#include "engine/ui/Canvas.h"

namespace Bramblewick::Jov::Core::Utils {

/// Keeps a panel at its designed size, and shrinks it towards a minimum where the safe area would leave no margin.
class PreserveSize : public Component {
public:
    static void Describe(Fields<PreserveSize>& fields);

protected:
    void OnCreated() override;
    void OnStart() override { Refresh(); }
    void OnRectChanged() override { Refresh(); }

private:
    void Refresh();

    /// These two default to its own object and the canvas that it is on.
    Ref<SceneObject> _rectTransform;
    Ref<Canvas> _canvasScaler;
    float _margin = 0.1f;
    float _width = 864;
    float _minWidth = 750;
    float _height = 1692;
    float _minHeight = 1540;
};

} // namespace Bramblewick::Jov::Core::Utils
