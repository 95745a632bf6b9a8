// A window with the widget scene of the tests, which the end-to-end tests drive with real mouse and keyboard events.
// It tells in its log what the widgets went through.
#include "engine/core/Log.h"
#include "engine/platform/Program.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/TextInput.h"

namespace Bramblewick {
namespace {

class WidgetReport : public Component {
protected:
    void OnCreated() override {
        for (const char* name : {"Play", "Row1"}) {
            Scenes::FindByName(name)->Get<Button>()->OnClick.Add(this, [name] { Log::Info("{0} was clicked", name); });
        }
        Scenes::FindByName("Name")->Get<TextInput>()->OnEndEdit.Add(
            this, [](const std::string& text) { Log::Info("The name is \"{0}\"", text); });
    }

    void OnQuit() override {
        Log::Info("The list stands at {0:.2f}", Scenes::FindByName("List")->Get<ScrollView>()->VerticalPosition());
    }
};

} // namespace
} // namespace Bramblewick

int main(int argc, char** argv) {
    using namespace Bramblewick;

    const Program widgets{
        .Name = "Bramblewick widgets",
        .Description = "Every widget on one screen. The assets must hold those of the tests.",
        .Start =
            [](const ProgramOptions&) {
                Scenes::LoadNow("Widgets");
                Scenes::FindByName("Canvas")->Add<WidgetReport>();
            },
    };
    return widgets.Run(argc, argv);
}
