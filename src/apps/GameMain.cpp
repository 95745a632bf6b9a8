/*
 * Starts the game: once the program has its options, it connects to a server and launches the
 * loading scene with that server's address.
 */
#include "apps/ServerChoice.h"
#include "engine/platform/Program.h"
#include "game/startup/Launch.h"

int main(int argc, char** argv) {
    using namespace Bramblewick;

    ServerChoice server;
    const Program game{
        .Name = "Bramblewick",
        .Description = "Bramblewick: merge your way to a village in bloom.",
        .Start = [&server](const ProgramOptions& options) { Launch(server.Connect(options), LoadingSceneName); },
    };
    return game.Run(argc, argv);
}
