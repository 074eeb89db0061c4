#pragma once
// The consent platform played locally. Where the player is, whether the banner is required
// there, a start error, a start that never answers and the player's answer to a layer are
// scripted; the answers are remembered in the preferences, so a second run needs no dialog.
// Without a scripted answer a layer goes to the presenter (the window's dialog); with neither
// it waits. Results arrive in a later frame, as from the real service.
#include "engine/routines/Routine.h"
#include "platform/consent/IConsentLayerPresenter.h"
#include "platform/consent/IConsentPlatform.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Consent {

struct LocalConsentScript {
    enum class EAnswer { None, AcceptAll, DenyAll };

    std::string CountryCode = "US";
    std::string RegionCode;
    bool BannerRequired = false;
    std::optional<std::string> InitError; // the start fails with this message
    bool NeverAnswers = false;            // the start never calls back
    EAnswer LayerAnswer = EAnswer::None;  // what the player picks in a shown layer

    // "outside" (default), "eu", "eu-accept", "eu-deny", "error", "silent"; nothing otherwise.
    static std::optional<LocalConsentScript> Parse(const std::string& text);
};

class LocalConsentPlatform : public IConsentPlatform {
public:
    static constexpr const char* PrefsKey = "LocalConsent_Choices";
    static constexpr const char* SettingsId = "local-settings";

    LocalConsentPlatform(std::vector<std::string> templateIds, LocalConsentScript script = {});
    ~LocalConsentPlatform() override { *_alive = false; }

    void Initialize(std::function<void(const ReadyStatus&)> onReady, std::function<void(const std::string&)> onError) override;
    bool IsReady() const override { return _ready; }
    std::vector<ServiceConsent> GetConsents() const override;
    void AcceptAll() override { SetAll(true); }
    void DenyAll() override { SetAll(false); }
    void ShowFirstLayer() override { ShowLayer(EConsentLayer::First); }
    void ShowSecondLayer() override { ShowLayer(EConsentLayer::Second); }

    void SetScript(LocalConsentScript script) { _script = std::move(script); }
    const LocalConsentScript& script() const { return _script; }
    void SetPresenter(IConsentLayerPresenter* presenter) { _presenter = presenter; }
    int layersShown() const { return _layersShown; }
    // Whether answers were stored (consent collected).
    bool HasStoredChoices() const;

private:
    void ShowLayer(EConsentLayer layer);
    void SetAll(bool status);
    void RunLater(std::function<void()> action);
    static Engine::Routine Co_NextFrame(std::weak_ptr<bool> alive, std::function<void()> action);

    std::vector<std::string> _templateIds;
    LocalConsentScript _script;
    IConsentLayerPresenter* _presenter = nullptr;
    bool _ready = false;
    int _layersShown = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true); // later-frame work checks it
};

} // namespace Platform::Consent
