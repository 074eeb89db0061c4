/*
 * Assembles a demo canvas over a 3D test scene. Build fills the world with the test scene, asks
 * for the event system and runs BuildCanvas, which paints its icon sheet and checker texture in
 * memory and then hangs the widgets under one vertical column. Builder carries the icon sheet, so
 * the labels it makes share the same sprites. The column works from the preferred sizes given to
 * its children, and the scroll position is set after a forced layout. RenderToPng hands the same
 * Build to the offscreen capture.
 */
#include "engine/ui/UiGallery.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/World.h"
#include "engine/render/OffscreenCapture.h"
#include "engine/render/TestScene.h"
#include "engine/text/RtlShaper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"

#include <cmath>
#include <functional>
#include <string>

namespace Engine {
namespace {

const Color Panel{0.08f, 0.09f, 0.12f, 0.82f};
const Color Accent{0.16f, 0.52f, 0.94f, 1.0f};
const Color Track{0.25f, 0.27f, 0.32f, 1.0f};

// Draws an icon into a cell by coverage: inside(x, y) in -1..1, four samples a pixel.
void PaintCell(Texture2D& texture, int cell, int size, const Color& color, const std::function<bool(float, float)>& inside)
{
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The samples form a 2 x 2 grid at 0.25 and 0.75 of the pixel: s % 2 picks the column
            // and s / 2 the row. With size 64, the first sample of pixel 0 is 0.25 / 64 * 2 - 1 =
            // -0.992, and the last of pixel 63 is 0.992.
            int hits = 0;
            for (int s = 0; s < 4; ++s) {
                const float fx = (static_cast<float>(x) + 0.25f + 0.5f * static_cast<float>(s % 2)) / size * 2 - 1;
                const float fy = (static_cast<float>(y) + 0.25f + 0.5f * static_cast<float>(s / 2)) / size * 2 - 1;
                hits += inside(fx, fy) ? 1 : 0;
            }
            // Pixels the shape misses are left alone, so a second call on the same cell can lay a
            // ring or a play sign over the first shape.
            if (hits > 0) {
                Color c = color;
                // Coverage becomes alpha in steps of a quarter: three hits of four give 0.75,
                // which softens the edges.
                c.a = static_cast<float>(hits) / 4.0f;
                texture.SetPixel(cell * size + x, y, c);
            }
        }
}

// Eight icons in a row: a heart, a diamond, a coin, a dot, a square, a triangle, a star, a play sign.
std::shared_ptr<SpriteSheet> MakeIconSheet()
{
    // The cell numbers passed to PaintCell are the sprite indexes used in BuildCanvas, such as
    // <sprite=6> or Get(2), so reordering the icons changes what those show.
    constexpr int Size = 64;
    auto texture = std::make_shared<Texture2D>(Size * 8, Size);
    texture->SetName("GalleryIcons");
    texture->SetWrapMode(TextureWrapMode::Clamp);
    // The inner lambda copies r, because it is called after circle has returned.
    auto circle = [](float r) { return [r](float x, float y) { return x * x + y * y <= r * r; }; };
    // Taking |x| mirrors one half of the heart. Each lobe is a disc of radius sqrt(0.2), about
    // 0.45, centred at (0.42, 0.3); the wedge under them starts at y = -0.85 and rises 1.2 for
    // each unit sideways.
    PaintCell(*texture, 0, Size, Color(0.95f, 0.25f, 0.35f), [](float x, float y) {
        const float ax = std::abs(x);
        return (std::pow(ax - 0.42f, 2.0f) + std::pow(y - 0.3f, 2.0f) < 0.2f) || (y < 0.35f && y > -0.85f + ax * 1.2f);
    });
    PaintCell(*texture, 1, Size, Color(0.3f, 0.9f, 1.0f), [](float x, float y) { return std::abs(x) + std::abs(y) < 0.9f; });
    PaintCell(*texture, 2, Size, Color(1.0f, 0.78f, 0.1f), circle(0.88f));
    // Painted after the disc, this darker ring runs from radius 0.57 to 0.71, the square roots of
    // 0.33 and 0.5, inside the coin's 0.88.
    PaintCell(*texture, 2, Size, Color(0.85f, 0.55f, 0.05f), [](float x, float y) {
        const float d = x * x + y * y;
        return d < 0.5f && d > 0.33f;
    });
    PaintCell(*texture, 3, Size, Color(0.3f, 0.85f, 0.4f), circle(0.7f));
    PaintCell(*texture, 4, Size, Color(0.3f, 0.5f, 1.0f), [](float x, float y) { return std::abs(x) < 0.7f && std::abs(y) < 0.7f; });
    // The apex is at y = 0.8, and at the base, y = -0.7, the half width is 1.5 / 1.7, about 0.88,
    // so the shape stays inside the cell.
    PaintCell(*texture, 5, Size, Color(0.7f, 0.4f, 1.0f), [](float x, float y) { return y > -0.7f && y < 0.8f - 1.7f * std::abs(x); });
    PaintCell(*texture, 6, Size, Color(1.0f, 0.85f, 0.2f), [](float x, float y) {
        // The scaled angle grows by one per 72 degrees, which gives five points. Adding 10 keeps
        // fmod's input positive, as a negative one would give a negative remainder. At remainder 0
        // the spike is 1 and the radius limit 0.93; 36 degrees on, the remainder is 0.5, the spike
        // 0 and the limit 0.38.
        const float angle = std::atan2(y, x) + Mathf::PI / 2.0f;
        const float r = std::sqrt(x * x + y * y);
        const float spike = std::abs(std::fmod(angle * 5.0f / (2.0f * Mathf::PI) + 10.0f, 1.0f) - 0.5f) * 2.0f;
        return r < 0.38f + 0.55f * spike;
    });
    PaintCell(*texture, 7, Size, Color(0.9f, 0.2f, 0.2f), [](float x, float y) { return std::abs(x) < 0.9f && std::abs(y) < 0.65f; });
    // The white triangle must follow the red plate or be painted over. Its left edge at x = -0.3
    // is 0.75 * 0.7 = 0.525 high on either side, and it narrows to a tip at x = 0.45.
    PaintCell(*texture, 7, Size, Color::white(), [](float x, float y) { return x > -0.3f && x < 0.45f && std::abs(y) < (0.45f - x) * 0.7f; });
    texture->Apply();
    auto sheet = std::make_shared<SpriteSheet>(texture);
    // Eight columns and one row match the 512 x 64 texture, so each sprite is 64 x 64 pixels.
    sheet->AddGrid(8, 1);
    return sheet;
}

std::shared_ptr<Texture2D> Checkerboard()
{
    auto texture = std::make_shared<Texture2D>(8, 8);
    texture->SetName("GalleryChecker");
    // Point filtering keeps the squares sharp when the 8 x 8 texture is stretched to 200 x 200
    // units, 25 per texel.
    texture->SetFilterMode(FilterMode::Point);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            texture->SetPixel32(x, y, (x + y) % 2 == 0 ? Color32(240, 240, 240, 255) : Color32(230, 90, 40, 255));
    texture->Apply();
    return texture;
}

// Makes the gallery's nodes and small composite widgets. It keeps the icon sheet so that Text can
// hand it to each label, which is what lets sprite tags work there; parents are given as objects,
// and a null parent makes a root.
class Builder {
public:
    explicit Builder(std::shared_ptr<SpriteSheet> icons) : _icons(std::move(icons)) {}
    const std::shared_ptr<SpriteSheet>& icons() const { return _icons; }

