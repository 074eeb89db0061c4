/*
 * Counts open loading tasks and shows or fades the overlay to match. TaskStarted raises the count
 * and either shows the overlay or cancels a running fade; TaskCompleted lowers it and calls Hide
 * once none is left. With a background image, Hide fades it and lets the tween's completion
 * deactivate the root and release the art. Update moves the bar and, while a task is open, the
 * dots.
 */
#include "core/ui/loading/LoadingScreen.h"

#include "core/localization/LabelLocalizationUtils.h"
#include "core/localization/LocalizationSystem.h"
#include "core/ravkit/utils/ListExtensions.h"
#include "core/ui/LabelTextTarget.h"
#include "core/utils/ImageUtils.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

#include <string>

namespace UI {
namespace {

Engine::Routine Co_CompleteAfter(LoadingScreen* screen, float seconds)
{
    co_await Engine::WaitForSeconds(seconds);
    screen->TaskCompleted();
}

} // namespace

void LoadingScreen::Awake()
{
    if (_root)
        _root->SetActive(false);
}

void LoadingScreen::OnEnable()
{
    _barFill = 0.0f;
    if (_loadingBarFill)
        _loadingBarFill->SetFillAmount(0.0f);
}

void LoadingScreen::Update()
{
    _barFill += BarSpeed * Engine::Time::deltaTime();
    if (_barFill >= BarCycle)
        _barFill = 0.0f;
    // The raw value runs on to BarCycle; the clamp is what holds the bar full from 1.0 to 1.5.
    if (_loadingBarFill)
        _loadingBarFill->SetFillAmount(Engine::Mathf::Clamp01(_barFill));

    if (_taskCounter <= 0)
        return;
    if (_timer > 0.0f) {
        _timer -= Engine::Time::deltaTime();
        return;
    }
    // Cycles through 0, 1, 2 and 3 dots; at the default rate of 2 each stays for about half a
    // second.
    _dotsCounter = (_dotsCounter + 1) % 4;
    _timer = 1.0f / _tickRate;
    SetLabel(_dotsCounter);
}

void LoadingScreen::TaskStarted()
{
    ++_taskCounter;
    // The root stays active during a fade, so a task that starts then keeps the current art
    // instead of loading another through Show.
    if (!IsVisible())
        Show();
    else if (_fadingOut)
        CancelFadeOut(); // the overlay stays up while a task is open
}

void LoadingScreen::TaskCompleted()
{
    --_taskCounter;
    if (_taskCounter <= 0) {
        Hide();
        // An unmatched completion would otherwise leave -1; the next TaskStarted would then reach
        // only 0, and Update would not move the dots.
        _taskCounter = 0;
    }
}

void LoadingScreen::ScheduleTaskCompletion(float seconds)
{
    // This only lowers the count later; the matching TaskStarted has to be called separately.
    StartRoutine(Co_CompleteAfter(this, seconds));
}

bool LoadingScreen::IsVisible() const
{
    return _root && _root->activeSelf();
}

void LoadingScreen::Show()
{
    SetLabel(0);
    _dotsCounter = 0;
    _timer = 1.0f / _tickRate;
    _barFill = 0.0f;
    UpdateArt();
    if (_root)
        _root->SetActive(true);
    _fadingOut = false;
    if (_background) {
        // A fade still running would go on lowering the alpha, and its completion would deactivate
        // the root that was just activated.
        Engine::Tweens::Kill(_background.get());
        Utils::ImageUtils::SetAlpha(*_background, 1.0f);
    }
    // A partner art asked for before this showing served it; the next one is ordinary again.
    _setVexmorPack = false;
}

void LoadingScreen::Hide()
{
    // With no image to fade, the root is switched off at once.
    if (!_background) {
        if (_root)
            _root->SetActive(false);
        return;
    }
    Engine::Tweens::Kill(_background.get());
    _fadingOut = true;
    Engine::UiTweens::Fade(_background.get(), 0.0f, FadeOutDuration)
        .SetEase(Engine::Ease::Linear)
        .OnComplete([this] {
            _fadingOut = false;
            if (_root)
                _root->SetActive(false);
            // The image lets go of the sprite before the handle that keeps it loaded is released.
            if (_background)
                _background->SetSprite(nullptr);
            ReleaseArt();
        });
}

void LoadingScreen::CancelFadeOut()
{
    _fadingOut = false;
    if (_background) {
        Engine::Tweens::Kill(_background.get());
        Utils::ImageUtils::SetAlpha(*_background, 1.0f);
    }
}

// Picks from the partner pool at once and leaves the flag set, so the next Show picks from that
// pool too and then clears it. Repeated calls before that Show return early and keep the current
// pick.
void LoadingScreen::SetVexmorArt()
{
    if (_setVexmorPack)
        return;
    _setVexmorPack = true;
    UpdateArt();
}

void LoadingScreen::UpdateArt()
{
    // Without art the image would draw as a plain box over the backdrop: it shows once art is in.
    if (_background) {
        _background->SetSprite(nullptr);
        _background->SetEnabled(false);
    }
    // The previous handle goes first, since the member holds just one and the load below
    // overwrites it.
    ReleaseArt();
    using Ravkit::Modules::Utils::ListExtensions;
    const ArtAddresses& pool = _setVexmorPack ? _vexmorArts : _arts;
    if (pool.empty()) {
        // The overlay still shows, over its backdrop.
        Engine::Log::Error(std::string("LoadingScreen: no art in the ") + (_setVexmorPack ? "partner" : "ordinary") + " pool");
        return;
    }
    const std::string address = ListExtensions::RandomItem(pool);
    Engine::World* world = this->world();
    if (address.empty() || !world)
        return;
    _handle = Engine::Assets::Of(*world).LoadAsync<Engine::Sprite>(address);
    // A failed load leaves the image disabled, as set above, so the overlay shows without art.
    _handle.Completed([this](const Engine::AssetHandle<Engine::Sprite>& loaded) {
        if (!_background || !loaded.Succeeded())
            return;
        _background->SetSprite(loaded.Result());
        _background->SetEnabled(true);
        Utils::ImageUtils::FitToParent(*_background);
    });
    // The art must be in place before the overlay is drawn.
    _handle.WaitForCompletion();
}

void LoadingScreen::ReleaseArt()
{
    if (!_handle.IsValid())
        return;
    if (Engine::World* world = this->world())
        Engine::Assets::Of(*world).Release(_handle);
    // The emptied handle makes the check above skip a repeated call, so one load isn't released
    // twice.
    _handle = {};
}

void LoadingScreen::SetLabel(int dots)
{
    if (!_loadingText)
        return;
    // The text starts where reading starts, so the dots grow away from that edge.
    _loadingText->SetAlignment(Localization::LocalizationSystem::IsRightToLeft() ? Engine::TextAlignment::Right
                                                                                : Engine::TextAlignment::Left);
    LabelTextTarget target(*_loadingText);
    // The dots are added after the lookup, so a single translation serves all four states.
    Localization::LabelLocalizationUtils::SetLocalizedText(
        target, Localization::LocalizationSystem::Get("loading") + std::string(static_cast<size_t>(dots), '.'));
}

} // namespace UI
