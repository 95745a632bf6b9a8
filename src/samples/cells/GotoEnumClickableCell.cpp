#include "samples/cells/GotoEnumClickableCell.h"

namespace Bramblewick::Samples {

void GotoEnumClickableCell::Describe(Fields<GotoEnumClickableCell>& fields) {
    fields.Inherit<EnumClickableCell>()
        .Add("_nameText", &GotoEnumClickableCell::_nameText)
        .Add("_item", &GotoEnumClickableCell::_item);
}

void GotoEnumClickableCell::Setup(ExampleItemPtr item) {
    _item = std::move(item);
    _nameText->SetText(_item->name);
    CellScale::Reset(Object());
}

} // namespace Bramblewick::Samples
