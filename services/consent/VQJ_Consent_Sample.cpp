/*
 * Builds and runs a full-screen page that shows the consent wrapper's state and opens its privacy
 * dialogs. OpenAfterBoot starts a routine that waits for the boot to end, then builds the page in
 * a scene of its own beside the game's. Data reaches the page in two ways: the consent list is
 * redrawn on Start and on ConsentsChanged, while ready status and age are polled in Update. The
 * wrapper is fetched through Instance() at each use, so the page copes with there being none.
 */
#include "services/consent/VQJ_Consent_Sample.h"

#include "core/ui/loading/LoadingScreen.h"
#include "engine/core/Color.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/di/DiContainer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiImage.h"
#include "services/consent/OpenScene.h"
#include "services/consent/SdkConsents.h"
#include "services/consent/VQJ_Usercentrics_Manager.h"
#include "services/platform/BootEnd.h"

namespace Services::Consent {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

GameObject* Node(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 size, Vector2 position)
{
    return Engine::UiBuild::Placed(name, parent->transform(), anchor, size, position);
}

Engine::Label* Text(const std::string& name, GameObject* parent, Vector2 size, Vector2 position, float fontSize)
{
    // Anchored to the middle of the parent's top edge, which is why the callers pass negative y
    // offsets.
    auto* label = Node(name, parent, {0.5f, 1.0f}, size, position)->AddComponent<Engine::Label>();
    label->SetFontSize(fontSize);
    label->SetAlignment(Engine::TextAlignment::Left);
    label->SetWordWrapping(true);
    label->SetRaycastTarget(false);
    label->SetColor(Color(0.12f, 0.13f, 0.16f, 1));
    return label;
}

Engine::Routine Co_OpenAfterBoot(Engine::Ref<UI::LoadingScreen> loadingScreen, bool hadLoadingScreen)
{
    const float started = Engine::Time::unscaledTime();
    const auto ended = [loadingScreen, hadLoadingScreen] { return BootEnd::Reached(hadLoadingScreen ? loadingScreen.get() : nullptr); };
    // The wait ends at whichever comes first, the end of the boot or the time limit. Unscaled time
    // keeps the limit running while game time is slowed or paused.
    Engine::WaitUntil bootEnded([ended, started] { return ended() || Engine::Time::unscaledTime() - started >= BootEnd::WaitLimitSeconds; });
    co_await bootEnded;
    // Looked up after the wait, not before it, because the world may have gone in the meantime.
    Engine::World* world = Engine::World::Current();
    if (!world) co_return;
    // Over the game, which keeps its own scene.
    Engine::Scene* previous = world->activeScene();
    Engine::Scene& scene = world->CreateScene(VQJ_Consent_Sample::SceneName);
    // Build(nullptr) makes a root object, which lands in the active scene. The new scene is
    // therefore active while the page is built and started, and the game's scene is made active
    // again afterwards.
    world->SetActiveScene(&scene);
    VQJ_Consent_Sample* sample = VQJ_Consent_Sample::Build(nullptr);
    // The sample can reopen itself, as the scene-opening component is used there.
    sample->gameObject()->AddComponent<OpenScene>()->AddScene(VQJ_Consent_Sample::SceneName, [] { VQJ_Consent_Sample::Build(nullptr); });
    scene.Start();
    world->SetActiveScene(previous);
    Engine::Log::Info(std::string("Opened the consent sample scene ") + VQJ_Consent_Sample::SceneName);
}

} // namespace

