/*
 * Chooses the dialogs implementation and hands the caller sole ownership of the new object.
 */
#include "services/gameservices/MessagesPlatformFactory.h"

#include "services/gameservices/MessagesPlatformNull.h"

namespace Services::GameServices {

std::unique_ptr<IMessagesPlatform> MessagesPlatformFactory::Create() { return std::make_unique<MessagesPlatformNull>(); }

} // namespace Services::GameServices
