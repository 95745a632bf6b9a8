#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "merge/model/board/BoardUpdate.h"
#include "merge/model/config/ISpriteProvider.h"

namespace Bramblewick::MergePackage {

class BottomPanelVariant;
class MergeInfoPanel;
class VisualController;
class VisualControllerEventDistributor;

/// Describes the selected item and offers the one action that fits: selling it, skipping its recharge, or undoing the
/// last sale.
class BottomPanelController : public Component {
public:
    /// The panel draws with a sprite provider of its own, not with the one it is given.
    void Initialise(VisualController& gameVisualController, const std::shared_ptr<ISpriteProvider>& gameSpriteManager);

    void Sell();
    void UndoSell();
    void SpeedUpProducer();
    void ShowChainInfo();

    static void Describe(Fields<BottomPanelController>& fields);

protected:
    void OnUpdate() override;

private:
    void BoardUpdated(ActionType actionType, const CellList& cells);
    void CellSelected(CellPtr cell);
    void HideBottomPanelUI();
    [[nodiscard]] ItemPtr SelectedItem() const { return selectedCell ? selectedCell->Item() : nullptr; }
    void ResetState(VisualControllerEventDistributor& eventDistributor);

    Ref<MergeInfoPanel> infoPanel;
    Ref<BottomPanelVariant> infoVariant;
    Ref<BottomPanelVariant> undoVariant;
    Ref<BottomPanelVariant> speedUpProducerVariant;
    Ref<VisualController> visualController;
    CellPtr selectedCell;
    std::shared_ptr<ISpriteProvider> spriteManager;
    bool showingSpeedUp = false;
};

} // namespace Bramblewick::MergePackage
