#pragma once

#include "helpcenter/views/AbstractViewWrapper.h"

#include <functional>

namespace Bramblewick::JovCenterTool {

class ButtonElement;
class PrivacyManager;
class TextElement;
class TitleElement;

/// The terms-of-service popup. Accepting is the only way to close it.
class TermsWrapper : public AbstractViewWrapper {
public:
    /// Called with true at the click, without waiting for the server. A later opening replaces it.
    using AcceptanceCallback = std::function<void(bool)>;

    static void Describe(Fields<TermsWrapper>& fields);

    void OpenForNewPlayer(JovCenterTool::Language language, AcceptanceCallback termsAcceptanceCallback);
    void OpenForExistingPlayer(std::int64_t userId, JovCenterTool::Language language,
                               AcceptanceCallback termsAcceptanceCallback);

    /// These two are obsolete for outside callers, who use the named forms above.
    void Open(std::int64_t userId, JovCenterTool::Language language, AcceptanceCallback termsAcceptanceCallback);
    void Open(std::int64_t userId, JovCenterTool::Language language, const std::string& username) override;

    /// The stored flag; it can be read before `JovCenter::Init`.
    bool HasBeenAccepted() const;
    /// Raised after each settings answer while the terms are not accepted.
    LockedEvent<>& OnNeedsAccepting() const;

    void OpenTermsPageUrl();

protected:
    void OnCreated() override;
    void OnEnabled() override { LocaliseElements(); }

private:
    void Accept();
    void LocaliseElements();
    void UpdateUi() { LocaliseElements(); }

    Ref<TitleElement> _title;
    Ref<TextElement> _termsDescription;
    Ref<ButtonElement> _openTermsButton;
    Ref<ButtonElement> _acceptTermsButton;
    Ref<PrivacyManager> _privacyManager;
    AcceptanceCallback _acceptCallback;
};

} // namespace Bramblewick::JovCenterTool
