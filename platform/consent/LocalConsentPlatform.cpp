/*
 * Answers consent requests from a script, the preferences and, failing a scripted answer, a
 * dialog. Initialize and scripted answers are delayed by one frame through RunLater, while an
 * answer from the dialog is applied as it arrives. SetAll saves the choices under one preferences
 * key and GetConsents reads them back from there on each call.
 */
#include "platform/consent/LocalConsentPlatform.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Prefs.h"
#include "engine/serialize/Json.h"

namespace Platform::Consent {

std::optional<LocalConsentScript> LocalConsentScript::Parse(const std::string& text)
{
    LocalConsentScript script;
    if (text == "outside" || text.empty()) return script;
    if (text == "error") {
        script.InitError = "local consent service unavailable";
        return script;
    }
    if (text == "silent") {
        script.NeverAnswers = true;
        return script;
    }
    // From here each known text is a place that requires the banner: "eu-accept" gives DE, banner
    // required and an AcceptAll answer, while an unknown text returns nullopt.
    script.CountryCode = "DE";
    script.BannerRequired = true;
    if (text == "eu") return script;
    if (text == "eu-accept") script.LayerAnswer = EAnswer::AcceptAll;
    else if (text == "eu-deny") script.LayerAnswer = EAnswer::DenyAll;
    else return std::nullopt;
    return script;
}

LocalConsentPlatform::LocalConsentPlatform(std::vector<std::string> templateIds, LocalConsentScript script)
    : _templateIds(std::move(templateIds)), _script(std::move(script))
{
}

void LocalConsentPlatform::Initialize(std::function<void(const ReadyStatus&)> onReady, std::function<void(const std::string&)> onError)
{
    // Neither callback is called in this case, and _ready stays as it was.
    if (_script.NeverAnswers) return;
    RunLater([this, onReady = std::move(onReady), onError = std::move(onError)] {
        if (_script.InitError) {
            if (onError) onError(*_script.InitError);
            return;
        }
        _ready = true;
        ReadyStatus status;
        // A stored denial counts as a choice too, since only the key's presence is checked.
        status.shouldCollectConsent = !HasStoredChoices();
        status.geolocationRuleset = {SettingsId, _script.BannerRequired};
        status.location = {_script.CountryCode, _script.RegionCode};
        status.consents = GetConsents();
        if (onReady) onReady(status);
    });
}

bool LocalConsentPlatform::HasStoredChoices() const
{
    return Engine::Prefs::Default().HasKey(PrefsKey);
}

std::vector<ServiceConsent> LocalConsentPlatform::GetConsents() const
{
    Engine::Json::Value stored;
    std::string error;
    const std::string text = Engine::Prefs::Default().GetString(PrefsKey, "{}");
    if (!Engine::Json::TryParse(text, stored, error) || !stored.is_object()) {
        Engine::Log::Warning("[LocalConsentPlatform] stored choices are unreadable; every consent reads denied");
        stored = Engine::Json::Value::object();
    }
    std::vector<ServiceConsent> consents;
    for (const std::string& id : _templateIds) {
        auto it = stored.find(id);
        // Only a stored true grants consent: with {"a": true, "b": "yes"}, a is granted, while b
        // and an id that is not stored are denied.
        consents.push_back({id, it != stored.end() && it->is_boolean() && it->get<bool>()});
    }
    return consents;
}

void LocalConsentPlatform::SetAll(bool status)
{
    Engine::Json::Value stored = Engine::Json::Value::object();
    for (const std::string& id : _templateIds)
        stored[id] = status;
    Engine::Prefs::Default().SetString(PrefsKey, Engine::Json::ToString(stored, false));
    // Raised after saving, because GetConsents reads the preferences and would otherwise hand out
    // the old answers.
    _onConsentUpdated(GetConsents());
}

void LocalConsentPlatform::ShowLayer(EConsentLayer layer)
{
    ++_layersShown;
    // A scripted answer wins over the presenter, which is then not called at all.
    switch (_script.LayerAnswer) {
    case LocalConsentScript::EAnswer::AcceptAll: RunLater([this] { AcceptAll(); }); return;
    case LocalConsentScript::EAnswer::DenyAll: RunLater([this] { DenyAll(); }); return;
    case LocalConsentScript::EAnswer::None: break;
    }
    if (!_presenter) {
        Engine::Log::Warning("[LocalConsentPlatform] no dialog to show the consent layer in; waiting for an answer");
        return;
    }
    _presenter->ShowLayer(layer, [this, alive = std::weak_ptr<bool>(_alive)](bool acceptAll) {
        // The dialog may answer after the platform is destroyed; the expired weak pointer keeps
        // SetAll from running on a dead object.
        if (alive.expired()) return;
        SetAll(acceptAll);
    });
}

void LocalConsentPlatform::RunLater(std::function<void()> action)
{
    Engine::World* world = Engine::World::Current();
    // Without a world the action is dropped, so an Initialize made then calls neither callback.
    if (!world) {
        Engine::Log::Error("[LocalConsentPlatform] no running world to answer in");
        return;
    }
    world->routines().Start(Co_NextFrame(std::weak_ptr<bool>(_alive), std::move(action)));
}

// Both parameters are taken by value because the routine resumes after RunLater has returned, when
// references to its locals would dangle.
Engine::Routine LocalConsentPlatform::Co_NextFrame(std::weak_ptr<bool> alive, std::function<void()> action)
{
    co_await Engine::NextFrame();
    if (!alive.expired()) action();
}

} // namespace Platform::Consent
