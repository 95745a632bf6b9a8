#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Bramblewick {

/// Polls in real time, and tells whether the condition came true. The default limit suits a heavily loaded machine.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition,
                              std::chrono::milliseconds limit = std::chrono::minutes(2));

/// A process that is killed when this object goes, and also when the test program dies.
class ChildProcess {
public:
    struct Command {
        /// The first is a path, or a name to look for in PATH.
        std::vector<std::string> Arguments;
        /// The whole environment.
        std::map<std::string, std::string> Environment;
        /// The working folder. It also receives the files that hold the output.
        std::filesystem::path Folder;
    };

    explicit ChildProcess(const Command& command);
    /// Runs `work` in a copy of this process, which must have no other thread. The copy ends when `work` does.
    explicit ChildProcess(const std::function<void()>& work);
    ~ChildProcess() { Kill(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    [[nodiscard]] bool HasEnded();
    /// The exit status, or the negated number of the signal that ended it. Throws when it does not end.
    int Wait();
    /// Sends the signal unless the process has ended, and waits.
    int Stop(int signal);
    /// Sends the signal unless the process has ended, and goes on.
    void Signal(int signal);
    int Kill();

    /// What a command has written so far.
    [[nodiscard]] std::string Output() const;
    [[nodiscard]] std::string Errors() const;

private:
    void Fork(const std::function<void()>& work);
    void Reap(int options);

    pid_t _id = 0;
    std::optional<int> _status;
    std::filesystem::path _outputFile;
    std::filesystem::path _errorsFile;
};

} // namespace Bramblewick
