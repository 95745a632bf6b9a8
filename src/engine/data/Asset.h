#pragma once

#include "engine/data/ClassInfo.h"

#include <memory>
#include <string>

namespace Bramblewick {

class AssetStore;

/// Base of designer data: a named, changeable object of which each runtime has one shared instance.
/// Get one from `Assets`, and hold it by `std::shared_ptr`.
class Asset : public Living, public std::enable_shared_from_this<Asset> {
public:
    static void Describe(Fields<Asset>&) {}

    /// The last part of the resource name.
    [[nodiscard]] std::string Name() const { return _resourceName.substr(_resourceName.rfind('/') + 1); }
    [[nodiscard]] const std::string& ResourceName() const { return _resourceName; }
    [[nodiscard]] const ClassInfo& Class() const { return *_class; }

    /// Called by `MakeInstance`.
    template <class T>
    static void RememberClass(T& asset) {
        static_cast<Asset&>(asset)._class = &ClassOf<T>();
    }

protected:
    /// Runs once, after the fields were read.
    virtual void OnLoaded() {}

private:
    friend class AssetStore;

    std::string _resourceName;
    const ClassInfo* _class = &ClassOf<Asset>();
};

} // namespace Bramblewick
