/*
 * Fills the help desk's screens from its replies: categories, sections, articles and search
 * results. Each screen asks in `PerformRequest` and builds its elements in `ReceivedContent`. A
 * click on an entry pushes the next screen with a model of that entry, whose id is then used for
 * the next request. The article and search screens share the helpers that add, walk and collapse
 * articles, and these find them through the screen's collection.
 */
#include "helpcenter/screens/HelpCenterScreens.h"

#include "helpcenter/JovCenter.h"
#include "helpcenter/helpdesk/RequestManager.h"
#include "helpcenter/host/JovCenterSettings.h"
#include "helpcenter/localisation/Localisation.h"
#include "helpcenter/screens/ArticleToggleElement.h"
#include "helpcenter/screens/CategoryButtonElement.h"
#include "helpcenter/screens/HelpCenterWrapper.h"
#include "helpcenter/screens/RatingElement.h"
#include "helpcenter/screens/SearchElement.h"

namespace Bramblewick::JovCenterTool {

namespace {

/// None when the template is missing.
template <class Element>
Ref<Element> AddLabelled(ViewController& screen, std::string_view text) {
    const Ref<Element> element = screen.Factory().AddElement<Element>(screen.Object());
    if (element) {
        element->SetText(text);
    }
    return element;
}

Ref<CategoryButtonElement> AddEntry(ViewController& screen, const CategoryModel& entry,
                                    std::function<void(ViewModelPtr)> show) {
    const auto button = AddLabelled<CategoryButtonElement>(screen, entry.name);
    if (button) {
        // Copies the entry's id, name and description, as the entry belongs to a reply that may be
        // gone by the time of a click. The screen's own model becomes the parent.
        const ViewModelPtr model = std::make_shared<HelpCenterViewModel>(entry, screen.Model);
        // The bound handler holds the model, which keeps it alive for later clicks.
        button->OnClick().Add(&screen, std::bind_front(std::move(show), model));
    }
    return button;
}

void AddArticles(ViewController& screen, const std::vector<ArticleModel>& articles) {
    for (const ArticleModel& article : articles) {
        if (const auto toggle = AddLabelled<ArticleToggleElement>(screen, article.title)) {
            toggle->CategoryId = std::to_string(article.section_id);
            toggle->ArticleId = std::to_string(article.id);
            // Makes the body element if needed, so it must follow the title's creation. The text
            // is set while the body is still hidden.
            toggle->SetBodyText(article.body);
            // The collection gets the title, the body and the rating, because `ForEachArticle`
            // finds the toggles there.
            screen.Collection()
                .Add(toggle)
                .Add(toggle->GetArticleBodyTextElement())
                .Add(toggle->GetArticleBodyRatingElement());
        }
    }
}

void ForEachArticle(ViewController& screen, const std::function<void(ArticleToggleElement&)>& action) {
    // Walks a copy of the list, so an action may change the collection. Titles, bodies and ratings
    // fail the cast and are passed over.
    for (const Ref<BaseElement>& element : std::vector(screen.Collection().List())) {
        if (const auto toggle = element.As<ArticleToggleElement>()) {
            action(*toggle);
        }
    }
}

/// A failure can arrive after the player has gone elsewhere, and must then not move them.
void LeaveFailedScreen(const ViewController& screen) {
    const Ref<HelpCenterWrapper> helpCenter = JovCenter::HelpCenter();
    // `Pop` acts on the current view, so this screen must be that view and the help center must be
    // active.
    if (helpCenter->Object().Active() && helpCenter->Navigation()->CurrentView() == &screen) {
        helpCenter->Navigation()->Pop();
    }
}

} // namespace

void HelpCenterMainViewController::ShowSections(ViewModelPtr model, bool setAsRootView) {
    const auto sections = Navigation().Push<HelpCenterSectionsViewController>(std::move(model));
    if (setAsRootView) {
        Navigation().SetRootView(sections);
    }
}

void HelpCenterMainViewController::PerformRequest() {
    Await(RequestManager::Instance().GetCategories());
}

void HelpCenterMainViewController::ReceivedContent(const GetCategoriesResponse& content) {
    // One category goes straight to its sections. Three are listed, and so is an empty reply in
    // English, which leaves just the title; an empty reply in another language leads to a second
    // request in English.
    if (content.categories.size() == 1) {
        ShowSections(std::make_shared<HelpCenterViewModel>(content.categories.front(), Model), true);
    } else if (!content.categories.empty() || Localisation::GetCurrentLanguage() == Language::EN_US) {
        ListCategories(content.categories);
    } else {
        // The language must change before the new request. It also ends the retries: a second
        // empty reply finds English set and takes the branch above.
        JovCenter::HelpCenter()->FallBackToEnglish();
        PerformRequest();
    }
    // Reached from every branch, so with a minimum of 0 the footer shows even while the English
    // request is under way.
    if (JovCenterSettings::MinSearchAttemptsToShowFooter() == 0) {
        Navigation().FooterBar()->Show(true);
    }
}

void HelpCenterMainViewController::ListCategories(const std::vector<CategoryModel>& categories) {
    AddLabelled<TitleElement>(*this, Model->Name());
    for (const CategoryModel& category : categories) {
        AddEntry(*this, category, [this](ViewModelPtr model) { ShowSections(std::move(model), false); });
    }
    // Set only when the list was built here; the path for a single category doesn't reach it.
    SetCacheId(Model->Id());
}

void HelpCenterSectionsViewController::ShowArticles(ViewModelPtr model) {
    Navigation().Push<HelpCenterArticlesViewController>(std::move(model));
}

void HelpCenterSectionsViewController::PerformRequest() {
    // Clears first, so that a repeated request doesn't add its entries below the earlier ones.
    ClearContent();
    Await(RequestManager::Instance().GetSections(Model->Id()));
}

void HelpCenterSectionsViewController::ReceivedContent(const GetSectionsResponse& content) {
    Collection().Add(AddLabelled<TitleElement>(*this, Model->Name()));
    for (const SectionModel& section : content.sections) {
        Collection().Add(AddEntry(*this, section, [this](ViewModelPtr model) { ShowArticles(std::move(model)); }));
    }
    SetCacheId(Model->Id());
}

void HelpCenterSectionsViewController::ReceivedError(const std::exception_ptr&) {
    LeaveFailedScreen(*this);
}

void HelpCenterArticlesViewController::Hide() {
    // Collapses the articles through `HideBody`, so leaving the screen sends no toggle events.
    ForEachArticle(*this, &ArticleToggleElement::HideBody);
    ApiViewController::Hide();
}

void HelpCenterArticlesViewController::PerformRequest() {
    ClearContent();
    Await(RequestManager::Instance().GetArticles(Model->Id()));
}

void HelpCenterArticlesViewController::ReceivedContent(const GetArticlesResponse& content) {
    Collection().Add(AddLabelled<TitleElement>(*this, Model->Name()));
    AddArticles(*this, content.articles);
    if (content.articles.size() == 1) {
        // Forced open rather than flipped, and reported with a `ToggleOn` event just as a click
        // would be.
        ForEachArticle(*this, [](ArticleToggleElement& article) { article.ToggleBody(true); });
    }
    SetCacheId(Model->Id());
}

void HelpCenterArticlesViewController::ReceivedError(const std::exception_ptr&) {
    LeaveFailedScreen(*this);
}

void HelpCenterSearchArticlesViewController::Hide() {
    ForEachArticle(*this, &ArticleToggleElement::HideBody);
    // Settles the footer on leaving. It may have been shown just because the results were few;
    // without enough search attempts, it goes away again here.
    if (SearchElement::HasEnoughSearchAttempts()) {
        Navigation().FooterBar()->Show(true);
    } else {
        Navigation().FooterBar()->Hide();
    }
    ApiViewController::Hide();
}

void HelpCenterSearchArticlesViewController::PerformRequest() {
    ClearContent();
    // Needs the search model for its query; with any other type of model the reference cast throws
    // `std::bad_cast`.
    Await(RequestManager::Instance().SearchArticles(dynamic_cast<HelpCenterSearchResultViewModel&>(*Model).Query));
}

void HelpCenterSearchArticlesViewController::ReceivedContent(const SearchArticlesResponse& content) {
    SetCacheId(Model->Id());
    // An empty result still gets a title, one that says so, in place of the model's name.
    const std::string title =
        content.results.empty() ? Localisation::GetString("search_no_results_title") : Model->Name();
    Collection().Add(AddLabelled<TitleElement>(*this, title));
    AddArticles(*this, content.results);

    const bool searchedEnough = SearchElement::HasEnoughSearchAttempts();
    // Few results or enough attempts bring up the footer. With a limit of 3, three results show it
    // and four don't, unless the player has searched enough. `Show` is told which case it is.
    // `std::ssize` gives a signed count for the comparison.
    if (searchedEnough || std::ssize(content.results) <= JovCenterSettings::MaxSearchResultsToShowFooter()) {
        Navigation().FooterBar()->Show(searchedEnough);
    }
}

void HelpCenterSearchArticlesViewController::ReceivedError(const std::exception_ptr&) {
    LeaveFailedScreen(*this);
    // Comes after leaving, as this screen's `Hide` can take the footer away. It runs even if the
    // player had already moved on.
    Navigation().FooterBar()->Show(false);
}

} // namespace Bramblewick::JovCenterTool
