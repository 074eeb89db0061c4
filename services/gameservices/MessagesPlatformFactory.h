#pragma once
#include "services/gameservices/IMessagesPlatform.h"

#include <memory>

namespace Services::GameServices {

struct MessagesPlatformFactory {
    // Always the null platform: the desktop has no native dialogs.
    static std::unique_ptr<IMessagesPlatform> Create();
};

} // namespace Services::GameServices
