/*
 * Reads and writes users' JSON documents, each found by owner, type and namespace. Both routes go
 * through `ForEachElement`, which hands the elements of a batch one by one to `Read` or `Write`;
 * these have `KeyOf` check the element, then apply the type's rules and touch the `documents`
 * table. An exception from an element ends the batch, and the transaction around the handler
 * undoes the writes before it.
 */
#include "localserver/routes/Routes.h"

#include <nlohmann/json.hpp>
#include <re2/re2.h>

#include <array>

namespace Bramblewick::LocalServer {
namespace {

// The refusal text in `ForEachElement` spells out this number, so change both together.
constexpr std::size_t MaxBatchSize = 8;

struct DocumentType {
    std::string_view Name;
    // Lets other users read the document; writing stays with the owner.
    bool Public;
    // Decides whether `Write` accepts the type; the owner is bound by it too.
    bool Writable;
};

constexpr std::array DocumentTypes{
    DocumentType{.Name = "private_client_read_write_type", .Public = false, .Writable = true},
    DocumentType{.Name = "private_client_only_read_write_type", .Public = false, .Writable = true},
    DocumentType{.Name = "public_client_read_type", .Public = true, .Writable = false},
    DocumentType{.Name = "public_client_read_write_type", .Public = true, .Writable = true},
};

struct DocumentKey {
    std::int64_t OwnerId;
    DocumentType Type;
    /// Empty for a document without one.
    std::string Namespace;
};

DocumentKey KeyOf(const Json& element) {
    // The pattern allows an empty namespace, for documents without one. Its limit of 25 is
    // repeated in the message below.
    static const RE2 validNamespace("[A-Za-z0-9_-]{0,25}");

    const auto type = std::ranges::find(DocumentTypes, TextOf(element, "userStateType"), &DocumentType::Name);
    if (type == DocumentTypes.end()) {
        throw InvalidRequest("The user state type is unknown.");
    }
    DocumentKey key{IntegerOf(element, "requestedUserId"), *type, TextOf(element, "userStateNamespace")};
    if (!RE2::FullMatch(key.Namespace, validNamespace)) {
        throw InvalidRequest("A namespace has at most 25 letters, digits, underscores or hyphens.");
    }
    return key;
}

// An empty namespace goes out as null but is stored as empty text, because the column is NOT NULL
// and part of the primary key.
Json AnswerElement(const DocumentKey& key, const std::string& data) {
    return {{"userStateData", data},
            {"requestedUserId", key.OwnerId},
            {"userStateType", key.Type.Name},
            {"userStateNamespace", key.Namespace.empty() ? Json() : Json(key.Namespace)}};
}

Json Read(ServerState& state, const ApiCall& call, const Json& element) {
    const DocumentKey key = KeyOf(element);
    // Only a private document of someone else is refused: user 7 may read a public one of user 9,
    // but not a private one.
    if (key.OwnerId != call.UserId && !key.Type.Public) {
        throw ApiError("wrong user", "A private document is read only by its owner.");
    }
    const auto row = state.Db.QueryFirst("SELECT data FROM documents WHERE user_id = ? AND type = ? AND namespace = ?",
                                         {key.OwnerId, std::string(key.Type.Name), key.Namespace});
    // The client uploads its copy only after comparing it with one of ours, so a new document is empty, not absent.
    return AnswerElement(key, row ? row->Text(0) : "{}");
}

Json Write(ServerState& state, const ApiCall& call, const Json& element) {
    const DocumentKey key = KeyOf(element);
    if (key.OwnerId != call.UserId) {
        throw ApiError("wrong user", "A document is written only by its owner.");
    }
    if (!key.Type.Writable) {
        throw InvalidRequest("Clients cannot write documents of that type.");
    }
    const std::string data = TextOf(element, "userStateData");
    // Checks the syntax without building a value. The text is stored unchanged, and any JSON value
    // passes, not just an object.
    if (!Json::accept(data)) {
        throw InvalidRequest("A document must be JSON text.");
    }
    state.Db.Execute("INSERT OR REPLACE INTO documents VALUES(?, ?, ?, ?)",
                     {key.OwnerId, std::string(key.Type.Name), key.Namespace, data});
    return AnswerElement(key, data);
}

// Takes `Read` or `Write` as a function pointer, so both must keep the same signature. Answers
// come in the order of the requests; when one batch writes a document twice, the later text stays.
Json ForEachElement(decltype(&Read) operation, ServerState& state, const ApiCall& call) {
    const Json& batch = ListOf(call.Body, "requestBatch");
    if (batch.empty() || batch.size() > MaxBatchSize) {
        throw InvalidRequest("A batch holds 1 to 8 documents.");
    }
    Json answers = Json::array();
    for (const Json& element : batch) {
        answers.push_back(operation(state, call, element));
    }
    return {{"status", "OK"}, {"batchedResponse", answers}};
}

} // namespace

void AddUserStateRoutes(RouteTable& routes, ServerState& state) {
    state.Db.Script(R"(
        CREATE TABLE IF NOT EXISTS documents(
            user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
            type TEXT NOT NULL,
            namespace TEXT NOT NULL,
            data TEXT NOT NULL,
            PRIMARY KEY(user_id, type, namespace));
    )");
    routes.Api("userstate/readUserStateBatched", std::bind_front(ForEachElement, Read, std::ref(state)));
    routes.Api("userstate/writeUserStateBatched", std::bind_front(ForEachElement, Write, std::ref(state)));
}

} // namespace Bramblewick::LocalServer
