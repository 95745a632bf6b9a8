/*
 * Holds four whole-number margins that can be set as fields, and converts them to float insets.
 */
#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Bramblewick::Jov::Core::Utils {

struct Padding {
    int Left = 0;
    int Right = 0;
    int Top = 0;
    int Bottom = 0;

    static void Describe(Fields<Padding>& fields) {
        fields.Add("Left", &Padding::Left)
            .Add("Right", &Padding::Right)
            .Add("Top", &Padding::Top)
            .Add("Bottom", &Padding::Bottom);
    }

    /// The form that layout groups take.
    [[nodiscard]] Insets ToRectOffset() const {
        // Braces reject an implicit int to float conversion of values that are not constant, hence
        // the casts.
        return {static_cast<float>(Left), static_cast<float>(Right), static_cast<float>(Top),
                static_cast<float>(Bottom)};
    }
};

} // namespace Bramblewick::Jov::Core::Utils
