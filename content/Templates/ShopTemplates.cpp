/*
 * Builds three menu windows on one pattern: create the template, put a framed panel in it, fill
 * the panel, then attach the window's own component. Repeated parts come from helpers, each of
 * which creates a plate, its texts and buttons, and a reference collector that maps the
 * component's keys to those objects. In these helpers the component goes on last, after its
 * references are registered. Object names and collector keys are separate: the component's access
 * goes by key, so a renamed key must change on both sides.
 */
#include "content/Templates/ShopTemplates.h"

#include <string>

#include "content/Behaviours/CloseOnClick.h"
#include "content/Behaviours/SpiritShopOffers.h"
#include "content/Builders/FollowerCardFace.h"
#include "content/Builders/PopupFrame.h"
#include "content/Builders/UiColors.h"
#include "content/Builders/UiFactory.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/Components/UI/CarShop/AttackItem.h"
#include "game/Components/UI/CarShop/CarShop.h"
#include "game/Components/UI/CarShop/HealthItem.h"
#include "game/Components/UI/CarShop/SkillItem.h"
#include "game/Components/UI/CarShop/SpaceItem.h"
#include "game/Components/UI/ChangeFollower/ChangeCard.h"
#include "game/Components/UI/ChangeFollower/ChangeFollower.h"
#include "game/Components/UI/SpiritShop/NewGoodItem.h"
#include "game/Components/UI/SpiritShop/SpiritShop.h"
#include "game/Components/UI/SpiritShop/UpgradeItem.h"
#include "game/ReferenceCollector/ReferenceCollector.h"

