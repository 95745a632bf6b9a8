#pragma once

#include "economy/items/BaseItemDefinition.h"
#include "engine/scene/Component.h"

namespace Bramblewick::Jov::Core::Economy {

class EconomyMethods;

/// Follows the balance of one definition, and is an anchor for its items, once the economy is initialised.
class ItemBaseDisplay : public Component, public IItemTargetHandle {
public:
    static void Describe(Fields<ItemBaseDisplay>& fields);

    /// The item is null when the player has none.
    virtual void SetupItemDisplay(const DefinitionPtr& definition, const ItemPtr& item) = 0;
    virtual void UpdateItemDisplay(const DefinitionPtr& definition, const ItemPtr& item) = 0;
    int HandlePriority() const override { return 0; }

protected:
    void OnStart() override;
    void OnDestroyed() override;

private:
    void Setup();
    void OnBalanceChanged(const DefinitionPtr& definition, const ItemPtr& item);

    DefinitionPtr _itemDefinition;

    std::shared_ptr<ItemHandle> _itemHandle;
    Ref<EconomyMethods> _economy;
};

/// An anchor that shows nothing itself.
class ItemFieldDisplay : public ItemBaseDisplay {
public:
    static void Describe(Fields<ItemFieldDisplay>& fields);

    void SetupItemDisplay(const DefinitionPtr&, const ItemPtr&) override {}
    void UpdateItemDisplay(const DefinitionPtr&, const ItemPtr&) override {}
    Ref<SceneObject> AnimationTarget() const override { return _animationTarget; }

private:
    Ref<SceneObject> _animationTarget;
};

} // namespace Bramblewick::Jov::Core::Economy