    GameObject* Node(const std::string& name, GameObject* parent)
    {
        GameObject* go = GameObject::Create(name, parent != nullptr ? parent->transform() : nullptr);
        go->AddComponent<RectTransform>();
        return go;
    }
    // Valid only for objects whose transform is a RectTransform, since the cast is not checked;
    // Node sees to that.
    static RectTransform* Rt(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

    // Reuses a LayoutElement that is already there, so a second call changes the sizes instead of
    // adding a rival component. Callers pass -1 for an axis on which they ask for no size.
    static void Prefer(GameObject* go, float width, float height)
    {
        auto* element = go->GetOrAddComponent<LayoutElement>();
        element->SetPreferredWidth(width);
        element->SetPreferredHeight(height);
    }

    UiImage* Box(const std::string& name, GameObject* parent, const Color& color)
    {
        auto* image = Node(name, parent)->AddComponent<UiImage>();
        image->SetColor(color);
        return image;
    }

    Label* Text(const std::string& name, GameObject* parent, const std::string& text, float size,
                TextAlignment alignment = TextAlignment::Left)
    {
        auto* label = Node(name, parent)->AddComponent<Label>();
        label->SetText(text);
        label->SetFontSize(size);
        label->SetAlignment(alignment);
        label->SetSpriteSheet(_icons);
        // The captions lie over buttons and boxes, so they must not catch the pointer in their
        // place.
        label->SetRaycastTarget(false);
        return label;
    }

    // Stretches the label over its parent, so the alignment places the text within the parent's
    // whole rect.
    Label* FillText(GameObject* parent, const std::string& text, float size, TextAlignment alignment)
    {
        Label* label = Text("Label", parent, text, size, alignment);
        Rt(label->gameObject())->Stretch();
        return label;
    }

    GameObject* Row(const std::string& name, GameObject* parent, float height, float spacing)
    {
        GameObject* row = Node(name, parent);
        auto* group = row->AddComponent<HorizontalLayoutGroup>();
        group->SetSpacing(spacing);
        group->SetChildAlignment(TextAlignment::Left);
        // The row asks for a height only; its width comes from the column it stands in.
        Prefer(row, -1.0f, height);
        return row;
    }

    // The button sits on the same object as its background image, which gives it an area to be
    // hit. The caption is a child without raycasts, and its bold tags are added here, so callers
    // pass plain text.
    Button* MakeButton(GameObject* parent, const std::string& text, const Color& color, bool interactable)
    {
        UiImage* background = Box(text + " Button", parent, color);
        Prefer(background->gameObject(), 300, 110);
        auto* button = background->gameObject()->AddComponent<Button>();
        button->SetInteractable(interactable);
        FillText(background->gameObject(), "<b>" + text + "</b>", 40, TextAlignment::Center);
        return button;
    }

    Toggle* MakeToggle(GameObject* parent, const std::string& text, bool on)
    {
        GameObject* root = Node(text + " Toggle", parent);
        Prefer(root, 330, 90);
        UiImage* box = Box("Box", root, Track);
        RectTransform* boxRt = Rt(box->gameObject());
        // Anchors and pivot all sit at the middle of the left edge, so the 80-unit box starts at
        // the root's left side and is centred vertically.
        boxRt->SetAnchors(Vector2(0, 0.5f), Vector2(0, 0.5f));
        boxRt->SetPivot(Vector2(0, 0.5f));
        boxRt->SetSizeDelta(Vector2(80, 80));
        UiImage* check = Box("Checkmark", box->gameObject(), Accent);
        RectTransform* checkRt = Rt(check->gameObject());
        checkRt->Stretch();
        // On a stretched rect the size delta is added to the parent's size: 80 - 24 = 56, which
        // leaves a margin of 12 on each side of the check.
        checkRt->SetSizeDelta(Vector2(-24, -24));
        Label* label = Text("Label", root, text, 40);
        RectTransform* labelRt = Rt(label->gameObject());
        labelRt->Stretch();
        // The label becomes 330 - 100 = 230 wide, and the shift of 50 moves it from the centre to
        // span 100 to 330, clear of the 80-unit box.
        labelRt->SetSizeDelta(Vector2(-100, 0));
        labelRt->SetAnchoredPosition(Vector2(50, 0));
        auto* toggle = box->gameObject()->AddComponent<Toggle>();
        // The graphic has to be set even for a toggle that starts off: SetIsOn(false) returns
        // early because the value is already false, so it is SetGraphic that hides the check.
        toggle->SetGraphic(check);
        // Sets the starting state without raising the change event.
        toggle->SetIsOn(on, false);
        return toggle;
    }

private:
    std::shared_ptr<SpriteSheet> _icons;
};

void BuildCanvas()
{
    Builder b(MakeIconSheet());
    GameObject* canvasObject = b.Node("Gallery Canvas", nullptr);
    canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<CanvasScaler>()->SetMatchWidthOrHeight(0.5f);

    UiImage* panel = b.Box("Panel", canvasObject, Panel);
    RectTransform* panelRt = Builder::Rt(panel->gameObject());
    panelRt->Stretch();
    // The stretched panel is 60 units smaller than the canvas both ways, a border of 30 on each
    // side.
    panelRt->SetSizeDelta(Vector2(-60, -60));
    auto* column = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetPadding({40, 40, 40, 40});
    column->SetSpacing(26);
    // Children are spread over the column's width but are not forced to share out spare height.
    column->SetChildForceExpand(true, false);

    GameObject* p = panel->gameObject();
    b.Text("Title", p, "<b>UI gallery</b>", 72);
    b.Text("Rich text", p,
           "<b>Bold</b>, <color=#FF6060>red</color>, <color=#60FF80>green</color>, <size=56>big</size>, "
           "sprites <sprite=0> <sprite=1> <sprite=2> <sprite=6> <sprite=7> and a wrapped line that goes on "
           "past the edge of the panel.",
           40);
    Label* arabic = b.Text("Arabic", p, RtlShaper::Shape("مرحبا بك في المرآب 2026"), 48, TextAlignment::Right);
    arabic->SetColor(Color(1.0f, 0.9f, 0.6f));

    GameObject* buttons = b.Row("Buttons", p, 110, 24);
    b.MakeButton(buttons, "Play", Accent, true);
    b.MakeButton(buttons, "Shop", Color(0.2f, 0.7f, 0.35f), true);
    b.MakeButton(buttons, "Locked", Color(0.6f, 0.6f, 0.6f), false);

    GameObject* toggles = b.Row("Toggles", p, 90, 40);
    b.MakeToggle(toggles, "Sound", true);
    b.MakeToggle(toggles, "Music", false);

    // Slider: track, fill and handle, with its value beside it.
    GameObject* sliderRow = b.Row("Slider Row", p, 70, 30);
    UiImage* track = b.Box("Slider", sliderRow, Track);
    Builder::Prefer(track->gameObject(), 640, 40);
    UiImage* fill = b.Box("Fill", track->gameObject(), Accent);
    UiImage* handle = b.Box("Handle", track->gameObject(), Color::white());
    // Taller than the 40-unit track, so the handle stands out 15 units above and below it, and as
    // high as the 70-unit row.
    Builder::Rt(handle->gameObject())->SetSizeDelta(Vector2(40, 70));
    auto* slider = track->gameObject()->AddComponent<Slider>();
    // The range comes before the value, so that 60 is set against 0 to 100.
    slider->SetRange(0, 100);
    slider->SetWholeNumbers(true);
    Builder::Rt(fill->gameObject())->Stretch();
    slider->SetFillRect(Builder::Rt(fill->gameObject()));
    slider->SetHandleRect(Builder::Rt(handle->gameObject()));
    slider->SetValue(60);
    // The listener below is added after SetValue, so the starting text is written by hand and must
    // match the 60 set above.
    Label* sliderValue = b.Text("Value", sliderRow, "Volume 60", 40);
    Builder::Prefer(sliderValue->gameObject(), 300, 70);
    // The lambda holds a Ref and tests it, so a slider change after the label is gone does
    // nothing. Whole numbers are on, so the cast to int loses no fraction.
    slider->onValueChanged().Add([shown = Ref<Label>(sliderValue)](float value) {
        if (shown)
            shown->SetText("Volume " + std::to_string(static_cast<int>(value)));
    });

    // A filled bar.
    GameObject* barRow = b.Row("Progress Row", p, 60, 30);
    UiImage* barBack = b.Box("Bar", barRow, Track);
    Builder::Prefer(barBack->gameObject(), 640, 50);
    UiImage* barFill = b.Box("Fill", barBack->gameObject(), Color(1.0f, 0.7f, 0.15f));
    Builder::Rt(barFill->gameObject())->Stretch();
    barFill->SetType(UiImage::Type::Filled);
    // Draws 70% of the rect, 448 of 640 units, from the left by default. The caption beside it is
    // fixed text and has to be changed along with this number.
    barFill->SetFillAmount(0.7f);
    Label* barValue = b.Text("Value", barRow, "Progress 70%", 40);
    Builder::Prefer(barValue->gameObject(), 300, 60);

    // Images: a raw texture, a sprite keeping its aspect, a faded group.
    GameObject* images = b.Row("Images", p, 200, 30);
    auto* raw = b.Node("Raw Image", images)->AddComponent<RawImage>();
    raw->SetTexture(Checkerboard());
    Builder::Prefer(raw->gameObject(), 200, 200);
    UiImage* coin = b.Box("Sprite", images, Color::white());
    coin->SetSprite(b.icons()->Get(2));
    Builder::Prefer(coin->gameObject(), 260, 200);
    // The coin's sprite is square, so in a 260 x 200 rect it is drawn 200 x 200 and centred, with
    // 30 units free on either side.
    coin->SetPreserveAspect(true);
    UiImage* faded = b.Box("Faded", images, Color(0.9f, 0.3f, 0.6f));
    Builder::Prefer(faded->gameObject(), 420, 200);
    // The group's alpha covers its children too, so the caption fades together with the box.
    faded->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.45f);
    b.FillText(faded->gameObject(), "Canvas group\nalpha 0.45", 40, TextAlignment::Center);

