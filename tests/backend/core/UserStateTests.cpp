/*
 * Runs documents that hold one version number through the batched user-state module and the
 * per-type one, and checks who wins when local and server copies differ. WithDocuments provides
 * the assets and sets the local version to 5, so it has to come before the login that reads them.
 * The outcome is then seen in Document(...).Version() and in the write requests the server
 * received. Both fixtures share the same document type, but the batched module asks the document
 * to decide, while the per-type module merges through its own overrides.
 */
#include "backend/core/userstate/PerTypeUserStateMethods.h"
#include "backend/core/userstate/UserStateMethods.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "support/backend/core/BackendTest.h"

namespace Bramblewick::FernholdApi {
namespace {

using namespace testing;

using UserState::ServerAction;
using UserState::UserStatePersistedDataExtensions::UpdateDataToServer;

constexpr const char* ReadUri = "userstate/readUserStateBatched";
constexpr const char* WriteUri = "userstate/writeUserStateBatched";
constexpr const char* Private = "private_client_read_write_type";

struct Progress : UserState::UserStateData {
    std::uint64_t version = 0;

    static void Describe(Fields<Progress>& fields) { fields.Add("version", &Progress::version); }
};

// The higher version wins and a tie does nothing. With 5 stored, a server copy at 9 is adopted and
// needs no write, while one at 2 is ignored and the local 5 is sent back.
struct ProgressDocument : UserState::UserStatePersistedData<Progress> {
    ServerAction UpdateFromServerData(std::shared_ptr<Progress> serverData) override {
        if (serverData->version > Version()) {
            Set(serverData);
        }
        // Version() is read again here on purpose: after an adoption both sides are equal, so the
        // result is None.
        return Version() > serverData->version ? ServerAction::WriteLocalState : ServerAction::None;
    }

