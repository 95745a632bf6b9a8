#pragma once

#include "engine/ui/Image.h"

namespace Bramblewick::Jov::Core::Utils {

/// Rounds the corners of an image, each by a radius of its own.
class RoundedCorners : public Component {
public:
    static void Describe(Fields<RoundedCorners>& fields);

    /// Top left, top right, bottom right, bottom left.
    [[nodiscard]] Vec4 Radiuses() const { return _radiuses; }
    void SetRadiuses(Vec4 radiuses);

    /// The centre (x, y) and half size (z, w) of the rectangle, turned by 45 degrees, whose sides cut across the
    /// corners.
    [[nodiscard]] Vec4 Rect2Props() const { return rect2props; }

protected:
    void OnStart() override { Refresh(); }
    void OnRectChanged() override { Refresh(); }

private:
    void Refresh();
    void RecalculateProps(Vec2 size);

    Vec4 _radiuses{};
    /// The one on its own object, unless set.
    Ref<Image> _image;
    Vec4 rect2props{};
};

} // namespace Bramblewick::Jov::Core::Utils
