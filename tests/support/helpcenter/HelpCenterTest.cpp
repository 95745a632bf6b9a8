/*
 * Brings the help center up against a backend fixture and turns its interaction events into text
 * that a test can compare. Types are registered first, then the device facts and server address
 * are set, then the scene objects are made, and the center is initialised last, on the queue
 * executor of the booted backend.
 */
#include "support/helpcenter/HelpCenterTest.h"

#include "engine/platform/Device.h"
#include "engine/scene/Templates.h"
#include "helpcenter/Registration.h"
#include "helpcenter/host/JovCenterSettings.h"

namespace Bramblewick {

using namespace JovCenterTool;

template <class Backend>
void CenterTest<Backend>::Start() {
    RegisterHelpCenterTypes();
    Machine = RecordingDesktop::Install();
    Device::SetFacts({.UniqueId = "device", .Model = "Test Phone", .OperatingSystem = "Test OS 1", .Language = "en"});
    JovCenterSettings::UseServer(this->ServerUrl());

    this->Spawn(R"({"template": "Ui/Canvas", "components": [{"type": "Image", "sprite": "loading/background"}]})");
    Instantiate(Templates::Load("JovCenter"));
    JovCenter::Init(this->Boot()->QueueExecutor());
    _interactions = JovCenter::OnInteraction().Subscribe([this](const Ref<JovCenter>&, const JovCenterEventArgs& args) {
        Interactions.push_back(args.Element + "=" + args.Value);
    });
}

// The template's body is visible only in this source file, so a backend needs an explicit
// instantiation here before tests can link.
template class CenterTest<LocalBackendTest>;
template class CenterTest<ScriptedBackendTest>;

std::vector<std::string> HelpCenterTest::StoredEvents() const {
    std::vector<std::string> names;
    for (const LocalServer::Row& event : Server.Query("SELECT name FROM custom_events ORDER BY id")) {
        names.push_back(event.Text(0));
    }
    return names;
}

} // namespace Bramblewick
