/*
 * Builds the two level-chest screens as templates: a single chest, and a chest that gives way to a
 * row of them. Small helpers create the shared pieces (reward groups, rosette, double button,
 * backdrop), and each screen gathers them in a Parts struct that its component receives once the
 * tree is complete. Closed chest, open chest and rewards are all created up front and overlap, so
 * the components work by showing and hiding groups and not by building anything new.
 */
#include "content/ui/LevelChestTemplates.h"

#include "content/ui/ChestArt.h"
#include "content/ui/HubArt.h"
#include "content/ui/HubWidgets.h"
#include "content/ui/UiArt.h"
#include "core/ravkit/misc/Rotator2d.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiBuild.h"
#include "ui/hub/rewards/ClaimRewardSingle.h"
#include "ui/hub/rewards/ClaimRewardsChest.h"
#include "ui/hub/rewards/ClaimRewardsChoice.h"

#include <string>

namespace Content {

using namespace Engine::UiBuild;
using namespace HubArt::Palette;
using namespace HubWidgets::Anchors;
using Engine::Color;
using Engine::Vector2;
using HubWidgets::Line;
using Rotator = Ravkit::Modules::Misc::Rotator2d;

namespace {

// Wraps the content in a CanvasGroup so that a whole subtree can be faded through one alpha.
Engine::CanvasGroup* Group(const std::string& name, Engine::Transform* parent, Vector2 size, Vector2 offset = {})
{
    Engine::GameObject* node = Placed(name, parent, Center, size, offset);
    return node->AddComponent<Engine::CanvasGroup>();
}

// An icon with an amount under it, in a group of its own.
Engine::CanvasGroup* Amount(const std::string& name, Engine::Transform* parent, std::shared_ptr<Engine::Sprite> icon, float scale,
                            Engine::Label*& text, Vector2 offset)
{
    // All measures follow the scale, the offsets inside the group included, so the proportions
    // hold. At 0.8 the group is 240 by 208, the icon 120 square and the text 57.6. The outer
    // offset is used as given.
    Engine::CanvasGroup* group = Group(name, parent, Vector2(300.0f, 260.0f) * scale, offset);
    HubWidgets::Icon("Icon", group->transform(), std::move(icon), Top, Vector2(150.0f, 150.0f) * scale, {0.0f, -80.0f * scale});
    // Returned through the reference so that the caller can write the number later.
    text = Line("Amount", group->transform(), "", 72.0f * scale, Bottom, Vector2(300.0f, 90.0f) * scale, {0.0f, 50.0f * scale},
                Engine::TextAlignment::Center, Accent);
    return group;
}

Engine::CanvasGroup* Picture(const std::string& name, Engine::Transform* parent, std::shared_ptr<Engine::Sprite> picture, float scale,
                             Vector2 offset)
{
    Engine::CanvasGroup* group = Group(name, parent, Vector2(260.0f, 220.0f) * scale, offset);
    HubWidgets::Icon("Picture", group->transform(), std::move(picture), Center, Vector2(240.0f, 200.0f) * scale);
    return group;
}

// Builds one group per kind of reward, all at the same offset, because a chest shows its reward in
// a single place. The amounts' labels land in the same struct as their groups.
UI::ChestRewardGroups RewardGroups(Engine::Transform* parent, float scale, Vector2 offset)
{
    UI::ChestRewardGroups groups;
    groups.Gold = Amount("Gold", parent, UiArt::GoldCoin(), scale, groups.GoldText, offset);
    groups.Premium = Amount("Premium", parent, UiArt::PremiumGem(), scale, groups.PremiumText, offset);
    groups.Car = Picture("Car", parent, HubArt::DealerIcon(), scale, offset);
    groups.Icon = Picture("Icon", parent, UiArt::ExpStar(), scale, offset);
    groups.CarPart = Picture("CarPart", parent, UiArt::Pack(1), scale, offset);
    // Sits at the parent's bottom edge at a fixed size; neither scale nor offset applies to it.
    groups.DebugText = Line("Debug", parent, "", 24.0f, Bottom, {400.0f, 40.0f}, {0.0f, 16.0f}, Engine::TextAlignment::Center, TextDim);
    // Has to come after the groups are created. Without it they would all be drawn on top of one
    // another.
    groups.HideAll();
    return groups;
}

Rotator* Rosette(Engine::Transform* parent, float size, Vector2 offset)
{
    Engine::UiImage* rays = HubWidgets::Icon("Rosette", parent, ChestArt::Rosette(), Center, {size, size}, offset);
    // The rotator sits on the image's own object, so only the rays turn and not the chest, which
    // is a separate object.
    return rays->gameObject()->AddComponent<Rotator>();
}

// Size and text follow the scale but the offset does not: at 0.7 the button is 294 by 84 with text
// of 30.8, placed exactly where the caller says.
Engine::Button* DoubleButton(Engine::Transform* parent, float scale, Vector2 offset)
{
    Engine::Button* button = HubWidgets::Button("DoubleButton", parent, "chest_double", Video, Bottom, Vector2(420.0f, 120.0f) * scale, offset,
                                                44.0f * scale);
    // Starts inactive, so it stays out of sight until the component holding it activates it.
    button->gameObject()->SetActive(false);
    return button;
}

// One chest of the row: its reward shows where the chest stood.
UI::ClaimRewardsChest* RowChest(Engine::Transform* row, int index, int count)
{
    const float spacing = 330.0f;
    // Centres the row on its parent. Three chests stand at -330, 0 and 330, two at -165 and 165,
    // and a single one at 0. Each chest is 320 wide, so neighbours are 10 apart; three span 980 of
    // the 1080 wide group, while four would span 1310 and stick out.
    const float x = (static_cast<float>(index) - static_cast<float>(count - 1) * 0.5f) * spacing;
    Engine::GameObject* root = Placed("Chest" + std::to_string(index), row, Center, {320.0f, 560.0f}, {x, 0.0f});
    Engine::Transform* c = root->transform();
    UI::ClaimRewardsChest::Parts parts;
    parts.Rosette = Rosette(c, 360.0f, {0.0f, 60.0f});
    // The last chest, at the right end, is the golden one; in a row of one that is the only chest.
    const bool golden = index == count - 1;
    parts.OpenChestGroup = Group("OpenChest", c, {320.0f, 560.0f});
    parts.OpenChest = HubWidgets::Icon("OpenChestImage", parts.OpenChestGroup->transform(), ChestArt::Chest(true, golden), Center, {230.0f, 200.0f},
                                       {0.0f, -60.0f});
    // The rewards hang under the open chest's group, so they appear and fade together with it.
    parts.Groups = RewardGroups(parts.OpenChestGroup->transform(), 0.8f, {0.0f, 150.0f});
    parts.ClosedChest = HubWidgets::Icon("ClosedChest", c, ChestArt::Chest(false, golden), Center, {260.0f, 228.0f}, {0.0f, 60.0f});
    // Icon turned the pointer off, and this image is the button's target graphic, so without this
    // line the chest could not be tapped.
    parts.ClosedChest->SetRaycastTarget(true);
    parts.ChestButton = parts.ClosedChest->gameObject()->AddComponent<Engine::Button>();
    parts.ChestButton->SetTargetGraphic(parts.ClosedChest);
    parts.OpenHint = Group("OpenHint", c, {320.0f, 70.0f}, {0.0f, -100.0f});
    Line("Text", parts.OpenHint->transform(), "chest_tap", 38.0f, Center, {300.0f, 64.0f});
    parts.DoubleButton = DoubleButton(c, 0.7f, {0.0f, 20.0f});
    auto* chest = root->AddComponent<UI::ClaimRewardsChest>();
    chest->SetParts(parts);
    return chest;
}

// The common base of both screens: a full-size root with the dim and the title. It returns the
// bare root, to which the caller adds its own component.
Engine::GameObject* Backdrop(const std::string& name, Engine::Transform* parent)
{
    Engine::GameObject* root = Node(name, parent, false);
    Rect(root)->Stretch();
    HubWidgets::Dim(root->transform(), 0.85f);
    Line("Title", root->transform(), "chest_title", 76.0f, Top, {900.0f, 120.0f}, {0.0f, -300.0f}, Engine::TextAlignment::Center, Accent);
    return root;
}

} // namespace

Engine::Template ClaimRewardSingleTemplate()
{
    return Engine::Template(
        [](Engine::Transform* parent) {
            Engine::GameObject* root = Backdrop("ClaimRewardSingle", parent);
            UI::ClaimRewardSingle::Parts parts;
            parts.ClaimGroup = Group("Claim", root->transform(), {1080.0f, 1400.0f});
            Engine::Transform* c = parts.ClaimGroup->transform();
            parts.Rosette = Rosette(c, 760.0f, {0.0f, 80.0f});
            // Both chest states are built, and neither is hidden here; the component gets the open
            // group and the closed image as separate parts to switch between.
            parts.OpenChestGroup = Group("OpenChest", c, {1080.0f, 1400.0f});
            HubWidgets::Icon("OpenChestImage", parts.OpenChestGroup->transform(), ChestArt::Chest(true, true), Center, {420.0f, 368.0f}, {0.0f, -40.0f});
            parts.Groups = RewardGroups(parts.OpenChestGroup->transform(), 1.3f, {0.0f, 300.0f});
            parts.ClosedChest = HubWidgets::Icon("ClosedChest", c, ChestArt::Chest(false, true), Center, {480.0f, 420.0f}, {0.0f, 80.0f});
            Line("TapHint", c, "chest_tap_to_open", 48.0f, Center, {800.0f, 80.0f}, {0.0f, -240.0f});
            parts.DoublePrizeButton = DoubleButton(c, 1.0f, {0.0f, 330.0f});
            parts.ContinueButton = HubWidgets::Button("ContinueButton", c, "button_continue", Go, Bottom, {520.0f, 140.0f}, {0.0f, 160.0f});
            root->AddComponent<UI::ClaimRewardSingle>()->SetParts(parts);
            return root;
        },
        false, "ClaimRewardSingle");
}

Engine::Template ClaimRewardsChoiceTemplate(int chests)
{
    // The count is captured by value because the template may run its builder long after this
    // function has returned.
    return Engine::Template(
        [chests](Engine::Transform* parent) {
            Engine::GameObject* root = Backdrop("ClaimRewardsChoice", parent);
            UI::ClaimRewardsChoice::Parts parts;
            parts.SingleChestGroup = Group("SingleChest", root->transform(), {1080.0f, 1000.0f});
            // The rotator is not kept: this rosette is no part of the struct and is reached only
            // through its group.
            Rosette(parts.SingleChestGroup->transform(), 760.0f, {0.0f, 80.0f});
            HubWidgets::Icon("ClosedChest", parts.SingleChestGroup->transform(), ChestArt::Chest(false, true), Center, {480.0f, 420.0f}, {0.0f, 80.0f});
            Line("TapHint", parts.SingleChestGroup->transform(), "chest_tap_to_open", 48.0f, Center, {800.0f, 80.0f}, {0.0f, -240.0f});
            parts.OpenChestsGroup = Group("OpenChests", root->transform(), {1080.0f, 1000.0f});
            // Chests are added from left to right, so the index in Chests matches the position in
            // the row. A count of zero or less leaves the row empty.
            for (int i = 0; i < chests; ++i) parts.Chests.push_back(RowChest(parts.OpenChestsGroup->transform(), i, chests));
            parts.Flash = Box("Flash", root->transform(), Color::white());
            parts.Flash->rectTransform()->Stretch();
            // The flash covers the whole screen, so it must let taps through to the chests below,
            // and it starts fully transparent.
            parts.Flash->SetRaycastTarget(false);
            parts.Flash->SetAlpha(0.0f);
            parts.ContinueButton = HubWidgets::Button("ContinueButton", root->transform(), "button_continue", Go, Bottom, {520.0f, 140.0f}, {0.0f, 260.0f});
            root->AddComponent<UI::ClaimRewardsChoice>()->SetParts(parts);
            return root;
        },
        false, "ClaimRewardsChoice");
}

} // namespace Content
