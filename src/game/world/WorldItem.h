#pragma once

#include "engine/scene/Component.h"
#include "merge/model/surroundings/IWorldMap.h"

namespace Bramblewick {

class ClipPlayer;
class WorldArea;

struct WorldItemEnum {
    /// The board item that the world object stands for.
    std::string ItemKey;

    static void Describe(Fields<WorldItemEnum>& fields);
};

/// An object of the world map. It is inactive until an order or a task reveals it, and then stays for good.
class WorldItem : public Component, public MergePackage::IWorldItem {
public:
    static void Describe(Fields<WorldItem>& fields);

    /// Unique on the map. Orders, tasks and the stored state name the object by it.
    int ID = 0;

    [[nodiscard]] const WorldItemEnum& ItemEnum() const { return _itemEnum; }
    /// The area on the parent object, if there is one.
    Ref<Bramblewick::WorldArea> WorldArea();
    /// Plays the reveal clip. May be none.
    [[nodiscard]] const Ref<ClipPlayer>& Anim() const { return _anim; }
    void SetAnim(Ref<ClipPlayer> anim) { _anim = std::move(anim); }

    [[nodiscard]] int WorldId() const override { return ID; }
    [[nodiscard]] const std::string& ItemKey() const override { return _itemEnum.ItemKey; }
    [[nodiscard]] bool IsShown() const override { return IsActiveAndEnabled(); }
    [[nodiscard]] bool IsWorldProducer() const override { return false; }
    [[nodiscard]] SceneObject& FlightTarget() const override { return Object(); }

    void SetTaskData(MergePackage::TaskDataPtr taskData) override { _taskData.push_back(std::move(taskData)); }
    [[nodiscard]] const MergePackage::TaskList& TaskData() const override { return _taskData; }

    /// Sends the camera to its area. An instant look takes the camera's usual field of view instead of the area's.
    void LookAtItem(bool instant) override;

private:
    WorldItemEnum _itemEnum;
    Ref<ClipPlayer> _anim;
    Ref<Bramblewick::WorldArea> _worldArea;
    MergePackage::TaskList _taskData;
};

} // namespace Bramblewick
