#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/PointerEvent.h"
#include "merge/model/board/Cell.h"
#include "merge/model/config/BoardConfig.h"
#include "merge/model/config/ISpriteProvider.h"

namespace Bramblewick {
class Clip;
class ClipPlayer;
class SceneObject;
} // namespace Bramblewick

namespace Bramblewick::MergePackage {

class CellInput;
class CellItemMovement;
class CellItemProducerVisual;
class CellItemReadyToCollectEffect;
class CellItemScale;
class CellItemVisual;
class CellMergeSuggestionVisual;
class CellOrderHighlightController;

/// The view of the item on a cell. It travels with its item, and stays on as an invisible view when the cell is empty.
/// It only ever reads the model. Positions are local to the item layer unless noted.
class CellItemController : public Component {
public:
    /// Gets the view, its cell and the screen position from which it set off.
    using FlightCallback = std::function<void(CellItemController&, const CellPtr&, Vec3)>;

    [[nodiscard]] Event<CellItemController&, const PointerEvent&>& OnTouchDown() const;
    /// With the view's rest position.
    [[nodiscard]] Event<Vec2, const PointerEvent&>& OnTouchUp() const;
    [[nodiscard]] Event<CellItemController&>& OnClick() const;

    /// Its present position becomes its rest position.
    void Initialise(CellPtr newCell, const BoardVisualData& boardVisualData,
                    std::shared_ptr<ISpriteProvider> newSpriteManager);
    /// Makes it stand for this cell, without redrawing the picture.
    void UpdateCell(CellPtr newCell);
    /// Redraws the picture: at once, or after the delay of the item that was dragged (`mergeIn`) or merged onto.
    void UpdateCellVisual(const CellPtr& newCell, bool mergeDelay, bool mergeIn);
    void UpdateCellDefaultPosition(Vec3 defaultPosition);

    void FollowInput(Vec2 position);
    void MoveToDefaultPosition();
    void MoveTowardsPosition(Vec2 position);
    void MoveCurvedTowardsDefaultPosition();
    void MoveTowardsDefaultPositionWorldProducer();
    /// Flies to an object of the world map (`worldTransform`) or of the screen, following it if it moves.
    void AnimateToWorld(float delay, Ref<SceneObject> target, bool worldTransform, FlightCallback callback);

    void PlayMergeInAnim();
    void PlayMergeOutAnim();
    void PlayMergeAnim();
    void ShowOutline(bool enableOutline);
    void ShowMergeSuggestionToPosition(Vec2 position);
    void ResetMergeSuggestion();
    void OrderHighlight(bool highlight);
    void DragStart();
    void DragEnd();
    void ShowCollectEffect(bool show);

    /// Neither gliding home, nor locked, nor delivered to an order.
    [[nodiscard]] bool CanBeMoved() const;
    [[nodiscard]] bool IsMoving() const;
    [[nodiscard]] Vec3 GetDefaultPosition() const;
    [[nodiscard]] const CellPtr& GetCell() const { return cell; }
    [[nodiscard]] Vec2i GetCellIndices() const { return cell->Position(); }
    [[nodiscard]] bool IsCollectable() const { return cell->Item() && cell->Item()->Config().IsCollectable; }
    [[nodiscard]] bool IsOccupied() const { return cell->Item() != nullptr; }

    static void Describe(Fields<CellItemController>& fields);

private:
    /// The picture takes touches while it shows an item that has arrived on its cell.
    void UpdateTouchable();
    Routine AnimateToPosition(float delay, Ref<SceneObject> target, bool worldTransform, FlightCallback callback);
    Routine UpdateScale(float delay);

    Ref<CellItemVisual> cellItemVisual;
    Ref<CellItemMovement> cellItemMovement;
    Ref<CellInput> cellInput;
    Ref<CellItemScale> cellItemScale;
    Ref<CellItemProducerVisual> cellItemProducerVisual;
    Ref<CellMergeSuggestionVisual> cellMergeSuggestionVisual;
    Ref<CellOrderHighlightController> cellOrderHighlightController;
    Ref<CellItemReadyToCollectEffect> cellReadyToCollectEffect;
    Ref<ClipPlayer> _mergeAnim;
    std::shared_ptr<Clip> _onMergedAnimClip;
    std::shared_ptr<ISpriteProvider> spriteManager;
    CellPtr cell;
};

} // namespace Bramblewick::MergePackage
