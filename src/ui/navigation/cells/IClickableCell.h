#pragma once

#include "engine/core/Event.h"

#include <cstdint>
#include <string>

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

class IClickableCell;

/// Raised with a cell and the id of its clicked button.
using CellClickEvent = Event<const Ref<IClickableCell>&, int>;

/// Hears a cell's clicks for as long as its owner lives. The owner is also what identifies it.
struct CellCallback {
    const Living* Owner;
    CellClickEvent::Function Function;
};

/// A list cell that reports the clicks on its buttons.
class IClickableCell {
public:
    virtual void RegisterCallback(const CellCallback& callback) = 0;
    /// Takes out the latest callback of the callback's owner, so that each registration needs one of these.
    virtual void UnregisterCallback(const CellCallback& callback) = 0;

protected:
    ~IClickableCell() = default;
};

/// A cell with one button per value of an enumeration.
class IEnumClickableCell {
public:
    [[nodiscard]] virtual std::vector<std::string> GetAllEnumNames() const = 0;
    [[nodiscard]] virtual std::vector<int> GetAllEnumValues() const = 0;

protected:
    ~IEnumClickableCell() = default;
};

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
