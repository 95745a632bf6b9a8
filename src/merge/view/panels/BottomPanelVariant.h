#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "merge/model/board/Cell.h"

namespace Bramblewick {
class Button;
class Label;
} // namespace Bramblewick

namespace Bramblewick::MergePackage {

/// One look of the bottom panel. Any of its buttons and labels may be absent.
class BottomPanelVariant : public Component {
public:
    virtual void Show(const Cell& cell);
    virtual void Hide();

    static void Describe(Fields<BottomPanelVariant>& fields);

protected:
    void OnStart() override { Hide(); }

    Ref<Button> leftButton;
    Ref<Button> rightButton;
    Ref<Label> rightButtonText;
    Ref<Label> description;
};

/// Describes an item, and offers to sell it where that is allowed.
class BottomPanelVariantInfoSell final : public BottomPanelVariant {
public:
    void Show(const Cell& cell) override;
};

/// Offers to end a producer's recharge, at the price of the moment.
class BottomPanelVariantSpeedUpProducer final : public BottomPanelVariant {
public:
    void Show(const Cell& cell) override;
};

class BottomPanelVariantUndo final : public BottomPanelVariant {
public:
    static constexpr const char* UNDO_MESSAGE = "Undo sell?";

    void Show(const Cell& cell) override;
};

} // namespace Bramblewick::MergePackage
