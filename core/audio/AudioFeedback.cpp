/*
 * Plays one fanfare in answer to three progress signals. The component listens between OnEnable
 * and OnDisable, and Inject has to run before OnEnable: without a bus that method returns early
 * and nothing is subscribed until the next enable.
 */
#include "core/audio/AudioFeedback.h"

#include "core/signals/GameSignals.h"
#include "core/signals/GarageSignals.h"
#include "engine/audio/AudioSource.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"

namespace Core {

using Core::Signals::ToolsSetUpgradedSignal;
using Garage::Signals::GarageUnlockedSignal;
using Garage::Signals::GarageUpgradedSignal;

void AudioFeedback::SetFanfares(Engine::AudioSource* source)
{
    _fanfares = source;
}

void AudioFeedback::Inject(Engine::DiContainer& container)
{
    _signalBus = container.Resolve<Engine::SignalBus>();
}

void AudioFeedback::OnEnable()
{
    if (!_signalBus)
        return;
    _signalBus->Subscribe<ToolsSetUpgradedSignal>(this, &AudioFeedback::ToolsUpgradeFeedback);
    _signalBus->Subscribe<GarageUnlockedSignal>(this, &AudioFeedback::GarageUnlockFeedback);
    _signalBus->Subscribe<GarageUpgradedSignal>(this, &AudioFeedback::GarageUpgradeFeedback);
}

void AudioFeedback::OnDisable()
{
    if (!_signalBus)
        return;
    // Mirrors OnEnable line by line. A signal added there needs its counterpart here, or the bus
    // would keep a handler for a disabled component.
    _signalBus->Unsubscribe<ToolsSetUpgradedSignal>(this, &AudioFeedback::ToolsUpgradeFeedback);
    _signalBus->Unsubscribe<GarageUnlockedSignal>(this, &AudioFeedback::GarageUnlockFeedback);
    _signalBus->Unsubscribe<GarageUpgradedSignal>(this, &AudioFeedback::GarageUpgradeFeedback);
}

void AudioFeedback::ToolsUpgradeFeedback() { PlayFanfare(); }
void AudioFeedback::GarageUnlockFeedback() { PlayFanfare(); }
void AudioFeedback::GarageUpgradeFeedback() { PlayFanfare(); }

void AudioFeedback::PlayFanfare()
{
    if (!_fanfares)
        return;
    // All three signals share this source, so two in quick succession give one restarted fanfare
    // instead of two overlapping ones.
    _fanfares->Stop();
    _fanfares->Play(); // from its beginning
}

} // namespace Core
