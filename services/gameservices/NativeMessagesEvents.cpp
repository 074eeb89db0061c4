/*
 * Turns the text sent by the native side into a button index and raises it on one event shared by
 * all instances.
 */
#include "services/gameservices/NativeMessagesEvents.h"

#include "engine/core/Log.h"

#include <charconv>

namespace Services::GameServices {

Engine::Event<int>& NativeMessagesEvents::PressedEvent()
{
    static Engine::Event<int> pressed;
    return pressed;
}

void NativeMessagesEvents::OnDialogPopUpCallBack(const std::string& text)
{
    Engine::Log::Info("BUTTON PRESSED: " + text);
    int index = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, index);
    // The whole text must be a number: "1" raises 1, while "1x", an empty text or a value too
    // large for int is dropped and the handlers stay subscribed.
    if (PressedEvent().Empty() || error != std::errc() || last != end || text.empty()) return;
    PressedEvent().Invoke(index);
    // One press per subscription.
    PressedEvent().Clear();
}

} // namespace Services::GameServices
