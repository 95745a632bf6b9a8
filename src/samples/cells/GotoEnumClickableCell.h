#pragma once

#include "engine/ui/Label.h"
#include "samples/cells/CellScale.h"
#include "samples/state/ExampleItem.h"
#include "ui/navigation/cells/EnumClickableCell.h"

namespace Bramblewick::Samples {

enum class GotoButton { Goto, OnboardingGoto };

inline EnumTable DescribeEnum(GotoButton) {
    return {"Goto", "OnboardingGoto"};
}

/// A row that shows a navigation path, with one button to walk it and one to be led along it.
class GotoEnumClickableCell : public Jov::Core::AsyncNavigationSystem::EnumClickableCell<GotoButton> {
public:
    using TestEnum = GotoButton;

    static void Describe(Fields<GotoEnumClickableCell>& fields);

    [[nodiscard]] const ExampleItemPtr& Item() const { return _item; }

    void Setup(ExampleItemPtr item);
    void Show(float animLength) { CellScale::Grow(Object(), animLength); }
    /// The cell stays active.
    void Hide(float animLength) { CellScale::Shrink(Object(), animLength); }

private:
    Ref<Label> _nameText;
    ExampleItemPtr _item;
};

} // namespace Bramblewick::Samples
