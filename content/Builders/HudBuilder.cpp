/*
 * Builds the battle HUD's object tree under a canvas and enters the parts that change or take
 * clicks in reference collectors. The HUD has one collector, filled by the top bar, the bottom and
 * `Build` itself, and each summon card has its own. The `GameUI` and `FollowerCard` components are
 * added after their collectors are filled, and that order should be kept. The texts set here are
 * starting values.
 */
#include "content/Builders/HudBuilder.h"

#include <string>

#include "content/Builders/FollowerCardFace.h"
#include "content/Builders/UiColors.h"
#include "content/Builders/UiFactory.h"
#include "engine/core/GameObject.h"
#include "game/Components/FollowerCard.h"
#include "game/Components/Manager/GameManager.h"
#include "game/Components/UI/Main/GameUI.h"
#include "game/ReferenceCollector/ReferenceCollector.h"

namespace Content {
namespace {

// The HUD is laid out on the 1080 x 1920 reference screen; the canvas gives it more room along the
// longer side of other screen shapes.
constexpr int kCards = 5;
// The same values as `FollowerCardFace::kSize`; the face's offsets are laid out for this size, so
// change the two together.
constexpr glm::vec2 kCardSize{196.0f, 270.0f};
/// The card row spans the 1080-unit reference width but for a margin of 20 at each side.
constexpr float kCardRowWidth = 1040.0f;
// A card's width plus a gap of 12. Five cards take 4 * 208 + 196 = 1028 units, which fits the
// row's 1040.
constexpr float kCardStep = 208.0f;

// Fully transparent, for images that serve as a hit area and draw nothing.
const Engine::Color kClear{1.0f, 1.0f, 1.0f, 0.0f};

/// A locked button keeps its face opaque, only greyed: the cooldown shade shows the lock.
void GreyWhenLocked(Engine::Button* button) {
    // The alpha of 1 matters: a see-through disabled colour would let the card backs show through
    // the face.
    button->disabledColor = Engine::Color{0.72f, 0.72f, 0.72f, 1.0f};
}

/// A shade drained by its fill amount, empty until a cooldown starts.
Engine::Image* CooldownShade(Engine::Transform* parent, const std::string& name, const std::string& sprite) {
    Engine::Image* shade = UiFactory::Decoration(parent, name, sprite, Place::Fill());
    shade->type = Engine::ImageType::Filled;
    shade->fillMethod = Engine::FillMethod::Radial360;
    shade->fillOrigin = 2;
    // An amount of 0 draws nothing, so the button looks ready until the cooldown raises it.
    shade->SetFillAmount(0.0f);
    return shade;
}

/// One summon card: the two extra cards peeking behind the face, the cost, icon, stats, summons
/// left and the cooldown shade. The card's own object is the button (an invisible hit area).
void BuildCard(Engine::Transform* layout, int index) {
    // Centres the row on the layout: indices 0 to 4 give -416, -208, 0, 208 and 416. The outer
    // cards end at 416 + 98 = 514, inside the row's half width of 520.
    const float x = (static_cast<float>(index) - (kCards - 1) / 2.0f) * kCardStep;
    Engine::Image* hit = UiFactory::Picture(layout, "Card" + std::to_string(index + 1), "",
                                            {{0.5f, 0.5f}, {x, 0.0f}, kCardSize}, kClear);
    Engine::GameObject* card = hit->gameObject();
    Engine::Transform* t = card->transform();
    auto* rc = card->AddComponent<Orvane::Tool::ReferenceCollector>();
    auto* button = card->AddComponent<Engine::Button>();

    // The backs come before the face so that they lie behind it, the farther one first: `Card2`
    // sticks out by 14 units, `Card1` by 7.
    Engine::Image* card2 =
        UiFactory::Decoration(t, "Card2", "HudCardBack", {{0.5f, 0.5f}, {14.0f, 14.0f}, kCardSize});
    Engine::Image* card1 =
        UiFactory::Decoration(t, "Card1", "HudCardBack", {{0.5f, 0.5f}, {7.0f, 7.0f}, kCardSize},
                              Engine::Color{0.85f, 0.85f, 0.85f, 1.0f});
    const FollowerCardFace::Parts face = FollowerCardFace::Build(t);
    // The card's own image is transparent, so a tint on it would not show; the button tints the
    // face instead.
    button->targetGraphic = face.face;
    GreyWhenLocked(button);
    Engine::Text* haveNum = UiFactory::Number(t, "HaveNum", "x3", 40,
                                              {{1.0f, 1.0f}, {-12.0f, -10.0f}, {110.0f, 50.0f}, {1.0f, 1.0f}},
                                              UiColors::Gold, Engine::TextAnchor::MiddleRight);
    // Added after the face and the count, so the shade covers them both.
    Engine::Image* mask = CooldownShade(t, "Mask", "HudCardMask");

    rc->Add(Components::FollowerCard::Key::Need, face.need->gameObject());
    rc->Add(Components::FollowerCard::Key::Icon, face.icon->gameObject());
    rc->Add(Components::FollowerCard::Key::Attack, face.attack->gameObject());
    rc->Add(Components::FollowerCard::Key::Hp, face.hp->gameObject());
    rc->Add(Components::FollowerCard::Key::HaveNum, haveNum->gameObject());
    rc->Add(Components::FollowerCard::Key::Card1, card1->gameObject());
    rc->Add(Components::FollowerCard::Key::Card2, card2->gameObject());
    rc->Add(Components::FollowerCard::Key::Mask, mask->gameObject());
    // Added last, when the collector already holds every part, so the component can find them as
    // soon as it starts.
    card->AddComponent<Components::FollowerCard>();
}

/// The top bar: pause, mileage, the waves banner, the power row and the ad button.
void BuildTopBar(Engine::Transform* hud, Orvane::Tool::ReferenceCollector* rc) {
    Engine::Transform* bar =
        UiFactory::Decoration(hud, "TopBar", "HudBarTop", Place::Band(1.0f, 0.0f, 170.0f, 1.0f))->transform();
    const glm::vec2 left{0.0f, 0.5f}, right{1.0f, 0.5f};
    // Centred 88 from the left edge and 104 wide, it ends at 140, which leaves 15 units before the
    // mileage plate at 155.
    Engine::Button* pause =
        UiFactory::MakeButton(bar, "PauseBtn", "PauseButton", "", {left, {88.0f, 8.0f}, {104.0f, 104.0f}});
    Engine::Transform* plate = UiFactory::Decoration(bar, "MileagePlate", "HudPlate",
                                                     {left, {155.0f, 8.0f}, {250.0f, 84.0f}, {0.0f, 0.5f}})
                                   ->transform();
    Engine::Text* mileage = UiFactory::Number(plate, "Mileage", "0.00km", 42, Place::Fill(), UiColors::Paper);
    Engine::Transform* banner =
        UiFactory::Decoration(bar, "WaveBanner", "WaveBanner", {{0.5f, 0.5f}, {0.0f, 8.0f}, {280.0f, 90.0f}})
            ->transform();
    Engine::Text* waves =
        UiFactory::Number(banner, "FightCount", "还剩2波", 44, Place::Fill(), UiColors::Paper);

    // Hangs by its right edge at -150, 10 units short of the ad button, which spans -140 to -36.
    // Widening it makes it grow towards the wave banner.
    Engine::GameObject* power =
        UiFactory::Node(bar, "PowerLayout", {right, {-150.0f, 8.0f}, {230.0f, 50.0f}, {1.0f, 0.5f}});
    // Pips are 40 wide at a step of 47. The first starts at 0 and the fifth, centred at 208, ends
    // at 228, just inside the layout's 230; a sixth would not fit.
    for (int i = 0; i < 5; ++i)
        UiFactory::Decoration(power->transform(), "Pip" + std::to_string(i + 1), "PowerPip",
                              {{0.0f, 0.5f}, {20.0f + 47.0f * static_cast<float>(i), 0.0f}, {40.0f, 48.0f}});
    Engine::Button* ad =
        UiFactory::MakeButton(bar, "AdBtn", "AdButton", "", {right, {-88.0f, 8.0f}, {104.0f, 104.0f}});

    // `GameUI` finds these objects by key, so a part that is rebuilt or renamed here must still be
    // entered under the same key.
    rc->Add(Components::UI::Main::GameUI::Key::AdBtn, ad->gameObject());
    rc->Add(Components::UI::Main::GameUI::Key::Mileage, mileage->gameObject());
    rc->Add(Components::UI::Main::GameUI::Key::PowerLayout, power);
    rc->Add(Components::UI::Main::GameUI::Key::PauseBtn, pause->gameObject());
    rc->Add(Components::UI::Main::GameUI::Key::FightCount, waves->gameObject());
}

/// The bottom: the card bar, the energy counter, the speed button and the steering wheel that is
/// also the skill button, with its cost.
void BuildBottom(Engine::Transform* hud, Orvane::Tool::ReferenceCollector* rc) {
    const glm::vec2 bottomLeft{0.0f, 0.0f}, bottomRight{1.0f, 0.0f};
    UiFactory::Decoration(hud, "BottomBar", "HudBarBottom", Place::Band(0.0f, 0.0f, 330.0f, 0.0f));
    // The row is centred 168 above the bottom edge and 270 high, so the cards span 33 to 303,
    // inside the bottom bar's 330.
    Engine::GameObject* cards =
        UiFactory::Node(hud, "CardLayout", {{0.5f, 0.0f}, {0.0f, 168.0f}, {kCardRowWidth, kCardSize.y}});
    for (int i = 0; i < kCards; ++i) BuildCard(cards->transform(), i);

    Engine::Transform* energy =
        UiFactory::Decoration(hud, "EnergyPlate", "HudPlate",
                              {bottomLeft, {60.0f, 360.0f}, {240.0f, 92.0f}, {0.0f, 0.0f}})
            ->transform();
    // A node of its own, so that the flame's place can be looked up under its key. At 120 high it
    // stands out above and below the plate, which is 92 high.
    Engine::GameObject* energyPos =
        UiFactory::Node(energy, "EnergyPos", {{0.0f, 0.5f}, {8.0f, 6.0f}, {120.0f, 120.0f}});
    UiFactory::Decoration(energyPos->transform(), "Fire", "GhostFire", Place::Fill());
    // Grows to the right from 80, clear of the flame, which ends at 68, so a second digit doesn't
    // shift the first.
    Engine::Text* energyNum = UiFactory::Number(energy, "EnergyNum", "4", 68,
                                                {{0.0f, 0.5f}, {80.0f, 0.0f}, {150.0f, 92.0f}, {0.0f, 0.5f}},
                                                UiColors::Spirit, Engine::TextAnchor::MiddleLeft);

    // Spans -515 to -285 from the right edge, 25 units short of the wheel, which starts at -260.
    Engine::Button* speed = UiFactory::MakeButton(hud, "SpeedBtn", "SpeedButton", "倍速x1",
                                                  {bottomRight, {-400.0f, 420.0f}, {230.0f, 96.0f}}, 42);

    Engine::Button* skill = UiFactory::MakeButton(hud, "SkillBtn", "SteeringWheel", "",
                                                  {bottomRight, {-150.0f, 490.0f}, {220.0f, 220.0f}});
    GreyWhenLocked(skill);
    // A child of the wheel, so it takes the wheel's size and moves with it.
    Engine::Image* skillMask = CooldownShade(skill->transform(), "SkillMask", "WheelShade");
    // Hung on the HUD and not on the wheel, so the cooldown shade, which fills the wheel, isn't
    // its sibling. The plate's top at 401 overlaps the wheel's bottom at 380, and being added
    // later puts it in front.
    Engine::Transform* costPlate = UiFactory::Decoration(hud, "SkillCostPlate", "HudPlate",
                                                         {bottomRight, {-150.0f, 372.0f}, {130.0f, 58.0f}})
                                       ->transform();
    UiFactory::Decoration(costPlate, "Fire", "GhostFire", {{0.0f, 0.5f}, {22.0f, 4.0f}, {56.0f, 56.0f}});
    Engine::Text* skillCost = UiFactory::Number(
        costPlate, "SkillCost", "3", 40, {{0.0f, 0.5f}, {84.0f, 0.0f}, {60.0f, 58.0f}}, UiColors::Spirit);

    rc->Add(Components::UI::Main::GameUI::Key::EnergyNum, energyNum->gameObject());
    rc->Add(Components::UI::Main::GameUI::Key::SkillBtn, skill->gameObject());
    rc->Add(Components::UI::Main::GameUI::Key::SkillMask, skillMask->gameObject());
    rc->Add(Components::UI::Main::GameUI::Key::CardLayout, cards);
    rc->Add(Components::UI::Main::GameUI::Key::EnergyPos, energyPos);
    rc->Add(Components::UI::Main::GameUI::Key::SpeedBtn, speed->gameObject());
    rc->Add(Components::UI::Main::GameUI::Key::SkillCost, skillCost->gameObject());
}

}  // namespace

Engine::GameObject* HudBuilder::Build(Engine::Transform* canvas) {
    // The object's name is the key that `GameManager` declares for it, so the two stay the same.
    Engine::GameObject* hud =
        Engine::GameObject::Create(Components::Manager::GameManager::Key::GameUI, canvas);
    // The HUD must fill the canvas first: the bars and corner buttons are anchored to its edges
    // and follow them on other screen shapes.
    UiFactory::Stretch(hud);
    auto* rc = hud->AddComponent<Orvane::Tool::ReferenceCollector>();

    BuildTopBar(hud->transform(), rc);
    BuildBottom(hud->transform(), rc);
    Engine::Image* icon = UiFactory::Decoration(hud->transform(), "PickUpIcon", "GhostFire",
                                                {{0.5f, 0.5f}, {0.0f, 0.0f}, {84.0f, 84.0f}});
    // Starts hidden but is still entered in the collector, so `GameUI` can reach it while it is
    // inactive.
    icon->gameObject()->SetActive(false);
    rc->Add(Components::UI::Main::GameUI::Key::PickUpIcon, icon->gameObject());

    // Comes after both builders and the icon, since each of them adds entries to the collector it
    // relies on.
    hud->AddComponent<Components::UI::Main::GameUI>();
    return hud;
}

}  // namespace Content
