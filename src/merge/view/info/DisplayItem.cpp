/*
 * Fills one panel cell with an icon and a background, and greys only the icon.
 */
#include "merge/view/info/DisplayItem.h"

#include "engine/data/Fields.h"
#include "engine/ui/Image.h"

namespace Bramblewick::MergePackage {

void DisplayItem::Describe(Fields<DisplayItem>& fields) {
    fields.Add("itemImage", &DisplayItem::itemImage)
        .Add("backgroundImage", &DisplayItem::backgroundImage)
        .Add("greyscaleAmount", &DisplayItem::greyscaleAmount);
}

void DisplayItem::Initialise(Sprite spriteToShow, Sprite backgroundSprite, bool greyOut) {
    itemImage->SetSprite(std::move(spriteToShow));
    backgroundImage->SetSprite(std::move(backgroundSprite));
    // Writes 0 as well, so a cell set up again without grey loses the grey it had.
    itemImage->SetGreyscale(greyOut ? greyscaleAmount : 0);
}

} // namespace Bramblewick::MergePackage
