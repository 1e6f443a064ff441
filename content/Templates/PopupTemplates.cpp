/*
 * Builds the two chance-game popups, the lantern slot machine and the card-flipping game. In both,
 * PopupFrame::Build sets up the frame and returns the panel that the contents hang on, and the
 * game component is added to the popup's root at the end. The slot machine hands its parts over
 * through a ReferenceCollector, while the card game relies on its object tree alone. Their moving
 * parts are UI skeletons running on unscaled time.
 */
#include "content/Templates/PopupTemplates.h"

#include <memory>
#include <string>

#include "content/Art/SpriteLibrary.h"
#include "content/Builders/PopupFrame.h"
#include "content/Builders/SkeletonFiles.h"
#include "content/Builders/UiColors.h"
#include "content/Builders/UiFactory.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/files/FileSource.h"
#include "game/Components/UI/SlotMachines.h"
#include "game/Components/UI/SpiritGacha.h"
#include "game/ReferenceCollector/ReferenceCollector.h"

namespace Content {
namespace {

const Engine::Color kEmber{1.0f, 0.78f, 0.4f, 1.0f};

/// A UI skeleton that keeps playing while the game is paused.
Engine::SkeletonGraphic* AddSkeleton(Engine::GameObject* object, const std::string& file,
                                     std::string skin = "", std::string animation = "") {
    auto* graphic = object->AddComponent<Engine::SkeletonGraphic>();
    graphic->skeletonData = SkeletonFiles::Get(file);
    graphic->unscaledTime = true;
    graphic->initialSkin = std::move(skin);
    graphic->initialAnimation = std::move(animation);
    return graphic;
}

/// A button on a skeleton that keeps the skeleton's colours once it is locked.
void AddTapTarget(Engine::GameObject* object) {
    auto* button = object->AddComponent<Engine::Button>();
    // White is the neutral tint, so disabling the button does not grey out the drawing.
    button->disabledColor = Engine::Color::white();
}

}  // namespace

Engine::GameObject* PopupTemplates::BuildSlotMachines() {
    Engine::GameObject* popup = Engine::GameObject::CreateTemplate("SlotMachines");
    Engine::Transform* panel = PopupFrame::Build(popup, "转运灯笼机", {980, 1360});
    UiFactory::Label(panel, "Hint", "三宝同现，通票翻倍", 42, {{0.5f, 1.0f}, {0, -180}, {800, 70}},
                     UiColors::Paper);

    // The cabinet's skeleton and its button share this node, so the whole machine is one tap
    // target.
    Engine::GameObject* machines = UiFactory::Node(panel, "Machines", {{0.5f, 0.5f}, {0, -90}, {780, 980}});
    AddSkeleton(machines, "SlotMachine", "", "idle");
    AddTapTarget(machines);

    // The reels sit in the cabinet's recess, drawn over it; taps on them reach the machine.
    Engine::GameObject* layout =
        UiFactory::Node(machines->transform(), "PrizeLayout", {{0.5f, 0.5f}, {0, 60}, {560, 260}});
    // Shrinks the row of reels to fit the recess: 650 by 300 units across all three becomes about
    // 559 by 258.
    layout->transform()->SetLocalScale(glm::vec3(0.86f, 0.86f, 1.0f));
    const char* skins[] = {"", "2", "3"};
    for (int i = 0; i < 3; ++i) {
        // Names run from Reel1 to Reel3, while the offset i - 1 places them at -220, 0 and 220 so
        // that the middle one is centred.
        Engine::GameObject* reel =
            UiFactory::Node(layout->transform(), "Reel" + std::to_string(i + 1),
                            {{0.5f, 0.5f}, {static_cast<float>(i - 1) * 220.0f, 0}, {210, 300}});
        AddSkeleton(reel, "SlotReel", skins[i])->raycastTarget = false;
    }
    Engine::Text* tip = UiFactory::Label(machines->transform(), "TipText", "点击拉杆，试试手气", 46,
                                         {{0.5f, 0.5f}, {0, -236}, {500, 110}}, kEmber,
                                         Engine::TextAnchor::MiddleCenter, 3.0f);

    // The reels have no entries of their own and are reached as children of the registered layout.
    auto* rc = popup->AddComponent<Orvane::Tool::ReferenceCollector>();
    rc->Add(Components::UI::SlotMachines::Key::Machines, machines);
    rc->Add(Components::UI::SlotMachines::Key::PrizeLayout, layout);
    rc->Add(Components::UI::SlotMachines::Key::TipText, tip->gameObject());
    popup->AddComponent<Components::UI::SlotMachines>();
    return popup;
}

Engine::GameObject* PopupTemplates::BuildSpiritGacha() {
    Engine::GameObject* popup = Engine::GameObject::CreateTemplate("SpiritGacha");
    Engine::Transform* panel = PopupFrame::Build(popup, "翻牌聚魂", {980, 1640});
    UiFactory::Label(panel, "Hint", "翻出三张同品魂火，即得精魄", 42, {{0.5f, 1.0f}, {0, -196}, {860, 70}},
                     UiColors::Paper);

    Engine::Transform* grid =
        UiFactory::Node(panel, "Cards", {{0.5f, 0.5f}, {0, -70}, {900, 1180}})->transform();
    // Fills a 4 by 4 grid row by row from the top left. For i = 6 the column is 2 and the row, by
    // integer division, is 1, giving x = 111 and y = 150. The 222 and 300 steps leave gaps of 22
    // and 20 between cards, and the four rows fill the grid's 1180 height exactly.
    for (int i = 0; i < 16; ++i) {
        const float x = (static_cast<float>(i % 4) - 1.5f) * 222.0f;
        const float y = (1.5f - static_cast<float>(i / 4)) * 300.0f;
        Engine::GameObject* card =
            UiFactory::Node(grid, "Card" + std::to_string(i + 1), {{0.5f, 0.5f}, {x, y}, {200, 280}});
        AddSkeleton(card, "GachaCard");
        AddTapTarget(card);
    }
    // What the faces are worth to the eye: the three grades from the strongest flame down.
    Engine::Transform* legend =
        UiFactory::Node(panel, "Legend", {{0.5f, 0.0f}, {0, 92}, {900, 100}})->transform();
    const char* grades[][2] = {
        {"FlameFaceS", "上品魂火"}, {"FlameFaceA", "中品魂火"}, {"FlameFaceB", "下品魂火"}};
    // Entries are centred at -260, 0 and 260, each with its flame to the left and its name to the
    // right; their order is that of the grades table.
    for (int i = 0; i < 3; ++i) {
        const float x = static_cast<float>(i - 1) * 260.0f;
        UiFactory::Picture(legend, "Face", grades[i][0], {{0.5f, 0.5f}, {x - 72, 0}, {60, 84}});
        UiFactory::Label(legend, "Grade", grades[i][1], 34, {{0.5f, 0.5f}, {x + 30, 0}, {160, 60}},
                         UiColors::Paper);
    }
    // No collector is filled for this popup, so the names Card1 to Card16 and their order under
    // Cards are what tells the cards apart. Keep both when changing the grid.
    popup->AddComponent<Components::UI::SpiritGacha>();
    return popup;
}

}  // namespace Content
