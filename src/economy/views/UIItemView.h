#pragma once

#include "economy/views/IItemView.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Bramblewick::Jov::Core::Economy {

/// Fills whichever of its texts and images are set, and passes the item on to the other item views on its object.
class UIItemView : public Component, public IItemView {
public:
    static void Describe(Fields<UIItemView>& fields);

    /// Null only clears the active item. While the item's definition is not registered, only the amount is shown.
    void Setup(const ItemPtr& item) override;
    const ItemPtr& ActiveItem() const { return _activeItem; }

protected:
    void ShowAmount(int amount);

    Ref<Image> _backgroundImage;
    Ref<Image> _iconImage;
    Ref<Label> _nameText;
    Ref<Label> _amountText;
    /// With the amount as "{0}". When empty, the bare amount is shown.
    std::string _amountFormat;

private:
    void ShowDefinition(const IEconomyItem& item);
    void SetUpSiblings(const ItemPtr& item);

    ItemPtr _activeItem;
    bool _settingUpSiblings = false;
};

} // namespace Bramblewick::Jov::Core::Economy
