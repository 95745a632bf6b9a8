#pragma once

#include "engine/scene/SceneObject.h"
#include "game/world/WorldItem.h"
#include "merge/model/config/AssetConfigProvider.h"

namespace Bramblewick {

/// The designer data as the game reads it, with the game scene as a tree that never runs, and the breaches found in it.
class Content {
public:
    /// Throws `DataError` for a file that cannot be read at all.
    Content();

    /// Null for an unknown key or ID.
    [[nodiscard]] const MergePackage::ItemConfig* Item(const std::string& key) const;
    [[nodiscard]] const MergePackage::ItemConfig* NextOf(const MergePackage::ItemConfig& item) const;
    [[nodiscard]] WorldItem* Object(int id) const;
    [[nodiscard]] bool IsWorldProducer(int id) const { return Object(id) && Object(id)->IsWorldProducer(); }
    [[nodiscard]] bool HasIcon(const std::string& name) const;
    [[nodiscard]] const std::vector<MergePackage::OrderLevelPtr>& Levels() const {
        return Config.GetOrdersConfig().Levels;
    }

    /// The first component of its type in the game scene.
    template <class T>
    [[nodiscard]] Ref<T> InScene() const {
        return Scene->GetInDescendants<T>(Inactive::Include);
    }

    /// Records "file: key: rule" unless the rule holds, and tells whether it does.
    bool Require(bool holds, std::string_view file, std::string_view key, std::string_view rule);

    MergePackage::AssetConfigProvider Config;
    MergePackage::BoardState Board;
    Ref<SceneObject> Scene;
    std::vector<std::string> Breaches;

private:
    std::vector<Ref<WorldItem>> _listed;
};

/// A field of a component, by its name in the data.
template <class Value, class T>
Value FieldOf(const Ref<T>& component, std::string_view name) {
    return RecordTypeOf<T>().FindField(name)->template Get<Value>(&*component);
}

/// A scene file as one object, whose children are the scene's.
Json SceneAsObject(const std::string& name);
/// The IDs of the world objects that completing the order shows.
std::vector<int> RevealedBy(const MergePackage::OrderData& order);
bool IsEndless(const MergePackage::ItemConfig& producer);

void CheckBoardData(Content& content);
void CheckOrdersAndTasks(Content& content);
void CheckScenes(Content& content);

} // namespace Bramblewick
