/*
 * Runs a program found through the search path and collects its standard output through a pipe,
 * while its error output goes where this process's own goes.
 */
#include "harness/Commands.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Bramblewick::Benchmarks {
namespace {

// The command is taken by value because the spawn call wants pointers to writable characters.
std::optional<pid_t> Start(std::vector<std::string> command, int output) {
    std::vector<char*> arguments;
    for (std::string& argument : command) {
        arguments.push_back(argument.data());
    }
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    pid_t process = 0;
    const int error = posix_spawnp(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? std::optional(process) : std::nullopt;
}

std::string ReadToEnd(int input) {
    std::string text;
    std::array<char, 4096> chunk;
    for (ssize_t size = 0; (size = read(input, chunk.data(), chunk.size())) > 0;) {
        text.append(chunk.data(), static_cast<std::size_t>(size));
    }
    return text;
}

} // namespace

std::string OutputOf(const std::vector<std::string>& command) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) {
        throw std::system_error(errno, std::generic_category(), "pipe");
    }
    const std::optional<pid_t> process = Start(command, ends[1]);
    // The reading ends only when no writing end is open, so this process must close its own first.
    close(ends[1]);
    // Reads before waiting: a child that fills the pipe would otherwise block forever, with this
    // process waiting for it.
    const std::string output = ReadToEnd(ends[0]);
    close(ends[0]);

    int status = 0;
    // A status other than zero covers both a failing exit code and death by a signal.
    if (!process || waitpid(*process, &status, 0) < 0 || status != 0) {
        throw std::runtime_error(fmt::format("{0} failed\n{1}", command.front(), output));
    }
    return output;
}

} // namespace Bramblewick::Benchmarks
