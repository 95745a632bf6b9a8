#pragma once

#include "engine/data/Assets.h"
#include "engine/scene/Templates.h"

#include <deque>

namespace Bramblewick::JOV::Framework::Resources {

/// The instances that were handed out under one key, and those given back for reuse. It holds any kind of `Living`
/// and keeps alive whatever no scene owns. The base itself hands out nothing and takes nothing back.
class ObjectCacheBase {
public:
    virtual ~ObjectCacheBase() = default;

    [[nodiscard]] int NumActive() const { return static_cast<int>(activePool.size()); }
    [[nodiscard]] int NumInactive() const { return static_cast<int>(inactivePool.size()); }
    [[nodiscard]] bool HasInactive() const { return !inactivePool.empty(); }
    [[nodiscard]] bool IsInActivePool(const Ref<Living>& obj) const;
    [[nodiscard]] bool IsInInActivePool(const Ref<Living>& obj) const;

    /// One that is not handed out is ignored.
    virtual void ReturnInstance(const Ref<Living>& /*inst*/) {}

    /// The instance that was given back first, or else a new one. Throws `std::bad_cast` when the former is no `T`.
    template <class T>
    Ref<T> GetResource() {
        return Cast<T>(Take(Is<T>, Construct<T>));
    }

    /// The same with the asset, or for `SceneObject` the template, at `path` in place of a new one; none without one.
    template <class T>
    Ref<T> GetResource(const std::string& path) {
        return Cast<T>(Take(Is<T>, [&path] { return Load<T>(path); }));
    }

protected:
    struct Pooled {
        Ref<Living> Instance;
        /// Null for what belongs to a scene or to the template store.
        std::shared_ptr<Living> Owner;
    };
    using TypeCheck = bool (*)(const Living&);

    virtual Ref<Living> Take(TypeCheck /*isWanted*/, const std::function<Pooled()>& /*make*/) { return nullptr; }

    Ref<Living> MoveToActive(TypeCheck isWanted, const std::function<Pooled()>& make);
    void MoveToInactive(const Ref<Living>& inst);

private:
    template <class T>
    static bool Is(const Living& instance) {
        return dynamic_cast<const T*>(&instance) != nullptr;
    }

    template <class T>
    static Ref<T> Cast(const Ref<Living>& instance) {
        return instance.As<T>();
    }

    template <class T>
    static Pooled Construct() {
        if constexpr (std::same_as<T, SceneObject>) {
            return {SceneObject::Create("Pooled"), nullptr};
        } else {
            const std::shared_ptr<T> instance = MakeInstance<T>();
            return {instance.get(), instance};
        }
    }

    template <class T>
    static Pooled Load(const std::string& path) {
        if constexpr (std::same_as<T, SceneObject>) {
            return {Templates::Find(path), nullptr};
        } else {
            const std::shared_ptr<T> asset = Assets::Find<T>(path);
            return {asset.get(), asset};
        }
    }

    std::deque<Pooled> inactivePool;
    std::vector<Pooled> activePool;
};

/// The cache that a first request for a `T` makes. Later requests may name other types.
template <class T>
class ObjectCache final : public ObjectCacheBase {
public:
    void ReturnInstance(const Ref<Living>& inst) override { MoveToInactive(inst); }

private:
    Ref<Living> Take(TypeCheck isWanted, const std::function<Pooled()>& make) override {
        return MoveToActive(isWanted, make);
    }
};

} // namespace Bramblewick::JOV::Framework::Resources