    // A scroll view: masked viewport, a list sized by its layout, scrolled half way.
    UiImage* viewport = b.Box("Scroll View", p, Color(0.0f, 0.0f, 0.0f, 0.35f));
    Builder::Prefer(viewport->gameObject(), -1, 330);
    viewport->gameObject()->AddComponent<RectMask>();
    auto* scroll = viewport->gameObject()->AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    GameObject* content = b.Node("Content", viewport->gameObject());
    RectTransform* contentRt = Builder::Rt(content);
    // Anchored along the viewport's top edge with the pivot at the top, the content takes the
    // viewport's width and grows downward as items are added.
    contentRt->SetAnchors(Vector2(0, 1), Vector2(1, 1));
    contentRt->SetPivot(Vector2(0.5f, 1));
    contentRt->SetSizeDelta(Vector2(0, 0));
    auto* list = content->AddComponent<VerticalLayoutGroup>();
    list->SetPadding({20, 20, 10, 10});
    list->SetSpacing(10);
    list->SetChildForceExpand(true, false);
    // The fitter sets the content's height from the list. Twelve items of 70 and eleven gaps of 10
    // make 950 before padding, far more than the 330-unit viewport, so there is something to
    // scroll.
    content->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 1; i <= 12; ++i) {
        UiImage* item = b.Box("Item " + std::to_string(i), content, i % 2 == 0 ? Track : Color(0.2f, 0.22f, 0.27f));
        Builder::Prefer(item->gameObject(), -1, 70);
        b.FillText(item->gameObject(), "  Scroll item " + std::to_string(i) + " <sprite=6>", 36, TextAlignment::Left);
    }
    scroll->SetContent(contentRt);