    // A document without data counts as version 0, so any server copy above 0 replaces it.
    std::uint64_t Version() { return GetOrCreateNew()->version; }
};

// Loads by name on each call. The tests depend on getting the same object back within a run,
// because they change it through one call and read it through another.
ProgressDocument& Document(const std::string& space) {
    return *Assets::Load<ProgressDocument>("Document" + space);
}

auto ToVersion(std::uint64_t version) {
    // Captures the number by value, so the returned function stays valid after this call has
    // ended.
    return [version](Progress& progress) { progress.version = version; };
}

/// A user-state module with one document per namespace, each stored at version 5.
BackendModules WithDocuments(const std::vector<std::string>& spaces, const char* type = "PrivateClientReadWrite") {
    // The type has to be registered before an asset that names it is loaded, which happens in the
    // loop below.
    TypeRegistry::Add<ProgressDocument>("ProgressDocument");
    Json names = Json::array();
    for (const std::string& space : spaces) {
        const std::string name = "Document" + space;
        Assets::Provide(
            name,
            Json{{"type", "ProgressDocument"}, {"_fileName", name}, {"_type", type}, {"_namespace", space}}.dump());
        // Overwrites whatever an earlier run stored. Calling this helper again after a Restart
        // therefore puts every listed document back to 5 while the server keeps its own versions.
        Document(space).UpdateData(ToVersion(5));
        names.push_back(name);
    }
    Assets::Provide("States", Json{{"type", "UserStateMethods"}, {"_persistedDatas", names}}.dump());
    // The caller has to pass this on to the login for the module to be loaded. Tests that need
    // only the documents drop it.
    return {.Extra = {"States"}};
}

using DocumentSyncTest = LocalBackendTest;

// The first run leaves 9 for "behind" and 2 for "ahead" on the server. The second starts with 5 in
// both, adopts the 9 and writes back only "ahead".
TEST_F(DocumentSyncTest, ANewerServerCopyIsAdoptedAndANewerLocalOneWrittenBackAlone) {
    LogIn(WithDocuments({"", "behind", "ahead"}));
    ASSERT_TRUE(Resolves(UpdateDataToServer(Document("behind"), ToVersion(9))));
    ASSERT_TRUE(Resolves(UpdateDataToServer(Document("ahead"), ToVersion(2))));
    Restart();
    // Without this, index 0 below would find a write from the first run, since requests are kept
    // across a Restart.
    Server.ForgetRequests();

    LogIn(WithDocuments({"", "behind", "ahead"}));
    EXPECT_EQ(Document("behind").Version(), 9U);
    const Json written = Server.Bodies(WriteUri).at(0)["requestBatch"];
    ASSERT_EQ(written.size(), 1U);
    EXPECT_EQ(written[0]["userStateNamespace"], "ahead");
    EXPECT_EQ(written[0]["userStateData"], R"({"version":5})");

    Facade().Logout(true, false, false, false);
    EXPECT_FALSE(Document("ahead").IsSet());
}

struct DocumentsTest : ScriptedBackendTest {
    // Gives the shape of a copy in the read answer and also of an entry in the write request, so
    // one helper serves both input and expectation. The data is Json, which allows a real null as
    // well as the text "null".
    static Json Copy(const char* space, const Json& data, std::int64_t userId = UserId) {
        return {{"requestedUserId", userId},
                {"userStateType", Private},
                {"userStateNamespace", space},
                {"userStateData", data}};
    }
};

// Broken text for a, two kinds of null and another user's copy for b, and an unknown namespace x
// are all passed over. Only c is usable: "{}" means version 0, so its local 5 is written back.
// Skipped copies cause no write, even though a and b have local data.
TEST_F(DocumentsTest, CopiesThatCannotBeUsedAreSkippedAndTheRestGoesOn) {
    ExpectError("Could not use the server data for type: PrivateClientReadWrite with namespace: a");
    ExpectError("Didn't find local data for type: PrivateClientReadWrite with namespace: x");
    const Json copies{Copy("a", "{"),  Copy("b", "null"), Copy("b", nullptr), Copy("b", R"({"version":9})", 7),
                      Copy("x", "{}"), Copy("c", "{}")};
    Server.Once(ReadUri, ScriptedReply::Record(Json{{"batchedResponse", copies}}.dump()));
    LogIn(WithDocuments({"a", "b", "c"}));
    EXPECT_EQ(Document("a").Version(), 5U);
    EXPECT_EQ(Document("b").Version(), 5U);
    EXPECT_EQ(Server.Bodies(WriteUri).at(0)["requestBatch"], Json::array({Copy("c", R"({"version":5})")}));
}

// Nine documents exceed the batch limit and "a.b" is no valid namespace. Either way no read
// request is sent for the whole list, and the login still completes.
TEST_F(DocumentsTest, ABadListOfDocumentsIsLoggedAndTheLoginFinishes) {
    ExpectError("batch size too big");
    ExpectError("Invalid namespace a.b");
    LogIn(WithDocuments({"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    Restart();
    LogIn(WithDocuments({"a.b"}));
    EXPECT_THAT(Server.Bodies(ReadUri), IsEmpty());
    EXPECT_THAT(Logged(LogLevel::Exception), IsEmpty());

    EXPECT_NO_THROW(UserStateValidator::ValidateNamespace(std::string(25, 'a')));
    // 25 characters pass and 26 don't. The line break at the end matters because some pattern
    // engines let an end anchor match just before it. The validator refuses an empty text, though
    // documents with an empty namespace are used elsewhere here.
    for (const std::string& space : {std::string(26, 'a'), std::string("a\n"), std::string()}) {
        EXPECT_THROW(UserStateValidator::ValidateNamespace(space), std::invalid_argument);
    }
}

// The local change is applied before the write is attempted, so it stays in both failures: 6 after
// the exception and 7 after the rejection.
TEST_F(DocumentsTest, ALocalChangeStaysWhenItCannotBeWritten) {
    ExpectError("Cannot write type: public_client_read_type");
    ExpectError("Methods UserStateMethods not found!");
    LogIn(WithDocuments({""}, "PublicClientRead"));
    EXPECT_EQ(Module<UserState::UserStateMethods>().GetPersistedData<ProgressDocument>().get(), &Document(""));
    EXPECT_THROW(UpdateDataToServer(Document(""), ToVersion(6)), std::invalid_argument);
    EXPECT_EQ(Document("").Version(), 6U);

    Restart();
    // The result is dropped, so the document exists but the module that would write it isn't
    // loaded. That gives a rejected promise, where the read-only type above threw at once.
    WithDocuments({""});
    LogIn();
    EXPECT_TRUE(UpdateDataToServer(Document(""), ToVersion(7)).IsRejected());
    EXPECT_EQ(Document("").Version(), 7U);
    EXPECT_THAT(Server.Bodies(WriteUri), IsEmpty());
}

// Adding the versions makes a merge visible, because the sum differs from both inputs: 5 and 1
// give 6.
struct SummingModule : UserStateMethods<ProgressDocument, Progress, ProgressDocument, Progress> {
    Progress MergePrivateClientReadWriteData(const Progress& local, const Progress& server) override {
        // The empty braces initialise the base class, which comes first in aggregate
        // initialisation; the sum goes to version.
        return {{}, local.version + server.version};
    }
    Progress MergePublicClientReadWriteData(const Progress& local, const Progress&) override { return local; }
    BeforeRequestWriteUserStateResult BeforeRequestWritePrivateClientReadWriteState(Progress&) override {
        return Verdict;
    }

    BeforeRequestWriteUserStateResult Verdict = BeforeRequestWriteUserStateResult::Continue;
};

struct PerTypeDocumentsTest : ScriptedBackendTest {
    // The login itself already reads version 1, merges it with the local 5 and writes 6. The tests
    // of this fixture therefore start from version 6 and one recorded write.
    PerTypeDocumentsTest() {
        TypeRegistry::Add<SummingModule>("SummingModule");
        WithDocuments({""});
        Assets::Provide("Summing", R"({"type": "SummingModule", "_privateClientReadWriteTypeData": "Document"})");
        Server.Always("userstate/readUserState2", ScriptedReply::Record(R"({"userStateData": "{\"version\": 1}"})"));
        LogIn({.Extra = {"Summing"}});
    }

    std::vector<Json> Writes() const { return Server.Bodies("userstate/writeUserState2"); }
};

// Reading with false merges 6 and 1 into 7 and stores it without sending it. The one write found
// is still the login's, with version 6.
TEST_F(PerTypeDocumentsTest, TheMergedRecordIsStoredAndWrittenBackOnlyWhenAsked) {
    Module<SummingModule>().RequestReadUserStates(false);
    Settle();
    EXPECT_EQ(Document("").Version(), 7U);
    ASSERT_THAT(Writes(), SizeIs(1));
    EXPECT_EQ(Writes()[0]["userStateType"], Private);
    EXPECT_EQ(Writes()[0]["userStateData"], R"({"version":6})");
}

TEST_F(PerTypeDocumentsTest, AFailedWriteBackIsLoggedOnceUnderTheTag) {
    ExpectError("invalid session");
    // Queued after the login, so the refusal hits the write-back requested below and not the one
    // the login made.
    Server.Once("userstate/writeUserState2", ScriptedReply::Error("invalid session"));
    Module<SummingModule>().RequestReadUserStates(true);
    Settle();
    EXPECT_THAT(Logged(LogLevel::Exception), IsEmpty());
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre(StartsWith("[UserState] ")));
}

TEST_F(PerTypeDocumentsTest, WritesThatMayNotHappenAreRejected) {
    SummingModule& module = Module<SummingModule>();
    module.Verdict = BeforeRequestWriteUserStateResult::Abort;
    EXPECT_EQ(RejectionOf(module.RequestWriteUserState(UserStateType::PrivateClientReadWriteType)),
              "Operation aborted.");
    EXPECT_EQ(RejectionOf(module.RequestWriteUserState(UserStateType::PublicClientReadType)),
              "UserStateType not supported for writing!");
    // The asset names a document for the private type only, so without data in the call there is
    // nothing to write for this type.
    EXPECT_TRUE(module.RequestWriteUserState(UserStateType::PublicClientReadWriteType).IsRejected());
    EXPECT_THAT(Writes(), SizeIs(1));

    // Data given in the call is enough. The Abort verdict is returned by the private type's hook
    // and doesn't stop this write, and the private document keeps its 6.
    ASSERT_TRUE(Resolves(module.RequestWriteUserState(UserStateType::PublicClientReadWriteType, Progress{{}, 1})));
    EXPECT_EQ(Document("").Version(), 6U);
}

} // namespace
} // namespace Bramblewick::FernholdApi
