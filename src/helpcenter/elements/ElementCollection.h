#pragma once

#include "helpcenter/elements/BaseElement.h"

#include <vector>

namespace Bramblewick::JovCenterTool {

/// The elements that a screen destroys when it shows other content.
class ElementCollection {
public:
    const std::vector<Ref<BaseElement>>& List() const { return _list; }
    int Count() const { return static_cast<int>(_list.size()); }

    ElementCollection& Add(Ref<BaseElement> element) {
        _list.push_back(std::move(element));
        return *this;
    }

    ElementCollection& Remove(const Ref<BaseElement>& element) {
        if (const auto listed = std::ranges::find(_list, element); listed != _list.end()) {
            _list.erase(listed);
        }
        return *this;
    }

    /// Destroys the objects of those that still exist.
    void Clear() {
        for (const Ref<BaseElement>& element : std::exchange(_list, {})) {
            if (element) {
                DestroyNow(Ref<SceneObject>(&element->Object()));
            }
        }
    }

private:
    std::vector<Ref<BaseElement>> _list;
};

} // namespace Bramblewick::JovCenterTool