VQJ_Consent_Sample* VQJ_Consent_Sample::Build(Engine::Transform* parent)
{
    GameObject* root = GameObject::Create("VQJ_Consent_Sample", parent);
    root->AddComponent<Engine::RectTransform>();
    root->AddComponent<Engine::Canvas>()->SetSortingOrder(SortingOrder);
    root->AddComponent<Engine::CanvasScaler>();
    GameObject* background = Node("Background", root, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The zero size given to the node does not matter, as Stretch fits it to the root.
    static_cast<Engine::RectTransform*>(background->transform())->Stretch();
    background->AddComponent<Engine::UiImage>()->SetColor(Color(0.93f, 0.94f, 0.96f, 1));

    Engine::Label* consents = Text("Consents", root, {960, 520}, {0, -320}, 40);
    Engine::Label* status = Text("ReadyStatus", root, {960, 720}, {0, -900}, 30);
    Engine::Label* age = Text("Age", root, {960, 120}, {0, -1340}, 40);
    GameObject* buttonObject = Node("Privacy Button", root, {0.5f, 0.0f}, {520, 140}, {0, 220});
    buttonObject->AddComponent<Engine::UiImage>()->SetColor(Color(0.2f, 0.45f, 0.85f, 1));
    auto* button = buttonObject->AddComponent<Engine::Button>();
    auto* buttonLabel = Node("Label", buttonObject, {0.5f, 0.5f}, {520, 140}, {0, 0})->AddComponent<Engine::Label>();
    buttonLabel->SetFontSize(48);
    buttonLabel->SetAlignment(Engine::TextAlignment::Center);
    // The label is as large as the button, 520 by 140, so as a raycast target it could take the
    // clicks meant for the button.
    buttonLabel->SetRaycastTarget(false);
    buttonLabel->SetText("<b>Privacy</b>");

    auto* sample = root->AddComponent<VQJ_Consent_Sample>();
    // The last name is not among the wrapper's default entries. Unless such an entry is added,
    // GetConsent logs a warning for it and the list shows "CrashReports: False".
    sample->consentNames = {ConsentNames::Attribution, ConsentNames::Analytics, ConsentNames::Mediation,
                            ConsentNames::Social,      ConsentNames::VendorAds, "CrashReports"};
    sample->SetParts(consents, status, age, button);
    return sample;
}

void VQJ_Consent_Sample::OpenAfterBoot(Engine::DiContainer& container)
{
    auto* loadingScreen = container.TryResolve<UI::LoadingScreen>();
    if (Engine::World* world = Engine::World::Current())
        world->routines().Start(Co_OpenAfterBoot(loadingScreen, loadingScreen != nullptr));
    else
        Engine::Log::Error("VQJ_Consent_Sample: no world to open the sample in");
}

void VQJ_Consent_Sample::SetParts(Engine::Label* consentsLabel, Engine::Label* statusLabel, Engine::Label* ageLabel, Engine::Button* privacyButton)
{
    _consentsLabel = consentsLabel;
    _statusLabel = statusLabel;
    _ageLabel = ageLabel;
    _privacyButton = privacyButton;
    // The handler captures this, and the scoped subscription ends with the component, so OnDestroy
    // has nothing to do for the button.
    if (_privacyButton) _privacyClicked = _privacyButton->onClick().Add([this] { OnPrivacyClicked(); });
}

void VQJ_Consent_Sample::Awake()
{
    // Subscribed before Start draws the list, so a change raised in between is not missed.
    _consentsChanged = VQJ_Usercentrics_Manager::ConsentsChanged().Add([this] { ShowConsents(); });
    if (auto* renderer = world()->GetSystem<Engine::RenderSystem>()) renderer->quality().SetTargetFrameRate(60);
}

void VQJ_Consent_Sample::Start() { ShowConsents(); }

// The event is class-wide and outlives this component, while the handler holds a raw this. Without
// the removal, the next change would call into a destroyed object.
void VQJ_Consent_Sample::OnDestroy() { VQJ_Usercentrics_Manager::ConsentsChanged().Remove(_consentsChanged); }

std::string VQJ_Consent_Sample::ConsentsText() const
{
    auto* wrapper = VQJ_Usercentrics_Manager::Instance();
    std::string text = "Consent status:\n";
    // With no wrapper each name is listed as False, the same as a refused consent.
    for (const std::string& name : consentNames)
        text += Engine::Format("{0}: {1}\n", name, BoolText(wrapper && wrapper->GetConsent(name, false)));
    return text;
}

void VQJ_Consent_Sample::ShowConsents()
{
    auto* wrapper = VQJ_Usercentrics_Manager::Instance();
    if (!wrapper) {
        Engine::Log::Warning("VQJ_Consent_Sample: no consent wrapper is live");
    } else {
        // A redraw has an effect beyond the label: it pushes the wrapper's current values into the
        // SDKs, even when autoFillSdkConsents is off.
        wrapper->FillVqjStandardSdkConsents();
    }
    if (_consentsLabel) _consentsLabel->SetText(ConsentsText());
}

void VQJ_Consent_Sample::Update()
{
    auto* wrapper = VQJ_Usercentrics_Manager::Instance();
    // "Not ready" covers both cases, no wrapper at all and a wrapper that has not yet received a
    // status from the platform.
    if (_statusLabel) _statusLabel->SetText(wrapper && wrapper->GetReadyStatus() ? wrapper->GetReadyStatusText() : "Not ready");
    // Without a wrapper the label keeps its last text. With no stored age it reads "Have age
    // declaration: False" and "Age: 17", the fallback of GetAgeDeclaration.
    if (_ageLabel && wrapper)
        _ageLabel->SetText(Engine::Format("Have age declaration: {0}\n", BoolText(wrapper->HaveAgeDeclaration())) +
                           Engine::Format("Age: {0}", wrapper->GetAgeDeclaration()));
}

void VQJ_Consent_Sample::OnPrivacyClicked()
{
    if (auto* wrapper = VQJ_Usercentrics_Manager::Instance()) wrapper->ShowPrivacy();
}

} // namespace Services::Consent
