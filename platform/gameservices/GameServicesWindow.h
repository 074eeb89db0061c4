#pragma once
// The local platform's own screens: a full-screen list (achievements with their progress, or
// the leaderboards with the player's best score) above every game canvas, closed with its
// Close button. Its opaque backdrop takes every tap while it is up, as the platform's window
// does on a device. Built inactive.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "platform/gameservices/IGameServicesView.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Button;
class Label;
class Transform;
} // namespace Engine

namespace Platform::GameServices {

class GameServicesWindow : public Engine::Component, public IGameServicesView {
public:
    static constexpr int SortingOrder = 4900;
    static constexpr int MaxRows = 12;

    static GameServicesWindow* Build(Engine::Transform* parent);

    void Show(const std::string& heading, std::vector<GameServicesViewRow> rows) override;
    void Close();

    bool IsShowing() const;
    Engine::Button* closeButton() const { return _closeButton.get(); }
    std::string headingText() const;
    // Title and value of each row shown, "title: value".
    std::vector<std::string> rowTexts() const;

private:
    struct RowLabels {
        Engine::Ref<Engine::GameObject> Root;
        Engine::Ref<Engine::Label> Title;
        Engine::Ref<Engine::Label> Detail;
        Engine::Ref<Engine::Label> Value;
    };

    Engine::Ref<Engine::Label> _heading;
    std::vector<RowLabels> _rows;
    Engine::Ref<Engine::Button> _closeButton;
    Engine::ScopedSubscription _closeClicked;
};

} // namespace Platform::GameServices
