/*
 * Interface through which the game asks for native dialogs; none of the calls returns the player's
 * choice, so an answer has to come back by another route.
 */
#pragma once
// Native dialog boxes of the device.
#include <string>

namespace Services::GameServices {

class IMessagesPlatform {
public:
    virtual ~IMessagesPlatform() = default;
    virtual void ShowDialog(const std::string& title, const std::string& message, const std::string& yes,
                            const std::string& no) = 0;
    virtual void ShowMessage(const std::string& title, const std::string& message, const std::string& ok) = 0;
    virtual void HideAllPopUps() = 0;
};

} // namespace Services::GameServices
