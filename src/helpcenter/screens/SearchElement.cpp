/*
 * Turns what the player types into a page of search results. A click on the button or Return in
 * the field leads to DoSearch, which drops empty and repeated queries, counts the rest and pushes
 * a results page onto the navigation. When that page is about to hide, the field is emptied for
 * the next search. The count is shared by all fields, while the last term belongs to one field.
 */
#include "helpcenter/screens/SearchElement.h"

#include "engine/core/Numbers.h"
#include "engine/core/Runtime.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "helpcenter/JovCenter.h"
#include "helpcenter/host/JovCenterSettings.h"
#include "helpcenter/localisation/Localisation.h"
#include "helpcenter/screens/HelpCenterScreens.h"
#include "helpcenter/screens/HelpCenterWrapper.h"

namespace Bramblewick::JovCenterTool {

namespace {

/// Beyond it lie the emoji, and whatever else takes a surrogate pair in UTF-16.
constexpr char32_t LastBasicCodePoint = 0xFFFF;

// Held as a service, since the static UsedSearchAttempts has no element whose member it could
// read.
struct Searches {
    int UsedAttempts = 0;
};

ViewModelPtr ResultsModel(const std::string& query) {
    const std::string name = Localisation::GetString("search_results_title");
    // std::hash promises equal ids for equal titles and queries only within one run, so the id
    // must not be stored.
    const auto id = WrapCast<std::int32_t>(std::hash<std::string>()(name + query));
    return std::make_shared<HelpCenterSearchResultViewModel>(query, id, name);
}

} // namespace

void SearchElement::Describe(Fields<SearchElement>& fields) {
    fields.Inherit<InputTextElement>()
        .Add("_placeHolderText", &SearchElement::_placeHolderText)
        .Add("_inputBackground", &SearchElement::_inputBackground)
        .Add("_searchButton", &SearchElement::_searchButton)
        .Add("_searchButtonBackground", &SearchElement::_searchButtonBackground)
        .Add("_searchButtonIcon", &SearchElement::_searchButtonIcon);
}

int SearchElement::UsedSearchAttempts() {
    return Service<Searches>().UsedAttempts;
}

bool SearchElement::HasEnoughSearchAttempts() {
    // With a minimum of 3, the third counted search is the first to give true.
    return UsedSearchAttempts() >= JovCenterSettings::MinSearchAttemptsToShowFooter();
}

void SearchElement::DoSearch() {
    const std::string query = Text();
    if (query.empty() || query == _previousSearchTerm) {
        return;
    }
    _previousSearchTerm = query;
    ++Service<Searches>().UsedAttempts;

    const auto results =
        JovCenter::HelpCenter()->Navigation()->Push<HelpCenterSearchArticlesViewController>(ResultsModel(query));
    // Removing first leaves one subscription even if Push returned a controller that already had
    // it.
    results->OnWillHide.Remove(this, &SearchElement::OnSearchResultsViewWillHide);
    results->OnWillHide.Add(this, &SearchElement::OnSearchResultsViewWillHide);
    JovCenter::TriggerEvent({query, JovCenterEventType::Search});
}

void SearchElement::ResetInputField() {
    SetText("");
    _placeHolderText->SetText(Localisation::GetString("search_placeholder"));
}

void SearchElement::ApplyTheme() {
    const Color textColor = Theme().SearchInputForegroundColor();
    SetBackgroundColor(Theme().SearchBackgroundColor());
    Style(InputField()->TextLabel(), Theme().TitleFont(), std::nullopt, textColor);
    Style(_placeHolderText, Theme().TitleFont(), std::nullopt, textColor.WithAlpha(PlaceholderAlpha));
    Tint(_inputBackground, Theme().SearchInputBackgroundColor());
    Tint(_searchButtonIcon, Theme().SearchButtonForegroundColor());
    Tint(_searchButtonBackground, Theme().SearchButtonBackgroundColor());
    _searchButton->OnClick.Add(this, &SearchElement::DoSearch);
}

void SearchElement::OnElementStart() {
    InputField()->OnEndEdit.Add(this, &SearchElement::OnEndEdit);
    InputField()->CharacterFilter = OnValidateInput;
}

bool SearchElement::OnValidateInput(const std::string&, int, char32_t character) {
    using enum Bramblewick::Text::Category;
    const auto category = Bramblewick::Text::CategoryOf(character);
    // "é" as the single U+00E9 passes; the combining U+0301 is a non-spacing mark and is refused,
    // as are "^" (modifier symbol), "©" (other symbol) and U+1F600, which lies above 0xFFFF.
    return character <= LastBasicCodePoint && category != NonSpacingMark && category != Surrogate &&
           category != ModifierSymbol && category != OtherSymbol;
}

// An on-screen keyboard's Done key arrives as Return.
void SearchElement::OnEndEdit(const std::string&) {
    // An edit that ends in another way leaves the text unsearched.
    if (Input::WentDown(Key::Return) || Input::WentDown(Key::KeypadEnter)) {
        DoSearch();
    }
}

} // namespace Bramblewick::JovCenterTool
