/*
 * Builds a fixed pool of list rows once and refills it for each list shown. Build makes the whole
 * tree under an inactive root and keeps references to the labels; Show writes the texts, hides the
 * spare rows and then activates the root. Close only deactivates the root, so the same window
 * serves the next Show.
 */
#include "platform/gameservices/GameServicesWindow.h"

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiImage.h"

#include <algorithm>

namespace Platform::GameServices {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

// Row tops are 114 apart, 104 of height plus 10 of gap: row 0 sits at y -300, row 1 at -414 and
// the last, row 11, at -1554.
constexpr float RowHeight = 104.0f;
constexpr float RowGap = 10.0f;
constexpr float ListTop = -300.0f;

GameObject* Node(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 size, Vector2 position)
{
    return Engine::UiBuild::Placed(name, parent->transform(), anchor, size, position);
}

Engine::Label* Text(GameObject* parent, const std::string& name, Vector2 size, Vector2 position, float fontSize,
                    Engine::TextAlignment alignment)
{
    auto* label = Node(name, parent, {0.5f, 0.5f}, size, position)->AddComponent<Engine::Label>();
    label->SetFontSize(fontSize);
    label->SetAlignment(alignment);
    // Labels take no taps, so a tap on the Close text reaches the button beneath it.
    label->SetRaycastTarget(false);
    return label;
}

} // namespace

GameServicesWindow* GameServicesWindow::Build(Engine::Transform* parent)
{
    GameObject* root = GameObject::Create("GameServicesWindow", parent, false);
    root->AddComponent<Engine::RectTransform>();
    root->AddComponent<Engine::Canvas>()->SetSortingOrder(SortingOrder);
    root->AddComponent<Engine::CanvasScaler>();

    GameObject* backdrop = Node("Backdrop", root, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Stretch sizes the backdrop, which is why it is created with a zero size. The unchecked cast
    // relies on Placed giving the node a RectTransform.
    static_cast<Engine::RectTransform*>(backdrop->transform())->Stretch();
    backdrop->AddComponent<Engine::UiImage>()->SetColor(Color(0.11f, 0.13f, 0.17f, 1.0f));
    // The platform's own title bar, in its own colour, so the screen reads as not the game's.
    GameObject* bar = Node("TitleBar", root, {0.5f, 1.0f}, {1080, 220}, {0, -110});
    bar->AddComponent<Engine::UiImage>()->SetColor(Color(0.16f, 0.55f, 0.33f, 1.0f));

    // The component sits on the root itself, so gameObject() in Show, Close and IsShowing means
    // the whole screen.
    auto* window = root->AddComponent<GameServicesWindow>();
    window->_heading = Text(bar, "Heading", {1000, 100}, {0, 0}, 64, Engine::TextAlignment::Center);
    for (int i = 0; i < MaxRows; ++i) {
        GameObject* row = Node("Row " + std::to_string(i), root, {0.5f, 1.0f}, {1000, RowHeight},
                               {0, ListTop - static_cast<float>(i) * (RowHeight + RowGap)});
        row->AddComponent<Engine::UiImage>()->SetColor(Color(0.2f, 0.23f, 0.29f, 1.0f));
        RowLabels labels;
        labels.Root = row;
        labels.Title = Text(row, "Title", {700, 52}, {-120, 20}, 38, Engine::TextAlignment::Left);
        labels.Detail = Text(row, "Detail", {700, 40}, {-120, -28}, 26, Engine::TextAlignment::Left);
        labels.Detail->SetColor(Color(0.75f, 0.78f, 0.84f, 1.0f));
        labels.Value = Text(row, "Value", {260, 60}, {350, 0}, 40, Engine::TextAlignment::Right);
        window->_rows.push_back(labels);
    }

    GameObject* close = Node("Close Button", root, {0.5f, 0.0f}, {420, 130}, {0, 120});
    close->AddComponent<Engine::UiImage>()->SetColor(Color(0.85f, 0.86f, 0.9f, 1.0f));
    window->_closeButton = close->AddComponent<Engine::Button>();
    auto* closeLabel = Text(close, "Label", {400, 100}, {0, 0}, 56, Engine::TextAlignment::Center);
    closeLabel->SetText("<b>Close</b>");
    closeLabel->SetColor(Color(0.1f, 0.1f, 0.12f, 1.0f));
    // The handler holds a raw window pointer, so its subscription is kept in the window and must
    // not outlive it.
    window->_closeClicked = window->_closeButton->onClick().Add([window] { window->Close(); });
    return window;
}

void GameServicesWindow::Show(const std::string& heading, std::vector<GameServicesViewRow> rows)
{
    if (_heading) _heading->SetText("<b>" + heading + "</b>");
    // The loop runs over the pool, not the input, so entries past MaxRows are not shown: of 15
    // rows the last 3 are dropped.
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        RowLabels& labels = _rows[i];
        const bool used = i < rows.size();
        // Spare rows are switched off so that a shorter list leaves nothing behind: after 5 rows,
        // a list of 2 hides rows 2 to 4.
        if (labels.Root) labels.Root->SetActive(used);
        if (!used) continue;
        const GameServicesViewRow& row = rows[i];
        if (labels.Title) labels.Title->SetText(row.Title);
        if (labels.Detail) labels.Detail->SetText(row.Detail);
        if (labels.Value) {
            labels.Value->SetText(row.Value);
            // Both colours are set each time because the row may have been highlighted by the
            // previous list.
            labels.Value->SetColor(row.Highlighted ? Color(1.0f, 0.82f, 0.25f, 1.0f) : Color(0.85f, 0.87f, 0.9f, 1.0f));
        }
    }
    gameObject()->SetActive(true);
}

void GameServicesWindow::Close() { gameObject()->SetActive(false); }

bool GameServicesWindow::IsShowing() const { return gameObject()->activeSelf(); }

std::string GameServicesWindow::headingText() const { return _heading ? _heading->text() : std::string(); }

std::vector<std::string> GameServicesWindow::rowTexts() const
{
    std::vector<std::string> texts;
    for (const RowLabels& labels : _rows) {
        // This reads the row's own flag, which Close does not touch, so the last list can still be
        // read after the window is closed.
        if (!labels.Root || !labels.Root->activeSelf()) continue;
        texts.push_back((labels.Title ? labels.Title->text() : "") + ": " + (labels.Value ? labels.Value->text() : ""));
    }
    return texts;
}

} // namespace Platform::GameServices
