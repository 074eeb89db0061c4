/*
 * Answers each native dialog call by logging one shared error and returning normally. No dialog
 * appears and no button press is raised, so a caller waiting for an answer gets none from here.
 */
#include "services/gameservices/MessagesPlatformNull.h"

#include "engine/core/Log.h"

namespace Services::GameServices {
namespace {

void NotSupported() { Engine::Log::Error("Native Messages not supported on this platform!"); }

} // namespace

void MessagesPlatformNull::ShowDialog(const std::string&, const std::string&, const std::string&, const std::string&)
{
    NotSupported();
}

void MessagesPlatformNull::ShowMessage(const std::string&, const std::string&, const std::string&) { NotSupported(); }

void MessagesPlatformNull::HideAllPopUps() { NotSupported(); }

} // namespace Services::GameServices
