#pragma once
// The full-screen loading overlay. Loading code reports tasks; the overlay shows with the first
// task and fades out when the last one completes. While up it shows a random piece of art,
// the localized loading text with a growing row of dots and an endless bar.
#include "engine/assets/AssetHandle.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"

#include <memory>
#include <string>
#include <vector>

namespace UI {

class LoadingScreen : public Engine::Component {
public:
    // Art by sprite address: loaded when shown, released when the overlay has faded out.
    using ArtAddresses = std::vector<std::string>;
    static constexpr float FadeOutDuration = 0.2f;
    static constexpr float BarSpeed = 0.5f;   // fill per second
    static constexpr float BarCycle = 1.5f;   // fills in 2 s, stays full for 1 s

    // -- authored (set by the template)
    void SetTickRate(float ticksPerSecond) { _tickRate = ticksPerSecond; }
    void SetLoadingText(Engine::Label* label) { _loadingText = label; }
    void SetLoadingBarFill(Engine::UiImage* fill) { _loadingBarFill = fill; }
    void SetArts(ArtAddresses arts) { _arts = std::move(arts); }
    void SetVexmorArts(ArtAddresses arts) { _vexmorArts = std::move(arts); }
    void SetBackground(Engine::UiImage* background) { _background = background; }
    void SetRoot(Engine::GameObject* root) { _root = root; }

    // -- tasks
    void TaskStarted();
    void TaskCompleted();
    void ScheduleTaskCompletion(float seconds);
    int TaskCount() const { return _taskCounter; }

    bool IsVisible() const;
    void Show();
    void Hide();
    // The bar runs on time alone; progress values are accepted and ignored.
    void SetProgress(float /*value*/) {}
    void SetVexmorArt();

    // -- what is on screen (for tools and tests)
    float BarFillValue() const { return _barFill; }
    std::shared_ptr<Engine::Sprite> CurrentArt() const { return _handle.Result(); }
    const std::string& CurrentArtAddress() const { return _handle.address(); }
    bool IsFadingOut() const { return _fadingOut; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void UpdateArt();
    void ReleaseArt();
    void SetLabel(int dots);
    void CancelFadeOut();

    float _tickRate = 2.0f;
    Engine::Ref<Engine::Label> _loadingText;
    Engine::Ref<Engine::UiImage> _loadingBarFill;
    ArtAddresses _arts;
    ArtAddresses _vexmorArts;
    Engine::Ref<Engine::UiImage> _background;
    Engine::Ref<Engine::GameObject> _root;
    float _timer = 0.0f;
    int _dotsCounter = 0;
    int _taskCounter = 0;
    bool _setVexmorPack = false;
    Engine::AssetHandle<Engine::Sprite> _handle;
    float _barFill = 0.0f;
    bool _fadingOut = false;
};

} // namespace UI
