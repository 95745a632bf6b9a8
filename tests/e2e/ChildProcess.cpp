/*
 * Starts a program, or a function in a copy of this process, and follows it to its end. Both
 * constructors go through Fork, and every later question about the process goes through Reap,
 * which stores the exit status once and for all. A command writes into two files with fresh names,
 * so its output can be read while it still runs.
 */
#include "e2e/ChildProcess.h"

#include "engine/core/Guid.h"
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace Bramblewick {

namespace {

// The status that shells also give for a command they can't find.
constexpr int CannotRun = 127;

// The pointers lead into the strings, which must outlive them and stay unchanged.
std::vector<char*> NullTerminated(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

bool Redirect(int descriptor, const std::filesystem::path& file) {
    // A failed open gives -1, which dup2 refuses, so one check covers both calls. The duplicate
    // stays open across exec, while the first descriptor closes.
    return dup2(open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR), descriptor) >= 0;
}

} // namespace

bool Eventually(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

ChildProcess::ChildProcess(const Command& command)
    : _outputFile(command.Folder / Guid::New().ToString()), _errorsFile(command.Folder / Guid::New().ToString()) {
    std::vector<std::string> arguments = command.Arguments;
    std::vector<std::string> variables;
    for (const auto& [name, value] : command.Environment) {
        variables.push_back(name + "=" + value);
    }
    // The test may have other threads, so the copy must not allocate.
    const std::vector<char*> argv = NullTerminated(arguments);
    const std::vector<char*> envp = NullTerminated(variables);
    Fork([&] {
        if (Redirect(STDOUT_FILENO, _outputFile) && Redirect(STDERR_FILENO, _errorsFile) &&
            chdir(command.Folder.c_str()) == 0) {
            // This returns only when the program could not be started.
            execvpe(argv.front(), argv.data(), envp.data());
        }
        _exit(CannotRun);
    });
}

ChildProcess::ChildProcess(const std::function<void()>& work) {
    // Text still buffered here would be copied along and could be written twice.
    std::fflush(nullptr);
    Fork(work);
}

void ChildProcess::Fork(const std::function<void()>& work) {
    _id = fork();
    if (_id < 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot start a process");
    }
    if (_id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // An exception must not carry the copy back into the test.
        [&work]() noexcept { work(); }();
        _exit(EXIT_SUCCESS);
    }
}

void ChildProcess::Reap(int options) {
    // Once reaped, the id may belong to another process, so it is not asked about again.
    if (int status = 0; !_status && waitpid(_id, &status, options) == _id) {
        // An exit with 3 is kept as 3, and a death by SIGKILL as -9.
        _status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
}

bool ChildProcess::HasEnded() {
    Reap(WNOHANG);
    return _status.has_value();
}

int ChildProcess::Wait() {
    if (!Eventually([this] { return HasEnded(); })) {
        throw std::runtime_error("The process does not end. It wrote:\n" + Errors());
    }
    return *_status;
}

int ChildProcess::Stop(int signal) {
    if (!HasEnded()) {
        kill(_id, signal);
        // This waits without a limit, so the signal must be one that ends the process.
        Reap(0);
    }
    return _status.value_or(-signal);
}

void ChildProcess::Signal(int signal) {
    if (!HasEnded()) {
        kill(_id, signal);
    }
}

int ChildProcess::Kill() {
    return Stop(SIGKILL);
}

std::string ChildProcess::Output() const {
    return Files::Read(_outputFile).value_or("");
}

std::string ChildProcess::Errors() const {
    return Files::Read(_errorsFile).value_or("");
}

} // namespace Bramblewick
