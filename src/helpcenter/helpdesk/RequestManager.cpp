/*
 * Fetches help-desk answers over HTTP, turns them into records and keeps them in memory. The
 * public getters build a cache key and an address and hand both to Fetch, which answers from the
 * cache or starts ProcessRequest. That coroutine waits for the exchange and then completes the
 * future with a record or an error. On success, the callback registered by Fetch converts article
 * bodies and stores the result, so cached answers are already converted.
 */
#include "helpcenter/helpdesk/RequestManager.h"

#include "engine/async/Waits.h"
#include "engine/core/Runtime.h"
#include "engine/core/Text.h"
#include "engine/data/Serialize.h"
#include "engine/platform/Http.h"
#include "helpcenter/host/JovCenterSettings.h"
#include "helpcenter/localisation/Localisation.h"
#include "helpcenter/localisation/StringExtension.h"

namespace Bramblewick::JovCenterTool {

namespace {

constexpr int FirstErrorStatus = 400;

struct Client {
    RequestManager _requestManager;
};

// Ends every cache key, so a change of language leads to a new request instead of an answer in the
// old language.
std::string CurrentLanguageName() {
    return EnumName(Localisation::GetCurrentLanguage());
}

void ConvertBodies(std::vector<ArticleModel>& articles) {
    for (ArticleModel& article : articles) {
        article.body = StringExtension::ConvertHtmlTags(std::move(article.body));
    }
}

template <class T>
void ConvertToRichText(T& response) {
    // Decided at compile time, since the response types name their lists differently; categories
    // and sections have no bodies and pass through unchanged.
    if constexpr (std::same_as<T, GetArticlesResponse>) {
        ConvertBodies(response.articles);
    } else if constexpr (std::same_as<T, SearchArticlesResponse>) {
        ConvertBodies(response.results);
    }
}

/// Throws `std::runtime_error` with the reason when the answer is none, a refusal or unreadable.
template <class T>
T ReadAnswer(const HttpResponse& response) {
    if (response.Error || response.Status >= FirstErrorStatus) {
        // A transport error takes precedence over the status. With no error and status 404 the
        // reason is "HTTP status 404".
        throw std::runtime_error(response.Error.value_or(fmt::format("HTTP status {0}", response.Status)));
    }
    return FromJson<T>(std::string_view(response.Body));
}

} // namespace

RequestManager& RequestManager::Instance() {
    return Service<Client>()._requestManager;
}

template <class T>
Routine RequestManager::ProcessRequest(std::string address, FuturePtr<T> future) {
    const auto exchange = Http::Send({.Url = std::move(address), .FollowRedirects = true});
    co_await Until([&exchange] { return exchange->IsDone(); });

    T answer;
    try {
        answer = ReadAnswer<T>(exchange->Response());
    } catch (const std::runtime_error& error) {
        future->Fail(
            std::make_exception_ptr(std::runtime_error(std::string("Error requesting data - ") + error.what())));
        co_return;
    }
    // Stays outside the try block, so an exception from a success callback is not reported as a
    // failed request.
    future->Assign(std::move(answer));
}

template <class T>
FuturePtr<T> RequestManager::Fetch(const std::string& cacheKey, std::string address) {
    const auto future = std::make_shared<Future<T>>();
    // The cache is filled on success, so equal calls made while the first is still waiting send
    // requests of their own.
    if (_memoryPersistence.Contains(cacheKey)) {
        // The stored type must be T, or Get throws. The different key prefixes of the getters keep
        // the response types apart.
        future->Assign(_memoryPersistence.Get<T>(cacheKey));
        return future;
    }
    // Being the first callback, this converts the articles before any caller sees them.
    future->OnSuccess([this, cacheKey](IFuture<T>& answered) {
        ConvertToRichText(answered.Value());
        _memoryPersistence.Put(cacheKey, answered.Value());
    });
    // Must come after OnSuccess, so that the conversion is in place before the request can
    // complete.
    Dispatcher::Run(ProcessRequest(std::move(address), future));
    return future;
}

FuturePtr<GetCategoriesResponse> RequestManager::GetCategories() {
    return Fetch<GetCategoriesResponse>(fmt::format("Categories{0}", CurrentLanguageName()),
                                        JovCenterSettings::GetZendeskApiUrl() + "categories.json");
}

FuturePtr<GetSectionsResponse> RequestManager::GetSections(std::int64_t categoryId) {
    return Fetch<GetSectionsResponse>(
        fmt::format("Sections{0}{1}", categoryId, CurrentLanguageName()),
        fmt::format("{0}categories/{1}/sections.json", JovCenterSettings::GetZendeskApiUrl(), categoryId));
}

FuturePtr<GetArticlesResponse> RequestManager::GetArticles(std::int64_t sectionId) {
    return Fetch<GetArticlesResponse>(
        fmt::format("Articles{0}{1}", sectionId, CurrentLanguageName()),
        fmt::format("{0}sections/{1}/articles.json", JovCenterSettings::GetZendeskApiUrl(), sectionId));
}

FuturePtr<SearchArticlesResponse> RequestManager::SearchArticles(const std::string& query) {
    const std::string culture = Localisation::GetCurrentCultureName();
    std::string base = JovCenterSettings::GetZendeskApiUrl();
    // The search address takes the language as a parameter, so the trailing culture is cut off:
    // "help_center/en-us/" becomes "help_center/". Searching from the end spares an equal text
    // earlier in the address.
    base.erase(base.rfind(culture + "/"));
    return Fetch<SearchArticlesResponse>(
        fmt::format("SearchArticles{0}{1}", query, CurrentLanguageName()),
        fmt::format("{0}articles/search.json?query={1}&locale={2}", base, Text::UrlEncode(query), culture));
}

} // namespace Bramblewick::JovCenterTool
