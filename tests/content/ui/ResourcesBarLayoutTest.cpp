// The resources bar as authored: every icon, amount and plus sign sits inside its pill, six
// digits fit the amount, and the pills stay apart and on screen.
#include "content/ui/ResourcesPanelTemplate.h"
#include "engine/ui/UiBuild.h"
#include "core/ui/resources/ResourcesPanel.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/FrameDriver.h"

#include <string>

namespace {

// Checks the resources bar by geometry alone, with no drawing. BoxOf turns the corners of a UI
// object into a Box2, and the test compares such boxes for containment and overlap. The fixture
// first switches on both bars and fills their labels with six digits, so the layout is measured at
// its widest.
struct Box2 {
    float minX, minY, maxX, maxY;
    bool Contains(const Box2& o) const
    {
        // Half a unit of slack absorbs rounding: against an edge at 100, a part ending at 100.4 is
        // inside and one ending at 100.6 is not.
        return o.minX >= minX - 0.5f && o.maxX <= maxX + 0.5f && o.minY >= minY - 0.5f && o.maxY <= maxY + 0.5f;
    }
    // The comparisons are strict, so boxes that merely touch, such as 0 to 10 and 10 to 20, do not
    // overlap.
    bool Overlaps(const Box2& o) const { return minX < o.maxX && o.minX < maxX && minY < o.maxY && o.minY < maxY; }
};

Box2 BoxOf(Engine::GameObject* go)
{
    const auto c = static_cast<Engine::RectTransform*>(go->transform())->GetWorldCorners();
    // Corners 0 and 2 are opposite ones, lower left and upper right, which describes the whole
    // rectangle as long as it is not rotated.
    return {c[0].x, c[0].y, c[2].x, c[2].y};
}

class ResourcesBarLayoutTest : public Engine::Testing::FrameDriver {
protected:
    ResourcesBarLayoutTest()
    {
        canvas = Engine::UiBuild::CanvasRoot("UI", nullptr, 0, true);
        Engine::UiBuild::Rect(canvas)->Stretch();
        Engine::GameObject* go = container.InstantiateWithInjection(Content::ResourcesPanelTemplate(), canvas->transform());
        panel = go->GetComponent<UI::ResourcesPanel>();
        // Every counter at its widest: both variants on at once.
        for (const char* bar : {"CompactBar", "LargeBar"})
            go->FindChild(bar)->SetActive(true);
        for (auto* label : go->GetComponentsInChildren<Engine::Label>(true))
            label->SetText("999999");
        Step();
        // The corners are read right after construction, so the layout must already reflect the
        // new texts.
        Engine::Canvas::ForceUpdateCanvases();
    }

    Engine::DiContainer container;
    Engine::GameObject* canvas = nullptr;
    UI::ResourcesPanel* panel = nullptr;
};

TEST_F(ResourcesBarLayoutTest, EveryPartSitsInsideItsPillAndSixDigitsFit)
{
    const Box2 screen = BoxOf(canvas);
    for (const std::string bar : {"CompactBar", "LargeBar"}) {
        Engine::GameObject* root = panel->gameObject()->FindChild(bar);
        std::vector<Box2> pills;
        // Each direct child of the bar is taken for a pill, so a child added for decoration would
        // need an "Amount" and would change the count below.
        for (int i = 0; i < root->childCount(); ++i) {
            Engine::GameObject* pill = root->GetChild(i);
            const Box2 box = BoxOf(pill);
            const std::string where = bar + "/" + pill->name();
            EXPECT_TRUE(screen.Contains(box)) << where;
            // Comparing with the earlier pills alone covers each pair once.
            for (const Box2& other : pills)
                EXPECT_FALSE(box.Overlaps(other)) << where;
            pills.push_back(box);
            for (const char* part : {"Icon", "Amount", "Plus"}) {
                // A pill may lack an icon or a plus sign, but the amount is required: it is
                // dereferenced below without a check.
                if (Engine::GameObject* child = pill->FindChild(part)) {
                    EXPECT_TRUE(box.Contains(BoxOf(child))) << where << "/" << part;
                    // The amount is left out because it would overlap itself.
                    EXPECT_FALSE(std::string(part) != "Amount" && BoxOf(child).Overlaps(BoxOf(pill->FindChild("Amount"))))
                        << where << "/" << part << " covers the amount";
                }
            }
            auto* amount = pill->FindChild("Amount")->GetComponent<Engine::Label>();
            EXPECT_LE(amount->preferredWidth(), amount->rectTransform()->size().x) << where << ": six digits";
        }
        EXPECT_EQ(pills.size(), bar == "LargeBar" ? 3u : 2u);
    }
}

} // namespace
