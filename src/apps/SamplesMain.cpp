/*
 * Starts the sample screens the way the game is started, but registers the sample types first, so
 * that they are known when the launch opens the samples' scene.
 */
#include "apps/ServerChoice.h"
#include "engine/platform/Program.h"
#include "game/startup/Launch.h"
#include "samples/Registration.h"

int main(int argc, char** argv) {
    using namespace Bramblewick;

    ServerChoice server;
    const Program samples{
        .Name = "Bramblewick-Samples",
        .Description = "The sample screens of Bramblewick's packages.",
        .Start =
            [&server](const ProgramOptions& options) {
                Samples::RegisterSampleTypes();
                Launch(server.Connect(options), Samples::SceneName);
            },
    };
    return samples.Run(argc, argv);
}
