/*
 * Reduces recorded request bodies to what a module itself put in, so that tests can compare them
 * whole.
 */
#include "support/backend/social/SocialTest.h"

#include "backend/social/Registration.h"
#include "engine/data/Serialize.h"
#include "net/connector/records/Request.h"

namespace Bramblewick {

SocialTest::SocialTest() {
    RegisterBackendSocialTypes();
}

std::vector<Json> SocialTest::Sent(const std::string& uri) const {
    // Serializing a default envelope yields the member names to drop, so the list follows that
    // record when it changes.
    const AnyJson envelope = ToAnyJson(TessaroConnector::RequestEnvelope());
    std::vector<Json> bodies = Server.Bodies(uri);
    for (Json& body : bodies) {
        for (const auto& member : envelope.Value().items()) {
            body.erase(member.key());
        }
    }
    return bodies;
}

Json SocialTest::LastSent(const std::string& uri) const {
    const std::vector<Json> bodies = Sent(uri);
    return bodies.empty() ? Json() : bodies.back();
}

} // namespace Bramblewick
