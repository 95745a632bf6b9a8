#pragma once

#include "helpcenter/JovCenter.h"
#include "support/backend/core/BackendTest.h"
#include "support/engine/Player.h"
#include "support/engine/RecordingDesktop.h"

namespace Bramblewick {

/// The shipped center over the loading picture, on an English device whose links are only recorded. `Backend` is
/// `LocalBackendTest` or `ScriptedBackendTest`.
template <class Backend>
class CenterTest : public Backend {
public:
    /// Creates and initialises the center as a start of the game does. Nobody is logged in yet.
    void Start();

    Player Person{*this};
    std::shared_ptr<RecordingDesktop> Machine;
    /// Every interaction event so far, as "element=value".
    std::vector<std::string> Interactions;

private:
    Subscription _interactions;
};

class HelpCenterTest : public CenterTest<LocalBackendTest> {
public:
    /// The names of the custom events that the server has stored, oldest first.
    std::vector<std::string> StoredEvents() const;
};

using ScriptedHelpCenterTest = CenterTest<ScriptedBackendTest>;

} // namespace Bramblewick
