/*
 * Scales a picture to match one side of a parent rectangle. RefreshLayout reads the sprite's and
 * the parent's sizes, lets GetAdjustedSize work out the result and applies only its size, not its
 * position.
 */
#include "ui/navigation/toolkit/ResizeRawImageToParent.h"

#include "engine/scene/SceneObject.h"
#include "ui/navigation/toolkit/HelpBoxAttribute.h"

namespace Bramblewick::Jov::Core::Utils {

void ResizeRawImageToParent::Describe(Fields<ResizeRawImageToParent>& fields) {
    fields.Add("parentRectTransform", &ResizeRawImageToParent::_parentRectTransform)
        .With(HelpBoxAttribute{
            "The rectangle is resized only when the game runs, so images may look stretched while editing.",
            HelpBoxMessageType::Info})
        .Add("rectTransform", &ResizeRawImageToParent::_rectTransform)
        .Add("rawImage", &ResizeRawImageToParent::_rawImage)
        .Add("scaleTo", &ResizeRawImageToParent::_scaleTo);
}

Rect ResizeRawImageToParent::GetAdjustedSize(float width, float height, float availableWidth, float availableHeight,
                                             ScaleTo scaleTo) {
    // A picture of 400 by 200 in a space of 300 by 300 becomes 300 by 150 for Width, and 600 by
    // 300 for Height.
    switch (scaleTo) {
    case ScaleTo::Width:
        return {.Size = {availableWidth, availableWidth / width * height}};
    case ScaleTo::Height:
        return {.Size = {availableHeight / height * width, availableHeight}};
    }
    // Reached only by a value outside the enum, which leaves the size as it was.
    return {.Size = {width, height}};
}

void ResizeRawImageToParent::RefreshLayout() {
    // A refresh can come before a sprite is assigned. A later call then does the sizing.
    if (!_rawImage || !_rawImage->ShownSprite()) {
        return;
    }
    const Vec2 picture = _rawImage->ShownSprite().Size();
    const Vec2 available = _parentRectTransform->Size();
    _rectTransform->SetSize(GetAdjustedSize(picture.x, picture.y, available.x, available.y, _scaleTo).Size);
}

} // namespace Bramblewick::Jov::Core::Utils
