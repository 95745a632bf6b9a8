#pragma once

#include "engine/data/EnumTable.h"
#include "engine/ui/Image.h"

namespace Bramblewick::Jov::Core::Utils {

/// Gives a picture the width or the height of another rectangle, and keeps its proportions.
class ResizeRawImageToParent : public Component {
public:
    enum class ScaleTo { Width, Height };
    friend EnumTable DescribeEnum(ScaleTo) { return {"Width", "Height"}; }

    static void Describe(Fields<ResizeRawImageToParent>& fields);

    /// The result may overflow on the other axis.
    static Rect GetAdjustedSize(float width, float height, float availableWidth, float availableHeight,
                                ScaleTo scaleTo);

    /// Does nothing while there is no picture.
    void RefreshLayout();

protected:
    void OnStart() override { RefreshLayout(); }
    void OnRectChanged() override { RefreshLayout(); }

private:
    Ref<SceneObject> _parentRectTransform;
    Ref<SceneObject> _rectTransform;
    Ref<Image> _rawImage;
    ScaleTo _scaleTo = ScaleTo::Width;
};

} // namespace Bramblewick::Jov::Core::Utils
