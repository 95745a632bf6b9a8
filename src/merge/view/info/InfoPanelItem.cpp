/*
 * Tints a cell's images, then sets its icon and its grey.
 */
#include "merge/view/info/InfoPanelItem.h"

#include "engine/data/Fields.h"
#include "engine/ui/Image.h"

namespace Bramblewick::MergePackage {

void InfoPanelItem::Describe(Fields<InfoPanelItem>& fields) {
    fields.Add("images", &InfoPanelItem::images)
        .Add("item", &InfoPanelItem::item)
        .Add("greyscaleAmount", &InfoPanelItem::greyscaleAmount);
}

void InfoPanelItem::SetUp(const Sprite& icon, Color colour, bool grey) {
    for (const Ref<Image>& image : images) {
        image->SetTint(colour);
    }
    ShowIcon(icon, grey);
}

void InfoPanelItem::ShowIcon(const Sprite& icon, bool grey) {
    // A cell may have no icon image; its tint is set by then and nothing else is left to do.
    if (!item) {
        return;
    }
    // An empty sprite keeps the picture that is already there, but the grey below is still
    // applied.
    if (icon) {
        item->SetSprite(icon);
    }
    item->SetGreyscale(grey ? greyscaleAmount : 0);
}

} // namespace Bramblewick::MergePackage
