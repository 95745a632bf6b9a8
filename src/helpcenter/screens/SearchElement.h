#pragma once

#include "engine/ui/controls/Button.h"
#include "helpcenter/elements/InputTextElement.h"

namespace Bramblewick::JovCenterTool {

/// The help center's search field. Its button is bound with the theme, so it must apply that.
class SearchElement : public InputTextElement {
public:
    static void Describe(Fields<SearchElement>& fields);

    /// The searches of this run, in all fields.
    static int UsedSearchAttempts();
    static bool HasEnoughSearchAttempts();

    /// Does nothing for an empty text or the one searched for last.
    void DoSearch();
    void ResetInputField();

    void ApplyTheme() override;

protected:
    void OnEnabled() override { ResetInputField(); }
    void OnElementStart() override;

private:
    static bool OnValidateInput(const std::string& text, int index, char32_t character);
    void OnEndEdit(const std::string& text);
    void OnSearchResultsViewWillHide() { ResetInputField(); }

    Ref<Label> _placeHolderText;
    Ref<Image> _inputBackground;
    Ref<Button> _searchButton;
    Ref<Image> _searchButtonBackground;
    Ref<Image> _searchButtonIcon;
    std::string _previousSearchTerm;
};

} // namespace Bramblewick::JovCenterTool
