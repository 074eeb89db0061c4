#pragma once
// An experience bar with chest markers along it (the last one golden): the shown amount ticks
// towards its target in steps that shrink as it closes in, and the fill follows smoothly.
#include "engine/core/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"

#include <memory>
#include <vector>

namespace UI {

class RewardsExpBar : public Engine::Component {
public:
    static constexpr float TickSeconds = 0.1f;

    struct Parts {
        Engine::UiImage* Fill = nullptr;
        std::vector<Engine::UiImage*> Chests;
        float ChestHeight = 80.0f;
        std::shared_ptr<Engine::Sprite> Chest, ChestOpen, GoldenChest, GoldenChestOpen;
        Engine::Label* ExpText = nullptr;
    };
    void SetParts(Parts parts);

    void SetNextLevelExp(int nextLevelExp) { _nextLevelExp = nextLevelExp; }
    void SetExp(int exp, bool animate);
    bool IsAnimating() const;
    int ShownExp() const { return _exp; }
    int TargetExp() const { return _targetExp; }

    void Awake() override;
    void Update() override;

    // How far one tick moves the shown amount at that distance from the target.
    static int StepFor(int distance);

private:
    float TargetFill() const;
    void ShowText();

    Parts _parts;
    std::vector<Engine::Ref<Engine::UiImage>> _chests;
    int _targetExp = 0;
    int _exp = 0;
    int _nextLevelExp = 0;
    float _nextTickTimer = 0.0f;
};

} // namespace UI