namespace Content {
namespace {

using Orvane::Tool::ReferenceCollector;

// Shared by all three windows. The 900-wide rows and views leave 40 free on either side.
constexpr float kPanelWidth = 980.0f;
const Engine::Color kClear{1.0f, 1.0f, 1.0f, 0.0f};
const Engine::Color kInk{0.16f, 0.08f, 0.06f, 1.0f};

/// A window over the whole canvas with its title; returns the panel.
Engine::Transform* Window(Engine::GameObject* window, const char* title, float height) {
    // The contents go under the returned panel, while the collector and the window's component
    // belong on the window object itself.
    return PopupFrame::Build(window, title, {kPanelWidth, height});
}

/// A heading inside a window's panel.
void Heading(Engine::Transform* panel, const char* name, const char* text, float y) {
    // The y is measured from the panel's top edge, so headings further down have more negative
    // values.
    UiFactory::Label(panel, name, text, 44, {{0.5f, 1.0f}, {0.0f, y}, {600.0f, 60.0f}}, UiColors::Gold);
}

/// The red seal in the panel's top-right corner.
Engine::Button* CloseButton(Engine::Transform* panel) {
    // Returned unwired, with no caption: the caller either registers it under a key or gives it a
    // click behaviour.
    return UiFactory::MakeButton(panel, "CloseBtn", "CloseButton", "",
                                 {{1.0f, 1.0f}, {-40.0f, -40.0f}, {120.0f, 120.0f}});
}

// ---- Vehicle shop ----------------------------------------------------------------------------

/// One upgrade row: its icon with the level seal, up to three value lines, the price and the
/// buy button. `lines` is how many of "Attr", "Attr1", "Attr2" the row has.
template <class Row>
void UpgradeRow(Engine::Transform* panel, const char* name, const char* icon, float y, int lines) {
    using Key = Components::UI::CarShop::UpgradeRow::Key;
    // The keys are common to all rows; the template argument decides just which component is
    // attached at the end.
    Engine::Transform* row =
        UiFactory::Decoration(panel, name, "RowPlate", {{0.5f, 1.0f}, {0.0f, y}, {900.0f, 240.0f}})
            ->transform();
    auto* rc = row->gameObject()->AddComponent<ReferenceCollector>();
    UiFactory::Decoration(row, "Icon", icon, {{0.0f, 0.5f}, {125.0f, 12.0f}, {140.0f, 140.0f}});
    Engine::Transform* seal =
        UiFactory::Decoration(row, "LevelSeal", "LevelSeal", {{0.0f, 0.5f}, {180.0f, -62.0f}, {76.0f, 76.0f}})
            ->transform();
    Engine::Text* level = UiFactory::Label(seal, "Level", "1", 40, Place::Fill(), kInk);

    // The loop below indexes this array by line number, so `lines` must not exceed 3.
    const char* lineKeys[] = {Key::Attr, Key::Attr1, Key::Attr2};
    const float lineStep = 62.0f;
    // Centres the lines on the row's middle: three lines sit at 62, 0 and -62, two at 31 and -31,
    // and a single one at 0.
    const float top = lineStep * static_cast<float>(lines - 1) * 0.5f;
    for (int i = 0; i < lines; ++i) {
        Engine::Text* line = UiFactory::Label(
            row, lineKeys[i], "", 38,
            {{0.0f, 0.5f}, {245.0f, top - lineStep * static_cast<float>(i)}, {420.0f, 56.0f}, {0.0f, 0.5f}},
            UiColors::Paper, Engine::TextAnchor::MiddleLeft);
        // The same string names the object and keys the reference. Lines that a row lacks are not
        // registered, so a one-line row has no entry for the second and third keys.
        rc->Add(lineKeys[i], line->gameObject());
    }

    // Price and button share one x measured from the right edge, which keeps them in a column
    // whatever the value lines on the left hold.
    Engine::Text* price = UiFactory::Number(
        row, "Price", "", 46, {{1.0f, 0.5f}, {-140.0f, 52.0f}, {220.0f, 64.0f}}, UiColors::Gold);
    Engine::Button* buy = UiFactory::MakeButton(row, "BuyBtn", "ButtonGold", "即刻下单",
                                                {{1.0f, 0.5f}, {-140.0f, -36.0f}, {230.0f, 90.0f}}, 38);
    rc->Add(Key::BuyBtn, buy->gameObject());
    rc->Add(Key::Price, price->gameObject());
    rc->Add(Key::Level, level->gameObject());
    // Comes after the last registration, so the component is never attached to a half-filled
    // collector.
    row->gameObject()->AddComponent<Row>();
}

// ---- Roster editor ---------------------------------------------------------------------------

/// A roster card: an invisible hit area that is the button, the follower card face and the "+".
Engine::GameObject* RosterCard(Engine::Transform* parent, const std::string& name, glm::vec2 position) {
    using Key = Components::UI::ChangeFollower::ChangeCard::Key;
    // The picture has no sprite and zero alpha, but it is as large as the card face, so it gives
    // the button its full area without being seen.
    Engine::GameObject* card =
        UiFactory::Picture(parent, name, "", {{0.5f, 0.5f}, position, FollowerCardFace::kSize}, kClear)
            ->gameObject();
    card->AddComponent<Engine::CanvasGroup>();
    auto* rc = card->AddComponent<ReferenceCollector>();
    auto* button = card->AddComponent<Engine::Button>();
    const FollowerCardFace::Parts face = FollowerCardFace::Build(card->transform());
    // Points the button's visual feedback at the visible face, since a tint on the fully
    // transparent hit area would not show.
    button->targetGraphic = face.face;
    // Created after the face, so it comes later among the card's children. Both the icon and the
    // plus are present in the template, and each has its own key so that they can be shown
    // separately.
    Engine::Image* add = UiFactory::Decoration(card->transform(), "Add", "PlusMark",
                                               {{0.5f, 0.5f}, {0.0f, 22.0f}, {110.0f, 110.0f}});
    rc->Add(Key::Need, face.need->gameObject());
    rc->Add(Key::Icon, face.icon->gameObject());
    rc->Add(Key::Attack, face.attack->gameObject());
    rc->Add(Key::Hp, face.hp->gameObject());
    rc->Add(Key::Add, add->gameObject());
    card->AddComponent<Components::UI::ChangeFollower::ChangeCard>();
    return card;
}

// ---- Spirit shop -----------------------------------------------------------------------------

/// An offer card: the kind's name and icon, its base stats, and a buy button showing the price.
void OfferCard(Engine::Transform* parent, int index) {
    using Key = Components::UI::SpiritShop::NewGoodItem::Key;
    // Centres three cards on the parent: indexes 0, 1 and 2 give x -296, 0 and 296. At 280 wide
    // they leave 16 between them and take up 872 of the 900 available. A fourth would fall
    // outside.
    const float x = (static_cast<float>(index) - 1.0f) * 296.0f;
    Engine::Transform* card = UiFactory::Decoration(parent, "Offer" + std::to_string(index + 1), "Panel",
                                                    {{0.5f, 0.5f}, {x, 0.0f}, {280.0f, 560.0f}})
                                  ->transform();
    auto* rc = card->gameObject()->AddComponent<ReferenceCollector>();
    Engine::Text* name =
        UiFactory::Label(card, "NameText", "", 44, {{0.5f, 1.0f}, {0.0f, -58.0f}, {240.0f, 60.0f}}, kInk);
    Engine::Image* icon =
        UiFactory::Decoration(card, "Icon", "", {{0.5f, 1.0f}, {0.0f, -170.0f}, {150.0f, 150.0f}});
    const char* statKeys[] = {Key::AttackText, Key::HealthText, Key::RangeText};
    // The lines step down by 46 from -280, to -326 and -372, which leaves 2 between boxes 44 high.
    for (int i = 0; i < 3; ++i) {
        Engine::Text* stat = UiFactory::Label(
            card, statKeys[i], "", 32,
            {{0.5f, 1.0f}, {0.0f, -280.0f - 46.0f * static_cast<float>(i)}, {240.0f, 44.0f}}, kInk);
        rc->Add(statKeys[i], stat->gameObject());
    }
    // The button has no caption of its own. The orb and the price are its children instead, so
    // they move and hide with it.
    Engine::Button* buy = UiFactory::MakeButton(card, "BuyBtn", "ButtonJade", "",
                                                {{0.5f, 0.0f}, {0.0f, 70.0f}, {220.0f, 88.0f}});
    UiFactory::Decoration(buy->transform(), "SpiritIcon", "SpiritOrb",
                          {{0.0f, 0.5f}, {44.0f, 0.0f}, {64.0f, 64.0f}});
    // The number given here is just the template's initial text; the reference registered below is
    // the way to replace it.
    Engine::Text* price = UiFactory::Number(buy->transform(), "Price", "100", 40,
                                            {{0.5f, 0.5f}, {24.0f, 0.0f}, {120.0f, 60.0f}}, UiColors::Spirit);
    rc->Add(Key::NameText, name->gameObject());
    rc->Add(Key::Icon, icon->gameObject());
    rc->Add(Key::Price, price->gameObject());
    rc->Add(Key::BuyBtn, buy->gameObject());
    card->gameObject()->AddComponent<Components::UI::SpiritShop::NewGoodItem>();
}

}  // namespace

Engine::GameObject* ShopTemplates::BuildCarShop() {
    Engine::GameObject* window = Engine::GameObject::CreateTemplate("CarShop");
    Engine::Transform* panel = Window(window, "车辆升级", 1360.0f);
    // Rows are 240 high and 270 apart, which leaves gaps of 30. A fifth would be placed at -1380,
    // below the 1360-high panel, so adding one means raising the height too. The last argument
    // must match the number of value lines that the row's component expects.
    UpgradeRow<Components::UI::CarShop::AttackItem>(panel, "AttackItem", "AttackMark", -300.0f, 3);
    UpgradeRow<Components::UI::CarShop::HealthItem>(panel, "HealthItem", "HealthMark", -570.0f, 2);
    UpgradeRow<Components::UI::CarShop::SkillItem>(panel, "SkillItem", "GhostFire", -840.0f, 3);
    UpgradeRow<Components::UI::CarShop::SpaceItem>(panel, "SpaceItem", "CartBody", -1110.0f, 1);
    // The window's collector holds just the close button, because each row keeps its parts in its
    // own collector.
    auto* rc = window->AddComponent<ReferenceCollector>();
    rc->Add(Components::UI::CarShop::CarShop::Key::CloseBtn, CloseButton(panel)->gameObject());
    window->AddComponent<Components::UI::CarShop::CarShop>();
    return window;
}

Engine::GameObject* ShopTemplates::BuildChangeFollower() {
    using Key = Components::UI::ChangeFollower::ChangeFollower::Key;
    Engine::GameObject* window = Engine::GameObject::CreateTemplate("ChangeFollower");
    Engine::Transform* panel = Window(window, "鬼物阵容", 1360.0f);
    Heading(panel, "TeamTitle", "上阵鬼物", -200.0f);
    // The carriage the team rides in, faint under the selection view.
    UiFactory::Decoration(panel, "Carriage", "CartBody", {{0.5f, 0.0f}, {0.0f, 380.0f}, {680.0f, 540.0f}},
                          Engine::Color{1.0f, 1.0f, 1.0f, 0.35f});
    // The four slots are placed by hand rather than by a layout group: (slot - 1.5) * 214 gives x
    // -321, -107, 107 and 321, symmetric about the centre.
    Engine::Transform* team =
        UiFactory::Node(panel, "CurLayout", {{0.5f, 1.0f}, {0.0f, -400.0f}, {880.0f, 280.0f}})->transform();
    for (int slot = 0; slot < 4; ++slot)
        RosterCard(team, "Slot" + std::to_string(slot + 1),
                   {(static_cast<float>(slot) - 1.5f) * 214.0f, 0.0f});

    // Held by its bottom edge, 60 above the panel's bottom, and 700 high, so it reaches up to 760
    // and covers the area where the carriage is drawn.
    Engine::GameObject* view =
        UiFactory::Decoration(panel, "SelectView", "Shade",
                              {{0.5f, 0.0f}, {0.0f, 60.0f}, {900.0f, 700.0f}, {0.5f, 0.0f}})
            ->gameObject();
    UiFactory::Label(view->transform(), "SelectTitle", "可替换的鬼物", 42,
                     {{0.5f, 1.0f}, {0.0f, -50.0f}, {600.0f, 60.0f}}, UiColors::Gold);
    // Left empty in the template: cards added under it are arranged by the grid. It hangs from its
    // top edge, so rows fill downwards from there.
    Engine::GameObject* content = UiFactory::Node(
        view->transform(), "SelectContent", {{0.5f, 1.0f}, {0.0f, -100.0f}, {880.0f, 580.0f}, {0.5f, 1.0f}});
    auto* grid = content->AddComponent<Engine::GridLayoutGroup>();
    // Cells take the size of a card face, so the cards offered here match those in the team slots
    // above.
    grid->cellSize = FollowerCardFace::kSize;
    grid->spacing = {18.0f, 18.0f};
    // Four cards with three gaps of 18 must fit into the 880 width, so a wider card face or more
    // columns needs this checked again.
    grid->columns = 4;
    // The view starts hidden. Its reference is registered all the same, which is how it can be
    // reached and switched on later.
    view->SetActive(false);

    auto* rc = window->AddComponent<ReferenceCollector>();
    // The reference goes to the node that holds the slots, not to the slots themselves, so their
    // order as children is what tells them apart.
    rc->Add(Key::CurLayout, team->gameObject());
    rc->Add(Key::SelectContent, content);
    rc->Add(Key::SelectView, view);
    rc->Add(Key::CloseBtn, CloseButton(panel)->gameObject());
    window->AddComponent<Components::UI::ChangeFollower::ChangeFollower>();
    return window;
}

Engine::GameObject* ShopTemplates::BuildSpiritShop() {
    Engine::GameObject* window = Engine::GameObject::CreateTemplate("SpiritShop");
    Engine::Transform* panel = Window(window, "精魄商店", 1240.0f);

    // Looks like a vehicle row, with the same plate and size, but has no collector, price or
    // button: it shows a title and a "coming soon" hint.
    Engine::Transform* upgrade = UiFactory::Decoration(panel, "UpgradeItem", "RowPlate",
                                                       {{0.5f, 1.0f}, {0.0f, -300.0f}, {900.0f, 240.0f}})
                                     ->transform();
    UiFactory::Decoration(upgrade, "Icon", "SpiritOrb", {{0.0f, 0.5f}, {125.0f, 0.0f}, {140.0f, 140.0f}});
    UiFactory::Label(upgrade, "Title", "鬼物升级", 46,
                     {{0.0f, 0.5f}, {245.0f, 30.0f}, {500.0f, 60.0f}, {0.0f, 0.5f}}, UiColors::Gold,
                     Engine::TextAnchor::MiddleLeft);
    UiFactory::Label(upgrade, "Hint", "敬请期待", 36,
                     {{0.0f, 0.5f}, {245.0f, -34.0f}, {500.0f, 50.0f}, {0.0f, 0.5f}}, UiColors::Paper,
                     Engine::TextAnchor::MiddleLeft);
    upgrade->gameObject()->AddComponent<Components::UI::SpiritShop::UpgradeItem>();

    Heading(panel, "OffersTitle", "新鬼物", -490.0f);
    Engine::GameObject* offers =
        UiFactory::Node(panel, "Offers", {{0.5f, 1.0f}, {0.0f, -840.0f}, {900.0f, 560.0f}});
    for (int i = 0; i < 3; ++i) OfferCard(offers->transform(), i);
    // Attached after the loop, so the three cards are already children of this node.
    offers->AddComponent<SpiritShopOffers>();

    // Closing is wired directly to the window here, so this window has no collector and its
    // component is given no key for the button.
    CloseButton(panel)->gameObject()->AddComponent<CloseOnClick>()->window = window;
    window->AddComponent<Components::UI::SpiritShop::SpiritShop>();
    return window;
}

}  // namespace Content
