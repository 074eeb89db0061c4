/*
 * Builds the canvas of the detailing hints: a label with an icon, a caption, an animated hand and
 * a second, still hand. The helpers make the pieces and return pointers to the parts that change
 * later. The label component and the controller get those pointers through SetParts, once the
 * objects they refer to exist. Texts and the icon start empty, to be filled in at run time.
 */
#include "content/tutorial/DetailingTutorialTemplate.h"

#include "content/tutorial/DetailingTutorialArt.h"
#include "engine/animation/Animation.h"
#include "engine/core/Quaternion.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiBuild.h"
#include "tutorial/DetailingTutorialController.h"
#include "tutorial/DetailingTutorialHandAnimation.h"
#include "tutorial/DetailingTutorialLabel.h"

#include <utility>
#include <vector>

namespace Content {

namespace {

using namespace Engine::UiBuild;
using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;

constexpr int SortingOrder = 100;
// Scales both the picture's size and the fingertip offset, so the tip stays on its point whatever
// the value.
constexpr float HandScale = 0.72f;
constexpr float LabelHeight = 150.0f;
constexpr float StripHeight = 96.0f;
// Half of StripHeight, which keeps the 64 by 128 half disc in proportion; change one with the
// other.
constexpr float EndWidth = 48.0f;
const Color Strip(0.08f, 0.1f, 0.16f, 0.82f);

// Takes no touches, and accepts a null sprite for a picture that is chosen later.
Engine::UiImage* Picture(const std::string& name, Engine::Transform* parent, std::shared_ptr<Engine::Sprite> sprite, Color color)
{
    auto* image = Node(name, parent)->AddComponent<Engine::UiImage>();
    image->SetSprite(std::move(sprite));
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

// The image offset that puts the fingertip on its parent's origin.
Vector3 FingertipOffset()
{
    const Vector2 centre(DetailingTutorialArt::HandWidth / 2.0f, DetailingTutorialArt::HandHeight / 2.0f);
    // The picture is centred on its position, so it is shifted by centre minus fingertip: (100,
    // 130) - (78, 252) = (22, -122), times 0.72 gives (15.84, -87.84).
    const Vector2 offset = (centre - DetailingTutorialArt::FingertipPixel) * HandScale;
    return Vector3(offset.x, offset.y, 0.0f);
}

// The finger presses (tip on the point) and lifts (drawn back down and to the right, tilted).
Engine::TransformKey Pressed(float time) { return {time, FingertipOffset(), Engine::Quaternion::identity()}; }
Engine::TransformKey Lifted(float time)
{
    // Keys hold whole local positions, not steps from the resting one, so the fingertip offset has
    // to be part of each key.
    return {time, FingertipOffset() + Vector3(26.0f, -30.0f, 0.0f), Engine::Quaternion::Euler(0.0f, 0.0f, -10.0f)};
}

// TapSpray taps twice, at 0.12 and 0.42, then rests until 1.2. The hold clips repeat the Pressed
// key to keep the finger still, for 1.1 in TapAndHold and 2.2 in the long one. All three begin and
// end lifted, so a repeat does not jump.
std::vector<Engine::AnimationClip> HandClips()
{
    return {
        Engine::AnimationClip("TapSpray", {Lifted(0.0f), Pressed(0.12f), Lifted(0.3f), Pressed(0.42f), Lifted(0.6f), Lifted(1.2f)}),
        Engine::AnimationClip("TapAndHold", {Lifted(0.0f), Pressed(0.2f), Pressed(1.3f), Lifted(1.5f), Lifted(2.0f)}),
        Engine::AnimationClip("TapAndHoldLong", {Lifted(0.0f), Pressed(0.2f), Pressed(2.4f), Lifted(2.6f), Lifted(3.0f)}),
    };
}

// Root marks the point being shown and Image hangs from it, so the hand can be placed through one
// and animated through the other. Neither pointer owns its object.
struct HandParts {
    Engine::RectTransform* Root;
    Engine::UiImage* Image;
};

HandParts BuildHand(const std::string& name, Engine::Transform* parent)
{
    Engine::GameObject* root = Placed(name, parent, {0.5f, 0.5f}, {1.0f, 1.0f});
    Engine::UiImage* image = Picture(name + "Image", root->transform(), DetailingTutorialArt::Hand(), Color::white());
    Place(image->gameObject(), {0.5f, 0.5f},
          {DetailingTutorialArt::HandWidth * HandScale, DetailingTutorialArt::HandHeight * HandScale});
    // Follows Place, which lays the image out around the centre; in the other order the offset
    // could be lost.
    image->transform()->SetLocalPosition(FingertipOffset());
    return {Rect(root), image};
}

// Lays the label out from left to right: the round badge with its icon, the strip with the text,
// and the rounded end. The badge and strip are anchored to the root's left edge and the end to its
// right edge, so widening the root moves only the end.
Tutorial::DetailingTutorialLabel* BuildLabel(Engine::Transform* parent)
{
    Engine::GameObject* root = Placed("DetailingTutorialLabel", parent, {0.5f, 0.5f}, {LabelHeight + EndWidth, LabelHeight});
    auto* label = root->AddComponent<Tutorial::DetailingTutorialLabel>();

    Engine::UiImage* strip = Box("LabelBackground", root->transform(), Strip);
    strip->SetRaycastTarget(false);
    Engine::RectTransform* stripRect = strip->rectTransform();
    stripRect->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    stripRect->SetPivot({0.0f, 0.5f});
    // The strip starts with no width, matching the root's 150 + 48 = 198. For a strip of width w
    // the root must be 198 + w wide, or the end leaves a gap or overlaps.
    stripRect->SetSizeDelta({0.0f, StripHeight});
    stripRect->SetAnchoredPosition({LabelHeight, 0.0f});
    Engine::Label* text = Text("Text", strip->transform(), "", 48.0f);
    text->SetColor(Color::white());
    Rect(text->gameObject())->Stretch();

    Engine::UiImage* end = Picture("LabelEndBackground", root->transform(), DetailingTutorialArt::RoundEnd(), Strip);
    Engine::RectTransform* endRect = end->rectTransform();
    endRect->SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
    endRect->SetPivot({1.0f, 0.5f});
    endRect->SetSizeDelta({EndWidth, StripHeight});

    Engine::UiImage* badge = Picture("IconBackground", root->transform(), DetailingTutorialArt::Disc(), Color(1.0f, 1.0f, 1.0f, 0.95f));
    Engine::RectTransform* badgeRect = badge->rectTransform();
    badgeRect->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    badgeRect->SetPivot({0.0f, 0.5f});
    badgeRect->SetSizeDelta({LabelHeight, LabelHeight});
    Engine::UiImage* icon = Picture("Icon", badge->transform(), nullptr, Color::white());
    // A rect made under a parent whose pivot is off centre starts offset: place it outright.
    Place(icon->gameObject(), {0.5f, 0.5f}, {LabelHeight, LabelHeight});
    icon->SetPreserveAspect(true);

    // The parts are passed by position, and the last three are all rects, so a swap among them
    // would still compile.
    label->SetParts({Rect(root), icon, text, badgeRect, stripRect, endRect});
    return label;
}

} // namespace

Engine::Template DetailingTutorialTemplate()
{
    return Engine::Template(
        [](Engine::Transform* parent) {
            Engine::GameObject* root = CanvasRoot("DetailingTutorial", parent, SortingOrder, false);
            // The player taps through the hints.
            auto* group = root->AddComponent<Engine::CanvasGroup>();
            // Set on the root's group, so it covers the whole canvas and not just the pictures
            // that already ignore touches.
            group->SetBlocksRaycasts(false);
            group->SetInteractable(false);

            Tutorial::DetailingTutorialLabel* label = BuildLabel(root->transform());

            Engine::Label* caption = Text("TutorialText", root->transform(), "", 52.0f);
            caption->SetColor(Color(1.0f, 0.93f, 0.45f, 1.0f));
            Place(caption->gameObject(), {0.5f, 0.5f}, {700.0f, 80.0f});

            HandParts hand = BuildHand("Hand", root->transform());
            // The animation sits on the image, not on the hand's root: its position keys are
            // relative to the root, so playing a clip does not disturb where the hand has been
            // placed.
            auto* clips = hand.Image->gameObject()->AddComponent<Engine::Animation>();
            for (Engine::AnimationClip& clip : HandClips())
                clips->AddClip(std::move(clip));
            auto* handAnimation = hand.Image->gameObject()->AddComponent<Tutorial::DetailingTutorialHandAnimation>();
            handAnimation->SetAnimation(clips);

            // Gets no animation, so it keeps the pressed pose BuildHand leaves it in, with the
            // fingertip on its root.
            HandParts handUp = BuildHand("HandUp", root->transform());

            // Added last, when every part it is given has been built.
            auto* controller = root->AddComponent<Tutorial::DetailingTutorialController>();
            controller->SetParts({hand.Root, hand.Image, handAnimation, handUp.Root, handUp.Image, caption, label, Rect(root)});
            return root;
        },
        true, "DetailingTutorial");
}

} // namespace Content
