#pragma once
// Measures the registered paint masks: per channel the share of texels at or above the
// threshold, handed to the mask's owner. A mask is measured only while its owner has switched
// it on, only after it was painted and settled for half a second, one measurement per mask at a
// time; the scan pauses after meeting a mask whose measurement still runs.
#include "car/coverage/Ratios.h"
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class PaintableTexture;
}

namespace Cars::Coverage {

class ITextureAsyncPixelsCalculator;

class CarPaintableMaskRatioCalculator : public Engine::Component, public Engine::IInjectable {
public:
    static constexpr int Threshold = 64;
    static constexpr int Step = 2;
    // Settling time after a stroke; only the first strokes after a measurement restart it.
    static constexpr float SettleSeconds = 0.5f;
    static constexpr int StrokesRestartingTheTimer = 9;

    using CalculatedDelegate = std::function<void(Engine::PaintableTexture& texture, const Ratios& ratios)>;

    // One registered mask.
    class Entry {
    public:
        CarPaintableMaskRatioCalculator* Parent = nullptr;
        bool Active = false;
        Engine::Ref<Engine::PaintableTexture> PaintableTexture;
        int OnModifiedCount = 0;
        float Timer = 0.0f;
        Coverage::Ratios Ratios;
        CalculatedDelegate OnCalculated;

        bool calculating() const { return _calculating; }
        bool registered() const { return _registered; }

    private:
        friend class CarPaintableMaskRatioCalculator;
        void OnTextureModified();

        bool _calculating = false;
        bool _registered = true;
        ITextureAsyncPixelsCalculator* _textureAsyncPixelsCalculator = nullptr;
        Engine::ScopedSubscription _onModified;
    };

    // -- authored
    float delayBetweenOperations() const { return _delayBetweenOperations; }
    void SetDelayBetweenOperations(float seconds) { _delayBetweenOperations = seconds; }

    // -- masks
    // Adds an entry (inactive) at the end; registering a texture twice makes two entries.
    void Register(Engine::PaintableTexture* texture, CalculatedDelegate onCalculated);
    // Removes the last entry of the texture; a measurement of it still running is dropped.
    void Unregister(Engine::PaintableTexture* texture);
    // Switches the first entry of the texture on or off.
    void SetTextureActive(Engine::PaintableTexture* texture, bool active);
    // Measures the texture's current pixels at once (every second texel unless told).
    static Ratios CalculateNow(const Engine::PaintableTexture& texture, int step = Step);

    // -- state, for tests and tools
    const std::vector<std::shared_ptr<Entry>>& entries() const { return _entries; }
    float timer() const { return _timer; }
    int index() const { return _index; }

    void Inject(Engine::DiContainer& container) override;
    void Update() override;

private:
    bool IsBusy(const std::shared_ptr<Entry>& entry);
    Engine::Routine Co_Calculate(std::shared_ptr<Entry> entry);

    float _delayBetweenOperations = 0.25f;
    ITextureAsyncPixelsCalculator* _textureAsyncPixelsCalculator = nullptr;
    float _timer = 0.0f;
    int _index = 0;
    std::vector<std::shared_ptr<Entry>> _entries;
};

} // namespace Cars::Coverage
