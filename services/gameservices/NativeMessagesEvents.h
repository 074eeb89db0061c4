#pragma once
// Where the native side reports a pressed dialog button. Each subscription hears one press:
// after a press is raised the handlers are cleared.
#include "engine/core/Component.h"
#include "engine/events/Event.h"

#include <string>

namespace Services::GameServices {

class NativeMessagesEvents : public Engine::Component {
public:
    // Takes the pressed button's index.
    static Engine::EventSink<int> OnDialogPopUpButtonPressed() { return Engine::EventSink<int>(PressedEvent()); }
    static int SubscriberCount() { return PressedEvent().Count(); }

    // The native side's entry point.
    void OnDialogPopUpCallBack(const std::string& text);

private:
    static Engine::Event<int>& PressedEvent();
};

} // namespace Services::GameServices
