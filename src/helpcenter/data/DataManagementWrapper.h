/*
 * Declares the page that offers the player's data requests, with references to its labels, its
 * buttons and the two views they open.
 */
#pragma once

#include "helpcenter/views/AbstractViewWrapper.h"

namespace Bramblewick::JovCenterTool {

// Names are enough here because the members are only `Ref`s to these types; the source file brings
// in the definitions.
class ButtonElement;
class RemoveDataView;
class RequestDataView;
class TextElement;
class TitleElement;

/// Lets the player ask for a copy of their data, or for its removal.
class DataManagementWrapper : public AbstractViewWrapper {
public:
    static void Describe(Fields<DataManagementWrapper>& fields);

    void Open(std::int64_t userId, JovCenterTool::Language language, const std::string& username) override;

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    // The setup code uses the elements without a check, so they must be assigned before it runs.
    Ref<TitleElement> _title;
    Ref<TextElement> _description;
    Ref<ButtonElement> _requestDataButton;
    Ref<ButtonElement> _removeDataButton;
    Ref<ButtonElement> _closeWrapperButton;
    Ref<RequestDataView> _requestDataView;
    Ref<RemoveDataView> _removeDataView;
};

} // namespace Bramblewick::JovCenterTool
