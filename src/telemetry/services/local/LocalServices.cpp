/*
 * Stands in for the real services by writing their calls to journals, one for each service.
 * Ordinary calls go through Journal, which allocates and may throw. A native fault is written by a
 * signal handler instead, which builds its line in a fixed buffer and uses plain system calls. The
 * handler depends on paths that WatchNativeFaults has stored beforehand, and it adds to the same
 * file as the other crash-report calls.
 */
#include "telemetry/services/local/LocalServices.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Text.h"
#include "engine/platform/NativeFaults.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <ctime>

namespace Bramblewick::Telemetry {
namespace {

/// A journal line built without allocating, as a signal handler must. What does not fit is cut off.
class FaultLine {
public:
    void Add(std::string_view text) {
        for (const char character : text) {
            Put(character);
        }
    }

    /// As the text of a JSON string.
    void AddQuoted(const char* text) {
        Put('"');
        for (; *text; ++text) {
            // Unsigned, since a negative char would pass for a control character and give a bad
            // index below. Bytes from 0x80 up are copied as they are, which keeps UTF-8 text
            // whole.
            const auto character = static_cast<unsigned char>(*text);
            if (character == '"' || character == '\\') {
                Put('\\');
                Put(*text);
            } else if (character < 0x20) {
                Add("\\u00");
                Put("0123456789abcdef"[character >> 4]);
                Put("0123456789abcdef"[character & 0xF]);
            } else {
                Put(*text);
            }
        }
        Put('"');
    }

