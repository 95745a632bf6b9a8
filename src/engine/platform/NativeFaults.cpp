#include "engine/platform/NativeFaults.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <iterator>
#include <mutex>

namespace Bramblewick::NativeFaults {
namespace {

struct Watched {
    int Signal;
    const char* Name;
};

constexpr Watched WatchedSignals[] = {
    {SIGSEGV, "SIGSEGV"}, {SIGBUS, "SIGBUS"}, {SIGFPE, "SIGFPE"}, {SIGILL, "SIGILL"}, {SIGABRT, "SIGABRT"}};

std::atomic<Recorder> current{nullptr};
std::atomic_flag recorded = ATOMIC_FLAG_INIT;
std::array<struct sigaction, std::size(WatchedSignals)> previous{};
std::array<char, 512> raisedMessage{};

void OnFault(int signal, siginfo_t* info, void*) {
    std::size_t index = 0;
    while (WatchedSignals[index].Signal != signal) {
        ++index;
    }
    if (const Recorder recorder = current.load(); recorder && !recorded.test_and_set()) {
        recorder(WatchedSignals[index].Name, raisedMessage.data());
    }
    sigaction(signal, &previous[index], nullptr);
    // A fault of the machine comes back when its instruction runs again; a signal that was sent must be sent again.
    if (info->si_code <= 0) {
        raise(signal);
    }
}

// A stack that has overflowed leaves no room for the handler, so it runs on a stack of its own.
void GiveHandlerAStack() {
    stack_t existing{};
    if (sigaltstack(nullptr, &existing) == 0 && (existing.ss_flags & SS_DISABLE) != 0) {
        static std::array<char, 64 * 1024> handlerStack;
        const stack_t stack{.ss_sp = handlerStack.data(), .ss_flags = 0, .ss_size = handlerStack.size()};
        sigaltstack(&stack, nullptr);
    }
}

void InstallHandlers() {
    GiveHandlerAStack();
    struct sigaction action{};
    action.sa_sigaction = &OnFault;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (std::size_t index = 0; index < std::size(WatchedSignals); ++index) {
        sigaction(WatchedSignals[index].Signal, &action, &previous[index]);
    }
}

} // namespace

void SetRecorder(Recorder recorder) {
    static std::once_flag installed;
    std::call_once(installed, InstallHandlers);
    current = recorder;
}

void Raise(std::string_view message) {
    std::size_t length = std::min(message.size(), raisedMessage.size() - 1);
    // A cut must not leave half a character behind.
    while (length < message.size() && length > 0 && (static_cast<unsigned char>(message[length]) & 0xC0) == 0x80) {
        --length;
    }
    message.copy(raisedMessage.data(), length);
    raisedMessage[length] = '\0';
    std::abort();
}

} // namespace Bramblewick::NativeFaults
