#pragma once

#include "engine/core/Event.h"
#include "merge/model/tasks/TasksConfiguration.h"

#include <string>
#include <vector>

namespace Bramblewick {
class SceneObject;
}

namespace Bramblewick::MergePackage {

/// An object of the world map that an order or a task reveals.
class IWorldItem {
public:
    [[nodiscard]] virtual int WorldId() const = 0;
    /// The key of the board item that this object stands for.
    [[nodiscard]] virtual const std::string& ItemKey() const = 0;
    /// Whether it is active and enabled.
    [[nodiscard]] virtual bool IsShown() const = 0;
    [[nodiscard]] virtual bool IsWorldProducer() const = 0;
    /// Where delivered items fly to.
    [[nodiscard]] virtual SceneObject& FlightTarget() const = 0;

    /// Appends a task that waits for this object.
    virtual void SetTaskData(TaskDataPtr taskData) = 0;
    [[nodiscard]] virtual const TaskList& TaskData() const = 0;
    virtual void LookAtItem(bool instant) = 0;

protected:
    ~IWorldItem() = default;
};

/// A character of the world map who gives orders.
class IWorldPerson {
public:
    /// Where delivered items fly to.
    [[nodiscard]] virtual SceneObject& FlightTarget() const = 0;
    virtual void OrderCompleted() = 0;

protected:
    ~IWorldPerson() = default;
};

/// A producer that stands on the world map and makes items for the board.
class IWorldProducer {
public:
    /// Where its items come from.
    [[nodiscard]] virtual SceneObject& ProductionOrigin() const = 0;
    virtual void LookAtProducer() = 0;

protected:
    ~IWorldProducer() = default;
};

/// What the board needs of the world map. A look-up gives null when it finds nothing.
class IWorldMap {
public:
    static Event<IWorldItem&>& OnWorldItemDisplayed();

    virtual IWorldItem* GetWorldItem(int id) = 0;
    virtual IWorldPerson* GetWorldPerson(int id) = 0;
    virtual IWorldProducer* GetWorldProducerForItem(const std::string& itemKey) = 0;
    [[nodiscard]] virtual bool HasActiveWorldProducers() const = 0;

    /// Picks a free person and marks it busy.
    virtual IWorldPerson* GetUnusedWorldPerson() = 0;
    virtual void SetUsedWorldPerson(IWorldPerson* person) = 0;
    virtual void RemoveUsedPerson(IWorldPerson* person) = 0;

    /// Stores these objects as revealed, each once, without showing them: they are paid for, and a player who quits
    /// before the reveal must find them standing.
    virtual void StoreWorldItems(const std::vector<int>& ids) = 0;
    /// Starts the reveal of a completed order's objects. There is at least one item, and every item and id exists.
    virtual void QuestComplete(const std::vector<IWorldItem*>& items, const std::vector<int>& extraItemIDs) = 0;
    /// Shows one object after `delay` seconds. The final one raises `IBoardView::OnWorldQuestCompleteAction`.
    virtual void DisplayItem(IWorldItem* item, float delay, bool finalItem) = 0;
    /// Puts a revealed producer or person to work.
    virtual void SaveItemAddedToWorld(IWorldItem* item, bool lastItem) = 0;

protected:
    ~IWorldMap() = default;
};

} // namespace Bramblewick::MergePackage
