#pragma once
// Native dialog boxes. The platform and the "NativeMessages" object that hears the native
// side's answers are made on first use and kept for the run.
#include "services/gameservices/IMessagesPlatform.h"

namespace Services::GameServices {

class NativeMessagesEvents;

class Messages {
public:
    static IMessagesPlatform& Instance();
    // The events component, or null before the first Instance() or once its object is gone.
    static NativeMessagesEvents* Events();
};

} // namespace Services::GameServices
