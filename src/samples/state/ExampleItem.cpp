#include "samples/state/ExampleItem.h"

#include "engine/data/AuthoredField.h"

namespace Bramblewick::Samples {

void ExampleItem::Describe(Fields<ExampleItem>& fields) {
    fields.Add("name", &ExampleItem::name);
    AddAuthoredField(fields, "sprite", &ExampleItem::sprite).Shorthand();
}

} // namespace Bramblewick::Samples
