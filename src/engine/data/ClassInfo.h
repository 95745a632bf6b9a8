#pragma once

#include "engine/data/Fields.h"

namespace Bramblewick {

/// What the engine knows about a component or asset class. Get one with `ClassOf<T>()` or from the `TypeRegistry`.
struct ClassInfo {
    const std::type_info& Id;
    const RecordType& (*Table)();
    /// Null for a class that is abstract or needs constructor arguments.
    std::unique_ptr<Living> (*Create)();
    /// True also for an instance of a subclass.
    bool (*IsInstance)(const Living&);

    /// The registered name, or else the C++ one.
    [[nodiscard]] std::string Name() const;
    /// The dotted name given at registration, or else the same as `Name`.
    [[nodiscard]] std::string QualifiedName() const;
};

/// The address that the field table of an object's own class expects.
inline void* RecordOf(Living& object) {
    return dynamic_cast<void*>(&object);
}
inline const void* RecordOf(const Living& object) {
    return dynamic_cast<const void*>(&object);
}

/// Makes a component or an asset that knows its class.
template <class T, class... Arguments>
std::unique_ptr<T> MakeInstance(Arguments&&... arguments) {
    auto instance = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    T::RememberClass(*instance);
    return instance;
}

template <class T>
const ClassInfo& ClassOf() {
    static const ClassInfo info{typeid(T), &RecordTypeOf<T>,
                                []() -> std::unique_ptr<Living> (*)() {
                                    if constexpr (std::is_default_constructible_v<T>) {
                                        return []() -> std::unique_ptr<Living> { return MakeInstance<T>(); };
                                    } else {
                                        return nullptr;
                                    }
                                }(),
                                [](const Living& object) { return dynamic_cast<const T*>(&object) != nullptr; }};
    return info;
}

} // namespace Bramblewick
