/*
 * Checks how a persisted document settles versions with the server, and how a chosen onboarding
 * sequence is stored. The first test feeds one document a table of server texts in turn, each row
 * starting from what the row before left, so their order matters. The second looks past the
 * storage class at the preference itself.
 */
#include "engine/data/Assets.h"
#include "engine/data/Preferences.h"
#include "samples/state/ExampleOnboardingStorage.h"
#include "samples/state/ExampleUserState.h"
#include "support/samples/SamplesTest.h"

namespace Bramblewick::Samples {
namespace {

using FernholdApi::UserState::ServerAction;
using SampleStateTest = SamplesTest;

TEST_F(SampleStateTest, TheHigherVersionWinsAndOnlyALocalStoreRaisesIt) {
    Launch();
    const auto document = Assets::Load<ExampleUserStatePersistedData>("Samples/ExampleUserStatePersistedData");
    // Each Set raises the version by one, so two of them bring a new document to version 2.
    document->Set(document->GetOrCreateNew());
    document->Set(document->GetOrCreateNew());
    const std::string local = R"({"version":2,"_items":[]})";
    const std::string newer = R"({"version":9223372036854775808,"_items":[{"name":"Apple"}]})";

    // Local version 2 beats 1 and asks for a write, a tie keeps the local items, and 3 and 4 are
    // adopted with a null list or entry dropped. The last version is 2^63, one more than a signed
    // 64-bit integer holds.
    const std::tuple<std::string, ServerAction, std::string> cases[] = {
        {R"({"version":1,"_items":[{"name":"Old"}]})", ServerAction::WriteLocalState, local},
        {R"({"version":2,"_items":[{"name":"Other"}]})", ServerAction::None, local},
        {R"({"version":3,"_items":null})", ServerAction::None, R"({"version":3,"_items":[]})"},
        {R"({"version":4,"_items":[null]})", ServerAction::None, R"({"version":4,"_items":[]})"},
        {newer, ServerAction::None, newer},
    };
    for (const auto& [onServer, action, stored] : cases) {
        EXPECT_EQ(document->UpdateFromServerData(onServer), action) << onServer;
        EXPECT_EQ(document->GetDataString(), stored) << onServer;
    }
}

TEST_F(SampleStateTest, TheActiveSequenceIsStoredUntilItIsSetToNone) {
    ExampleOnboardingStorage storage;
    EXPECT_EQ(storage.ActiveSequenceId(), std::nullopt);

    storage.SetActiveSequence("Tour");
    EXPECT_EQ(storage.ActiveSequenceId(), "Tour");
    EXPECT_TRUE(Preferences::HasKey("ActiveOnboardingSequene"));

    storage.SetActiveSequence(std::nullopt);
    EXPECT_FALSE(Preferences::HasKey("ActiveOnboardingSequene"));
}

} // namespace
} // namespace Bramblewick::Samples