    // A grid of numbered cells.
    GameObject* gridObject = b.Node("Grid", p);
    auto* grid = gridObject->AddComponent<GridLayoutGroup>();
    grid->SetCellSize(Vector2(220, 90));
    grid->SetSpacing(Vector2(20, 20));
    // Room for two rows: 90 + 20 + 90 = 200. That needs four cells across, 4 * 220 + 3 * 20 = 940,
    // which is just what a canvas 1080 units wide leaves after the panel's 60 and the column's 80.
    Builder::Prefer(gridObject, -1, 200);
    for (int i = 0; i < 8; ++i) {
        // Dividing by 8, not 7, keeps the last cell from repeating the first one's hue. The three
        // cosines are about a third of a turn apart: cell 0 gets roughly (1.0, 0.26, 0.23), a red.
        const float hue = static_cast<float>(i) / 8.0f;
        UiImage* cell = b.Box("Cell " + std::to_string(i), gridObject,
                              Color(0.5f + 0.5f * std::cos(6.28f * hue), 0.5f + 0.5f * std::cos(6.28f * (hue - 0.33f)),
                                    0.5f + 0.5f * std::cos(6.28f * (hue - 0.66f)), 1.0f));
        b.FillText(cell->gameObject(), "<b>" + std::to_string(i + 1) + "</b>", 44, TextAlignment::Center)
            ->SetColor(Color(0.05f, 0.05f, 0.08f));
    }

    // Lay out once so the scroll view knows its content, then scroll to the middle.
    Canvas::ForceUpdateCanvases();
    scroll->SetVerticalNormalizedPosition(0.5f);
}

} // namespace

void UiGallery::Build(World& world)
{
    TestScene::Build(world);
    // The widgets answer pointers only through the event system the input feeds.
    EventSystem::Of(world);
    BuildCanvas();
}

bool UiGallery::RenderToPng(const std::string& path, int width, int height)
{
    // Build is passed as the callback that fills the scene, so the picture and the window show the
    // same gallery.
    return OffscreenCapture::RenderToPng(path, width, height, "the UI gallery", Build);
}

} // namespace Engine
