#pragma once

#include "engine/ui/Label.h"
#include "samples/cells/CellScale.h"
#include "samples/state/ExampleItem.h"
#include "ui/navigation/cells/BaseClickableCell.h"

namespace Bramblewick::Samples {

/// A row that shows an item's name and has one button.
class ItemCell : public Jov::Core::AsyncNavigationSystem::BaseClickableCell {
public:
    static void Describe(Fields<ItemCell>& fields);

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
