#pragma once

#include "support/backend/core/BackendTest.h"

namespace Bramblewick {

/// Runs one social module against scripted answers. The modules' assets are in tests/assets/data/Social/.
class SocialTest : public ScriptedBackendTest {
public:
    SocialTest();

    /// Answers the next request for the URI with this JSON text.
    void Answer(const std::string& uri, const std::string& json) { Server.Once(uri, ScriptedReply::Record(json)); }
    void Refuse(const std::string& uri) { Server.Once(uri, ScriptedReply::Error("refused")); }

    /// The requests for a URI so far, oldest first, each without the members that every request carries.
    std::vector<Json> Sent(const std::string& uri) const;
    /// Null when there was none.
    Json LastSent(const std::string& uri) const;

    /// Waits for the promise; throws when it does not resolve.
    template <class T>
    T ValueOf(const Promise<T>& promise) {
        EXPECT_EQ(RejectionOf(promise), std::nullopt);
        return promise.Value();
    }
};

/// Matches a document with exactly these members, in this order.
inline testing::Matcher<Json> IsJson(std::string_view text) {
    return testing::ResultOf([](const Json& json) { return json.dump(); }, Json::parse(text).dump());
}

} // namespace Bramblewick
