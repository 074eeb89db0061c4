/*
 * Turns paint strokes into ratio reports. A stroke raises the entry's OnModifiedCount and may
 * restart its Timer; Update runs the timers down and scans the entries from _index, and IsBusy
 * starts Co_Calculate for one that is due. That routine waits for the pixel calculator, stores the
 * ratios, clears the stroke count and calls the owner. Entries are shared pointers, so a running
 * measurement keeps its entry alive after Unregister.
 */
#include "car/coverage/CarPaintableMaskRatioCalculator.h"

#include "car/coverage/ITextureAsyncPixelsCalculator.h"
#include "car/masks/TextureUtils.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/di/DiContainer.h"
#include "engine/paint/PaintableTexture.h"

namespace Cars::Coverage {

void CarPaintableMaskRatioCalculator::Entry::OnTextureModified()
{
    // Counted whether or not the entry is active; the first strokes keep the mask settling.
    OnModifiedCount += 1;
    // Strokes 1 to 9 set the timer back to 0.5 s; from the tenth on it runs out, so a mask painted
    // without a break is still measured.
    if (OnModifiedCount <= StrokesRestartingTheTimer)
        Timer = SettleSeconds;
}

void CarPaintableMaskRatioCalculator::Inject(Engine::DiContainer& container)
{
    _textureAsyncPixelsCalculator = container.Resolve<ITextureAsyncPixelsCalculator>();
}

void CarPaintableMaskRatioCalculator::Register(Engine::PaintableTexture* texture, CalculatedDelegate onCalculated)
{
    if (texture == nullptr) {
        Engine::Log::Error("A missing texture cannot be registered for measurement", name());
        return;
    }
    auto entry = std::make_shared<Entry>();
    entry->Parent = this;
    entry->PaintableTexture = texture;
    entry->OnCalculated = std::move(onCalculated);
    entry->_textureAsyncPixelsCalculator = _textureAsyncPixelsCalculator;
    // The entry owns this subscription, so a strong pointer in the handler could form a cycle that
    // keeps the entry alive for good.
    std::weak_ptr<Entry> weak = entry;
    entry->_onModified = texture->OnModified().Add([weak](bool /*preview*/) {
        if (auto live = weak.lock())
            live->OnTextureModified();
    });
    _entries.push_back(std::move(entry));
}

void CarPaintableMaskRatioCalculator::Unregister(Engine::PaintableTexture* texture)
{
    for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
        if ((*it)->PaintableTexture.get() == texture && texture != nullptr) {
            (*it)->_registered = false;
            // base() of a reverse iterator points one element past it, hence std::next: for the
            // last of three entries, it.base() is the end and next(it).base() is index 2.
            _entries.erase(std::next(it).base());
            return;
        }
    }
}

void CarPaintableMaskRatioCalculator::SetTextureActive(Engine::PaintableTexture* texture, bool active)
{
    for (const auto& entry : _entries) {
        if (entry->PaintableTexture.get() == texture && texture != nullptr) {
            entry->Active = active;
            return;
        }
    }
}

Ratios CarPaintableMaskRatioCalculator::CalculateNow(const Engine::PaintableTexture& texture, int step)
{
    const std::unique_ptr<Engine::Texture2D> copy = texture.GetReadableCopy();
    Ratios ratios;
    Masks::TextureUtils::GetMaskRatios(*copy, Threshold, step, ratios.RatioR, ratios.RatioG, ratios.RatioB, ratios.RatioA);
    return ratios;
}

void CarPaintableMaskRatioCalculator::Update()
{
    const float deltaTime = world()->time().deltaTime;
    // Nothing below runs during the pause, the entries' settling timers included, so a pause
    // lengthens the settling.
    if (_timer > 0.0f) {
        _timer -= deltaTime;
        return;
    }
    for (const auto& entry : _entries)
        if (entry->Active && entry->Timer > 0.0f)
            entry->Timer -= deltaTime;
    // Unregister can shrink the list below _index. The scan then restarts from 0 in the next
    // frame; an empty list also ends here.
    if (_index >= static_cast<int>(_entries.size())) {
        _index = 0;
        return;
    }
    int i = _index;
    for (; i < static_cast<int>(_entries.size()); ++i) {
        if (IsBusy(_entries[static_cast<std::size_t>(i)])) {
            _timer = _delayBetweenOperations;
            break;
        }
    }
    // Resumes after the busy entry, so one long measurement does not hold back those behind it:
    // busy at 1 of 4 gives 2, busy at 3 gives 4, which wraps to 0. With none busy, i is 4 and
    // wraps as well.
    _index = i < static_cast<int>(_entries.size()) ? i + 1 : i;
    if (_index >= static_cast<int>(_entries.size()))
        _index = 0;
}

bool CarPaintableMaskRatioCalculator::IsBusy(const std::shared_ptr<Entry>& entry)
{
    if (!entry->Active || entry->OnModifiedCount == 0)
        return false;
    if (entry->_calculating)
        return true;
    if (entry->Timer <= 0.0f) {
        // Set before the routine starts, so a later scan finds the entry busy and starts no second
        // measurement of it.
        entry->_calculating = true;
        StartRoutine(Co_Calculate(entry));
    }
    return false; // a scan may start several measurements
}

Engine::Routine CarPaintableMaskRatioCalculator::Co_Calculate(std::shared_ptr<Entry> entry)
{
    co_await Engine::WaitForEndOfFrame{}; // the frame's painting is in the texture by then
    Engine::PaintableTexture* texture = entry->PaintableTexture.get();
    if (texture == nullptr || !entry->_registered || entry->_textureAsyncPixelsCalculator == nullptr) {
        // Each exit clears this flag; left set, an active entry with strokes would count as busy
        // for ever and never be measured again.
        entry->_calculating = false;
        co_return;
    }
    TexturePixelsCalculatorResult result;
    // Named: a temporary holding a shared_ptr in a co_await operand is destroyed twice by g++ 12.
    CalculatePixelsRequest request{texture->current(), Threshold};
    co_await entry->_textureAsyncPixelsCalculator->Co_Calculate(request, result);

    // Fetched again because the texture can be destroyed during the count, which may span many
    // frames.
    texture = entry->PaintableTexture.get();
    if (result.Failed) {
        // Its zeros would read as a clean mask: measure again once it has settled.
        entry->_calculating = false;
        // OnModifiedCount is left as it is, so IsBusy lets the entry through again once the timer
        // has run out.
        entry->Timer = SettleSeconds;
        co_return;
    }
    if (texture == nullptr || !entry->_registered) {
        entry->_calculating = false; // the owner is gone: nobody to tell
        co_return;
    }
    entry->Ratios.RatioR = result.RatioR();
    entry->Ratios.RatioG = result.RatioG();
    entry->Ratios.RatioB = result.RatioB();
    entry->Ratios.RatioA = result.RatioA();
    entry->OnModifiedCount = 0;
    if (entry->OnCalculated)
        entry->OnCalculated(*texture, entry->Ratios);
    entry->_calculating = false;
}

} // namespace Cars::Coverage
