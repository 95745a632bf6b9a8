#pragma once

#include "engine/ui/events/PointerEvent.h"
#include "game/world/WorldItem.h"
#include "merge/model/items/Item.h"

namespace Bramblewick {

class Image;

/// A producer that stands on the map. The first tap selects it and opens the board; further taps produce onto the
/// board. Its batch and its recharge are not saved.
class WorldProducer : public WorldItem, public MergePackage::IWorldProducer, public IPressHandler, public IDragHandler {
public:
    static void Describe(Fields<WorldProducer>& fields);

    /// Raised after a production, with whether the camera is to stay blocked.
    static Event<bool>& OnWorldProducerTouched();

    /// The board item behind it, made at first use. Null before the first play run and for an unknown key.
    const MergePackage::ItemPtr& ProducerItem();
    /// Makes the board item anew, with a fresh batch.
    void InitItem();

    [[nodiscard]] bool IsWorldProducer() const override { return true; }
    [[nodiscard]] SceneObject& ProductionOrigin() const override { return Object(); }
    void LookAtProducer() override { LookAtItem(false); }

    void OnPointerDown(const PointerEvent&) override { _downPress = true; }
    void OnPointerUp(const PointerEvent&) override { _downPress = false; }
    void OnPointerClick(const PointerEvent&) override;
    void OnDragBegin(const PointerEvent&) override;
    void OnDrag(const PointerEvent&) override;
    void OnDragEnd(const PointerEvent&) override;

    void OnBoardDisplayChange(bool show);
    /// Ends the selection.
    void HideSelectedImage();

protected:
    void OnUpdate() override { HandleProducerVisuals(); }

private:
    void ListenForEndOfSelection();
    void HandleProducerVisuals();

    Ref<Image> _timerFill;
    Ref<SceneObject> _timer;
    Ref<SceneObject> _readyVisuals;
    Ref<SceneObject> _selectedImage;
    bool _selected = false;
    /// The click comes before the end of a drag, and must not count as a tap.
    bool _blockClick = false;
    MergePackage::ItemPtr _producerItem;
    bool _downPress = false;
    bool _listeningCellSelected = false;
};

} // namespace Bramblewick
