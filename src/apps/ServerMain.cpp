/*
 * Runs the local game server as a console program until SIGINT or SIGTERM arrives. `main` hands
 * over to `Run`, which reads the options and passes them to `ServeUntilStopped`; that call blocks
 * for as long as the server is up. Errors travel as exceptions to `main`, which prints them to
 * stderr and returns a failing exit code.
 */
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/Folders.h"
#include "engine/platform/ProgramOptions.h"
#include "localserver/Server.h"

#include <CLI/CLI.hpp>

#include <csignal>

namespace Bramblewick {
namespace {

constexpr const char* ProgramName = "bramblewick-server";
constexpr int DefaultPort = 8470;

/// Must come before any thread starts, so that the signals reach no one but `sigwait`.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void ServeUntilStopped(int port, const std::string& dataFolder, const std::string& assetsFolder) {
    const sigset_t stopSignals = BlockStopSignals();
    const Runtime runtime({.DataFolder = dataFolder});
    Application::SetName(ProgramName);
    // The lock is declared before the server, so it is held before the server is built and
    // released only after the server is destroyed.
    const DataFolderLock lock(Folders::Data());

    // The `?` format quotes and escapes the URI, so a line break within it cannot split a log
    // entry.
    const LocalServer::Server server(
        {.DataFolder = Folders::Data(),
         .AssetsFolder = assetsFolder.empty() ? FindAssetFolder() : std::filesystem::path(assetsFolder),
         .Port = port,
         .OnRequest = [](const std::string& uri, const std::string&) { fmt::print(stderr, "{0:?}\n", uri); }});
    fmt::print("Listening on {0}\n", server.ApiUrl());
    // Output to a pipe is buffered, and the wait below may last for hours; without the flush a
    // parent process would not see the address.
    std::fflush(stdout);

    int received = 0;
    // A signal that came during start-up is still pending, because it was blocked, and ends this
    // wait at once.
    sigwait(&stopSignals, &received);
}

void Run(int argc, const char* const* argv) {
    int port = DefaultPort;
    std::string dataFolder;
    std::string assetsFolder;
    CLI::App parser("Bramblewick's local game server and help desk. It listens on the loopback address only.");
    parser.add_option("--port", port, fmt::format("The port; 0 picks a free one (default: {0})", DefaultPort))
        ->type_name("N")
        ->check(CLI::Range(0, 65535).description(""));
    parser.add_option("--data-dir", dataFolder, "Keep the server's state here (default: under the XDG data folder)")
        ->type_name("DIR");
    parser.add_option("--assets", assetsFolder, "Read the assets from here (default: found from the program's place)")
        ->type_name("DIR");

    try {
        // Asking for help is also thrown as an exception. It is caught here so that it ends in
        // success; bad options go on to `main`.
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{0}", parser.help());
        return;
    }
    ServeUntilStopped(port, dataFolder, assetsFolder);
}

} // namespace
} // namespace Bramblewick

int main(int argc, char** argv) {
    try {
        Bramblewick::Run(argc, argv);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{0}: {1}\n", Bramblewick::ProgramName, error.what());
        return EXIT_FAILURE;
    }
}
