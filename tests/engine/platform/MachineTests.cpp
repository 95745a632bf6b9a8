/*
 * Checks the services that touch the machine: writing files, opening links and describing the
 * device. The file tests make writes fail on purpose and then look at what is left on disk, and
 * the link test installs a recording desktop that notes which URLs get through. Each test holds a
 * Runtime while it uses these services.
 */
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "support/engine/RecordingDesktop.h"
#include "support/engine/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Bramblewick {
namespace {

using testing::ElementsAre;

TEST(FilesTest, AFailedWriteLeavesTheOldContentsAndNoLitter) {
    const TemporaryFolder folder;
    const Runtime runtime({});
    const std::filesystem::path file = folder.Path() / "new" / "record";
    // A file or folder that doesn't exist is no error when reading or listing; the write below
    // creates the folder "new" on its way.
    EXPECT_EQ(Files::Read(file), std::nullopt);
    EXPECT_THAT(Files::List(file.parent_path()), ElementsAre());
    // The contents are all zero bytes, so a length taken up to the first zero would come out as 0.
    const std::string large(100'000, '\0');
    Files::Write(file, large);
    Files::Append(file, "!");

    EXPECT_THROW(Files::Write(file.parent_path(), "over a folder"), FileError);
    EXPECT_THROW(Files::Read(file.parent_path()), FileError);
    Files::FailWritesWhere([&](const std::filesystem::path& path) { return path == file; });
    EXPECT_THROW(Files::Write(file, "lost"), FileError);

    EXPECT_TRUE(Files::Read(file) == large + "!");
    // The folder "new" is in there, yet the list is empty because only files are listed.
    EXPECT_THAT(Files::List(folder.Path()), ElementsAre());
    EXPECT_THAT(Files::List(file.parent_path()), ElementsAre(file));
}

TEST(FilesTest, AWriteWhoseSyncOrRenameFailsLeavesTheOldContentsAndNoDraft) {
    const TemporaryFolder folder;
    const Runtime runtime({});
    const std::filesystem::path file = folder.Path() / "record";
    Files::Write(file, "old");
    for (const Files::WriteFault fault : {Files::WriteFault::Sync, Files::WriteFault::Rename}) {
        Files::FailWritesWhere([&](const std::filesystem::path& path) { return path == file; }, fault);
        EXPECT_THROW(Files::Write(file, "new"), FileError);
        EXPECT_EQ(Files::Read(file), "old");
        // Counting the raw directory entries catches a leftover draft whatever its name; the one
        // allowed is the record.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
    }

    // The folder is synced after the rename. A failure there is reported, but the new contents are
    // already in place, unlike in the cases above.
    Files::FailWritesWhere([&](const std::filesystem::path& path) { return path == folder.Path(); },
                           Files::WriteFault::Sync);
    EXPECT_THAT([&] { Files::Write(file, "new"); }, testing::ThrowsMessage<FileError>(testing::HasSubstr("folder")));
    EXPECT_EQ(Files::Read(file), "new");
}

TEST(ApplicationTest, OpensOnlyWebStoreAndMailLinks) {
    const Runtime runtime({});
    const auto desktop = RecordingDesktop::Install();
    // The scheme counts in either case, and the characters that mean something to a shell must
    // arrive unchanged.
    const std::vector<std::string> safe{"HTTPS://example.test/?a=$(b);c", "mailto:a@example.test",
                                        "market://details?id=x"};
    for (const std::string& url : safe) {
        EXPECT_TRUE(Application::OpenUrl(url));
    }
    // The last URL has an allowed scheme and is refused for its line break alone.
    for (const char* url : {"", "file:///etc/passwd", "/bin/sh", "--help", "javascript:x", "https://a\nb"}) {
        EXPECT_FALSE(Application::OpenUrl(url)) << url;
    }
    EXPECT_EQ(desktop->OpenedUrls, safe);
}

TEST(DeviceTest, NamesALanguageByItsCodeInEitherCase) {
    // "nn" is one of the codes for Norwegian and "iw" an old one for Hebrew. An unknown or empty
    // code yields a name too, not an error.
    const std::pair<const char*, const char*> cases[] = {{"en", "English"}, {"JA", "Japanese"}, {"nn", "Norwegian"},
                                                         {"iw", "Hebrew"},  {"xx", "Unknown"},  {"", "Unknown"}};
    for (const auto& [code, name] : cases) {
        EXPECT_EQ(Device::LanguageName(code), name) << code;
    }
}

TEST(DeviceTest, TheIdLastsAsLongAsTheDataFolder) {
    const auto idIn = [](const TemporaryFolder& folder) {
        // The runtime lives only for this call, so the second call has to find the id in the
        // folder. The id is copied into a string because it must outlast the runtime.
        const Runtime runtime({.DataFolder = folder.Path()});
        return std::string(Device::Facts().UniqueId);
    };
    const TemporaryFolder folder;
    EXPECT_EQ(idIn(folder), idIn(folder));
    EXPECT_NE(idIn(folder), idIn(TemporaryFolder()));
}

} // namespace
} // namespace Bramblewick