    /// A number of no sign, with leading zeros up to `digits`.
    void AddNumber(long long value, std::size_t digits) {
        // Digits come out lowest first and are written backwards: 7 with two digits is stored as
        // '7', '0' and put out as "07". Twenty places hold any positive long long, which has at
        // most 19 digits.
        std::array<char, 20> reversed{};
        std::size_t count = 0;
        // Runs at least once, so that zero still gives a digit.
        do {
            reversed[count++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value > 0 && count < reversed.size());
        while (count < std::min(digits, reversed.size())) {
            reversed[count++] = '0';
        }
        while (count > 0) {
            Put(reversed[--count]);
        }
    }

    [[nodiscard]] std::string_view Text() const { return {_text.data(), _length}; }

private:
    void Put(char character) {
        // Each character passes this check, so a long message cannot write past the buffer.
        if (_length < _text.size()) {
            _text[_length++] = character;
        }
    }

    std::array<char, 1024> _text{};
    std::size_t _length = 0;
};

/// The clock's seam takes a lock, so the handler reads the system's clock itself.
void AddUtcTime(FaultLine& line) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    constexpr long long SecondsPerDay = 86'400;
    const long long seconds = now.tv_sec % SecondsPerDay;
    // Days since 1970 to a civil date, in eras of 400 years that begin on the first of March.
    const long long days = now.tv_sec / SecondsPerDay + 719'468;
    // Traced for 29 February 2024, day 19,782 since 1970: adding 719,468 gives 739,250, which is
    // era 5 and day 8,765 of it.
    const long long era = days / 146'097;
    const long long dayOfEra = days - era * 146'097;
    // Takes out the leap days passed so far, so that dividing by 365 gives whole years. In the
    // example, (8,765 - 6) / 365 is 23, and the day of the year is 8,765 - 8,400 = 365.
    const long long yearOfEra = (dayOfEra - dayOfEra / 1'460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // From March on, each run of five months has 153 days. Day 365 gives month 11 counted from
    // March, and the next lines make that day 29 of month 2.
    const long long monthFromMarch = (5 * dayOfYear + 2) / 153;
    const long long day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
    const long long month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
    // January and February belong to the year that began the March before, so they need one more:
    // 23 + 2,000 + 1 is 2024.
    line.AddNumber(yearOfEra + era * 400 + (month <= 2 ? 1 : 0), 4);
    line.Add("-");
    line.AddNumber(month, 2);
    line.Add("-");
    line.AddNumber(day, 2);
    line.Add("T");
    line.AddNumber(seconds / 3'600, 2);
    line.Add(":");
    line.AddNumber(seconds / 60 % 60, 2);
    line.Add(":");
    line.AddNumber(seconds % 60, 2);
    line.Add("Z");
}

/// The places of the crash-report journal, ready before a fault, since the handler may not allocate.
struct FaultJournal {
    std::array<char, 4096> Folder{};
    std::array<char, 4096> File{};
    std::array<char, 4096> OldFile{};
};

// Global because the handler is a plain function pointer and can be handed no state of its own.
FaultJournal faultJournal;

// Refuses a path that leaves no room for the closing zero, so at most 4,095 characters fit. A cut
// path would name some other file.
bool CopyPath(const std::string& path, std::array<char, 4096>& into) {
    if (path.size() >= into.size()) {
        return false;
    }
    path.copy(into.data(), path.size());
    into[path.size()] = '\0';
    return true;
}

// Runs inside the signal handler, so anything added here must be async-signal-safe: no allocation,
// locks, exceptions or Journal calls. Both texts must be non-null, as AddQuoted reads them at
// once.
void RecordNativeFault(const char* signalName, const char* message) {
    FaultLine line;
    line.Add(R"({"time":")");
    AddUtcTime(line);
    line.Add(R"(","call":"NativeFault","signal":)");
    line.AddQuoted(signalName);
    line.Add(R"(,"message":)");
    line.AddQuoted(message);
    line.Add("}\n");
    const std::string_view text = line.Text();

    // Fails harmlessly if the folder is already there. It makes only the last folder of the path,
    // so the data folder must exist.
    mkdir(faultJournal.Folder.data(), S_IRWXU);
    struct stat existing{};
    // The same size rule as in Journal::Append. If stat fails, nothing is moved and open creates
    // the file if need be.
    if (stat(faultJournal.File.data(), &existing) == 0 &&
        static_cast<std::size_t>(existing.st_size) + text.size() > Journal::MaxFileBytes) {
        rename(faultJournal.File.data(), faultJournal.OldFile.data());
    }
    // Appending puts the line after the records that Journal has already written.
    const int file = open(faultJournal.File.data(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file >= 0) {
        // The process ends in a moment: a line that cannot be written is lost.
        [[maybe_unused]] const ssize_t written = write(file, text.data(), text.size());
        close(file);
    }
}

} // namespace

// Joins the queue first, so a known status and a later Answer both reach the callback the same
// way.
void LocalApp::CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) {
    _waiting.push_back(std::move(onChecked));
    if (_status) {
        Answer(*_status);
    }
}

void LocalApp::Answer(DependencyStatus status) {
    _status = status;
    // The list is emptied before anything is posted, so each callback is answered once. Posting
    // keeps callbacks from running inside the caller's own call.
    for (auto& onChecked : std::exchange(_waiting, {})) {
        Runtime::Current().Post([onChecked = std::move(onChecked), status] { onChecked(status); });
    }
}

void LocalAnalytics::SetCollectionEnabled(bool enabled) {
    _journal.Record("SetCollectionEnabled", {{"enabled", Text::From(enabled)}});
}

void LocalAnalytics::SetUserId(const std::string& userId) {
    _journal.Record("SetUserId", {{"userId", userId}});
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    _journal.Record("SetUserProperty", {{"name", name}, {"value", value}});
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    _journal.Record("LogEvent", {{"name", name}}, parameters);
}

void LocalCrashReports::WatchNativeFaults() {
    // Must be the name that the journal member of this class uses, or faults would land in a file
    // of their own.
    const std::filesystem::path file = Journal::FileOf("crash-reports");
    if (CopyPath(file.parent_path().string(), faultJournal.Folder) && CopyPath(file.string(), faultJournal.File) &&
        CopyPath(file.string() + ".old", faultJournal.OldFile)) {
        NativeFaults::SetRecorder(&RecordNativeFault);
    } else {
        // Also removes a recorder set by an earlier call, since some of the stored paths may by
        // now have been replaced.
        NativeFaults::SetRecorder(nullptr);
        Bramblewick::Log::Warning("Native faults go unrecorded: the path of the data folder is too long");
    }
}

void LocalCrashReports::Log(const std::string& message) {
    _journal.Record("Log", {{"message", message}});
}

void LocalCrashReports::LogException(const std::exception_ptr& exception) {
    // A null exception is still recorded, with an empty message.
    _journal.Record("LogException", {{"message", exception ? MessageOf(exception) : ""}});
}

void LocalCrashReports::SetUserId(const std::string& userId) {
    _journal.Record("SetUserId", {{"userId", userId}});
}

void LocalCrashReports::SetCustomKey(const std::string& key, const std::string& value) {
    _journal.Record("SetCustomKey", {{"key", key}, {"value", value}});
}

Async<> LocalMessaging::SubscribeAsync(const std::string& topic) {
    _journal.Record("Subscribe", {{"topic", topic}});
    // There is no server to wait for, so the result is complete on return.
    return Async<>::Completed();
}

Async<> LocalMessaging::UnsubscribeAsync(const std::string& topic) {
    _journal.Record("Unsubscribe", {{"topic", topic}});
    return Async<>::Completed();
}

void LocalMessaging::DeliverToken(std::string token) {
    _tokenReceived.Raise(*this, {std::move(token)});
}

void LocalMessaging::DeliverMessage(PushMessage message) {
    _messageReceived.Raise(*this, {std::move(message)});
}

void LocalAttribution::Start(const AttributionConfig& config) {
    // The whole configuration is kept for Config, while the journal gets just the three settings
    // below.
    _config = config;
    _journal.Record("Start",
                    {{"environment", config.Environment == AttributionEnvironment::Sandbox ? "Sandbox" : "Production"},
                     {"allowSuppressLogLevel", Text::From(config.AllowSuppressLogLevel)},
                     {"logLevel", config.LogLevel == AttributionLogLevel::Info ? "Info" : "Suppress"}});
}

} // namespace Bramblewick::Telemetry
