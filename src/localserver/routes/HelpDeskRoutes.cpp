/*
 * Answers the help centre's plain JSON pages from one content file. Each request flattens the
 * nested categories, sections and articles of a culture into three lists, in which sections and
 * articles carry their parent's id; the handlers then filter those lists by parent or by search
 * words. The groups that a handler indexes come from the patterns in `AddHelpDeskRoutes`, so the
 * two must change together.
 */
#include "engine/core/Text.h"
#include "localserver/routes/Routes.h"

#include <nlohmann/json.hpp>
#include <re2/re2.h>

namespace Bramblewick::LocalServer {
namespace {

using Groups = std::vector<std::string>;

/// One culture's content as the three flat lists that the routes hand out.
struct HelpDesk {
    Json Categories = Json::array();
    Json Sections = Json::array();
    Json Articles = Json::array();
};

Json Entry(const Json& source) {
    return {{"id", IntegerOf(source, "id")},
            {"name", TextOf(source, "name")},
            {"description", TextOf(source, "description")}};
}

Json Article(const Json& source, std::int64_t sectionId) {
    return {{"id", IntegerOf(source, "id")},
            {"section_id", sectionId},
            {"name", TextOf(source, "title")},
            {"title", TextOf(source, "title")},
            {"body", TextOf(source, "body")}};
}

// Read for every request, so that an edit shows without a restart. A culture that the file lacks has empty lists.
HelpDesk ReadHelpDesk(const ServerState& state, const std::string& culture) {
    const Json cultures = state.ReadContent("help-desk.json");
    HelpDesk desk;
    for (const Json& category : ListOf(cultures, culture.c_str())) {
        desk.Categories.push_back(Entry(category));
        for (const Json& section : ListOf(category, "sections")) {
            // `emplace_back` returns the stored section, so the parent's id is added in place.
            desk.Sections.emplace_back(Entry(section))["category_id"] = IntegerOf(category, "id");
            for (const Json& article : ListOf(section, "articles")) {
                desk.Articles.push_back(Article(article, IntegerOf(section, "id")));
            }
        }
    }
    return desk;
}

HttpReply List(const char* member, const Json& entries) {
    return {.Body = Json{{member, entries}, {"count", entries.size()}}.dump()};
}

Json Where(const Json& entries, const std::function<bool(const Json&)>& matches) {
    Json found = Json::array();
    std::ranges::copy_if(entries, std::back_inserter(found), matches);
    return found;
}

/// Lists the children of the parent with that id, or answers 404 when there is no such parent.
HttpReply ListChildren(const Json& parents, const std::string& parentId, const char* member, const Json& children,
                       const char* parentMember) {
    // An id that does not fit in 64 bits parses to `std::nullopt`, which equals no entry, so the
    // request ends in the 404 below.
    const auto holdsId = [id = Text::ParseInt64(parentId)](const char* name, const Json& entry) {
        return IntegerOf(entry, name) == id;
    };
    if (std::ranges::none_of(parents, std::bind_front(holdsId, "id"))) {
        return {.Status = 404, .Body = R"({"error": "RecordNotFound"})"};
    }
    // A known parent without children gives an empty list with count 0, not a 404.
    return List(member, Where(children, std::bind_front(holdsId, parentMember)));
}

HttpReply Categories(const ServerState& state, const HttpCall&, const Groups& groups) {
    return List("categories", ReadHelpDesk(state, groups[0]).Categories);
}

HttpReply Sections(const ServerState& state, const HttpCall&, const Groups& groups) {
    const HelpDesk desk = ReadHelpDesk(state, groups[0]);
    return ListChildren(desk.Categories, groups[1], "sections", desk.Sections, "category_id");
}

HttpReply Articles(const ServerState& state, const HttpCall&, const Groups& groups) {
    const HelpDesk desk = ReadHelpDesk(state, groups[0]);
    return ListChildren(desk.Sections, groups[1], "articles", desk.Articles, "section_id");
}

// Takes the text by value because the tags are replaced in it. Each tag becomes a space, so that
// "one<br>two" does not join into "onetwo". No words means no match, so an empty query finds
// nothing instead of every article.
bool HasAllWords(std::string text, const std::vector<std::string>& words) {
    static const RE2 tag("<[^>]*>");
    RE2::GlobalReplace(&text, tag, " ");
    return !words.empty() && std::ranges::all_of(words, [&text](const std::string& word) {
        return Text::ContainsIgnoreCase(text, word);
    });
}

/// Finds the articles that hold every word; first those that do so in their title.
HttpReply Search(const ServerState& state, const HttpCall& call, const Groups&) {
    const std::vector<std::string> words = Text::Split(call.Parameter("query"), ' ', Text::EmptyParts::Remove);
    // The words may be spread over title and body: "reset password" finds an article with "Reset"
    // in its title and "password" in its body.
    Json results = Where(ReadHelpDesk(state, call.Parameter("locale")).Articles, [&words](const Json& article) {
        return HasAllWords(TextOf(article, "title") + " " + TextOf(article, "body"), words);
    });
    // A stable partition keeps the file's order within both the title matches and the rest.
    // `get_ref` gives the array inside the JSON value, so it is reordered in place.
    std::ranges::stable_partition(results.get_ref<Json::array_t&>(), [&words](const Json& article) {
        return HasAllWords(TextOf(article, "title"), words);
    });
    return List("results", results);
}

} // namespace

void AddHelpDeskRoutes(RouteTable& routes, ServerState& state) {
    const std::string base = "/api/v2/help_center/";
    // The culture is group 0 and an id is group 1: "en-us/categories/12/sections.json" gives
    // "en-us" and "12". These paths also start with `WireExchange::ApiPath`, but
    // `WireExchange::Begin` takes only a POST for an encrypted exchange.
    const std::string inCulture = base + "([a-z-]+)/";
    routes.Page(inCulture + R"(categories\.json)", std::bind_front(Categories, std::cref(state)));
    routes.Page(inCulture + R"(categories/(\d+)/sections\.json)", std::bind_front(Sections, std::cref(state)));
    routes.Page(inCulture + R"(sections/(\d+)/articles\.json)", std::bind_front(Articles, std::cref(state)));
    routes.Page(base + R"(articles/search\.json)", std::bind_front(Search, std::cref(state)));
}

} // namespace Bramblewick::LocalServer
