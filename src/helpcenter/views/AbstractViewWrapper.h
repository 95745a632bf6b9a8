#pragma once

#include "engine/scene/Component.h"
#include "helpcenter/async/LockedEvent.h"
#include "helpcenter/localisation/Language.h"

#include <cstdint>
#include <string>

namespace Bramblewick::JovCenterTool {

/// One group of screens in the overlay. It is open while its object is active.
class AbstractViewWrapper : public Component {
public:
    using OnWrapperOpenedEvent = Event<const Ref<AbstractViewWrapper>&, std::int64_t, JovCenterTool::Language>;
    using OnWrapperClosedEvent = Event<const Ref<AbstractViewWrapper>&>;

    /// The host opens and closes the overlay by these.
    static OnWrapperOpenedEvent& OnWrapperOpened();
    static OnWrapperClosedEvent& OnWrapperClosed();

    /// Raised after the overlay has opened.
    LockedEvent<> OnOpened;
    /// Raised while the wrapper still shows.
    LockedEvent<> OnClosed;
    /// That of the latest opening.
    JovCenterTool::Language Language = JovCenterTool::Language::EN_US;

    SceneObject& RectTransform() const { return Object(); }

    /// Shows the wrapper in front of the others. The user name goes no further.
    virtual void Open(std::int64_t userId, JovCenterTool::Language language, const std::string& username);
    virtual void Close();
};

} // namespace Bramblewick::JovCenterTool
