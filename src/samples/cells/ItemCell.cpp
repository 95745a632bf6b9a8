#include "samples/cells/ItemCell.h"

namespace Bramblewick::Samples {

void ItemCell::Describe(Fields<ItemCell>& fields) {
    fields.Inherit<BaseClickableCell>().Add("_nameText", &ItemCell::_nameText).Add("_item", &ItemCell::_item);
}

void ItemCell::Setup(ExampleItemPtr item) {
    _item = std::move(item);
    _nameText->SetText(_item->name);
    CellScale::Reset(Object());
}

} // namespace Bramblewick::Samples
