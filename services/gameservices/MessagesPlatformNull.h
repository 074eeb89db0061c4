#pragma once
// This platform has no native dialogs: every call only says so.
#include "services/gameservices/IMessagesPlatform.h"

namespace Services::GameServices {

class MessagesPlatformNull final : public IMessagesPlatform {
public:
    void ShowDialog(const std::string& title, const std::string& message, const std::string& yes,
                    const std::string& no) override;
    void ShowMessage(const std::string& title, const std::string& message, const std::string& ok) override;
    void HideAllPopUps() override;
};

} // namespace Services::GameServices
