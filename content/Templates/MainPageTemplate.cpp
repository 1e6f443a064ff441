/*
 * Assembles the main menu: the currency bar, the title, the vehicle, the buttons, and an initially
 * inactive cover over all of them. Two collectors are involved: the bar carries its own for its
 * numbers, and the page's holds the buttons, the vehicle, the cover and the three shop windows.
 * Each is filled before the component beside it, AssetsBar or MainPage, is added. The vehicle is
 * the one part drawn by a world skeleton, so it needs scaling to page units.
 */
#include "content/Templates/MainPageTemplate.h"

#include "content/Behaviours/ShowRewardOnClick.h"
#include "content/Builders/SkeletonFiles.h"
#include "content/Builders/UiColors.h"
#include "content/Builders/UiFactory.h"
#include "content/Templates/ShopTemplates.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/Components/UI/Main/AssetsBar.h"
#include "game/Components/UI/Main/MainPage.h"
#include "game/ReferenceCollector/ReferenceCollector.h"

namespace Content {
namespace {

using Components::UI::Main::MainPage;
using Orvane::Tool::ReferenceCollector;

/// Reference pixels per world unit of the skeleton: the car is drawn at the page's scale, as large
/// against the page as on the reference screen (the main scene's road is drawn to match).
constexpr float kCanvasUnitsPerWorldUnit = 100.0f;
/// The menu's vehicle is drawn above the road tiles.
constexpr int kCarOrder = 10;
// White with zero alpha: invisible, yet a picture in this colour can still be hit by taps.
const Engine::Color kClear{1.0f, 1.0f, 1.0f, 0.0f};

/// The currency bar: tickets and spirit on two plates at the top of the screen.
void BuildAssetsBar(Engine::Transform* page) {
    using Key = Components::UI::Main::AssetsBar::Key;
    // The pivot is the top edge, so the bar's top stays 40 units below the top of the page and its
    // height extends downwards.
    Engine::GameObject* bar =
        UiFactory::Node(page, "AssetsBar", {{0.5f, 1.0f}, {0.0f, -40.0f}, {1000.0f, 100.0f}, {0.5f, 1.0f}});
    auto* rc = bar->AddComponent<ReferenceCollector>();
    struct Plate {
        const char* name;
        const char* icon;
        const char* key;
        float x;
        Engine::Color color;
    };
    // The plates are 400 wide and centred at -250 and 250, so they cover -450 to -50 and 50 to 450
    // of the bar. A further currency needs new positions as well as a new entry.
    for (const Plate& plate : {Plate{"Coin", "Ticket", Key::CoinNum, -250.0f, UiColors::Gold},
                               Plate{"Spirit", "SpiritOrb", Key::SpiritNum, 250.0f, UiColors::Spirit}}) {
        Engine::Transform* back =
            UiFactory::Decoration(bar->transform(), std::string(plate.name) + "Plate", "HudPlate",
                                  {{0.5f, 0.5f}, {plate.x, 0.0f}, {400.0f, 96.0f}})
                ->transform();
        // Measured from the plate's left edge, the icon covers 6 to 98 and the number's box starts
        // at 90, so very long numbers come close to the icon.
        UiFactory::Decoration(back, "Icon", plate.icon, {{0.0f, 0.5f}, {52.0f, 0.0f}, {92.0f, 92.0f}});
        Engine::Text* number = UiFactory::Number(back, plate.key, "0", 50,
                                                 {{0.5f, 0.5f}, {30.0f, 0.0f}, {280.0f, 80.0f}}, plate.color);
        // The same key names the label and its entry, so each number can be found under one
        // string.
        rc->Add(plate.key, number->gameObject());
    }
    bar->AddComponent<Components::UI::Main::AssetsBar>();
}

/// The vehicle: a scene skeleton on a kinematic body, drawn in the world below the page.
Engine::GameObject* BuildCar(Engine::Transform* page) {
    // Parented to the page, so it moves with the menu and goes away with it, although it is
    // rendered by sorting order like the road.
    Engine::GameObject* car = Engine::GameObject::Create("Car", page);
    car->transform()->SetLocalPosition({0.0f, MainPageTemplate::kCarY, 0.0f});
    // One skeleton unit becomes 100 page units, so a part 2 units long is drawn 200 long. The
    // scale applies to anything attached to the car as well.
    car->transform()->SetLocalScale(glm::vec3(kCanvasUnitsPerWorldUnit));
    auto* skeleton = car->AddComponent<Engine::SkeletonAnimation>();
    skeleton->skeletonData = SkeletonFiles::Get("Car");
    skeleton->initialAnimation = "idle";
    skeleton->sortingOrder = kCarOrder;
    auto* body = car->AddComponent<Engine::Rigidbody2D>();
    // Kinematic, so forces and contacts do not push the vehicle; it moves only when code moves it.
    body->bodyType = Engine::RigidbodyType2D::Kinematic;
    body->gravityScale = 0.0f;
    body->constraints = Engine::RigidbodyConstraints2D::FreezeRotation;
    return car;
}

/// A round menu button with its icon and its name below it.
Engine::Button* BadgeButton(Engine::Transform* page, const char* name, const char* icon, const char* caption,
                            float x) {
    // Badges are 230 wide and the callers place them at -330, 0 and 330, which leaves 100 between
    // neighbours. They cover 175 to 405 above the page's bottom, below the start button, which
    // begins at 472.
    Engine::Button* button =
        UiFactory::MakeButton(page, name, "MenuBadge", "", {{0.5f, 0.0f}, {x, 290.0f}, {230.0f, 230.0f}});
    UiFactory::Decoration(button->transform(), "Icon", icon, {{0.5f, 0.5f}, {0.0f, 4.0f}, {150.0f, 150.0f}});
    // Centred 20 below the badge's bottom edge, so the 60-high caption overlaps the badge by 10.
    UiFactory::Number(button->transform(), "Caption", caption, 42,
                      {{0.5f, 0.0f}, {0.0f, -20.0f}, {260.0f, 60.0f}}, UiColors::Paper);
    return button;
}

}  // namespace

Engine::GameObject* MainPageTemplate::Build() {
    Engine::GameObject* page = Engine::GameObject::CreateTemplate("MainPage");
    UiFactory::Stretch(page);
    Engine::Transform* t = page->transform();
    // Created early but filled at the end, once every object it refers to has been built.
    auto* rc = page->AddComponent<ReferenceCollector>();

    BuildAssetsBar(t);
    UiFactory::Label(t, "Title", "Lumeko", 150, {{0.5f, 0.8f}, {0, 0}, {900, 220}}, UiColors::Gold,
                     Engine::TextAnchor::MiddleCenter, 8.0f);
    // Anchored to the top right corner, so it keeps its distance from that corner on any screen
    // shape.
    Engine::Button* ad = UiFactory::MakeButton(t, "AdBtn", "AdButton", "",
                                               {{1.0f, 1.0f}, {-100.0f, -240.0f}, {130.0f, 130.0f}});
    // The click behaviour sits on the button's own object; the button is also registered for
    // MainPage below.
    ad->gameObject()->AddComponent<ShowRewardOnClick>();
    UiFactory::Number(ad->transform(), "Caption", "看广告", 34,
                      {{0.5f, 0.0f}, {0.0f, -16.0f}, {180.0f, 48.0f}}, UiColors::Paper);
    Engine::GameObject* car = BuildCar(t);

    Engine::Button* start = UiFactory::MakeButton(t, "StartBtn", "ButtonRedLarge", "出发",
                                                  {{0.5f, 0.0f}, {0.0f, 570.0f}, {600.0f, 196.0f}}, 96);
    Engine::Button* carShop = BadgeButton(t, "CarShopBtn", "IconCarShop", "车辆升级", -330.0f);
    Engine::Button* change = BadgeButton(t, "ChangeBtn", "IconRoster", "鬼物阵容", 0.0f);
    Engine::Button* spiritShop = BadgeButton(t, "SpiritShopBtn", "IconSpiritShop", "精魄商店", 330.0f);

    // Over everything, and off until the departure: it swallows every tap on the menu.
    Engine::GameObject* noTouch = UiFactory::Picture(t, "NoTouch", "", Place::Fill(), kClear)->gameObject();
    // Switched off after it is built; the collector entry below still gives access to it while it
    // is inactive.
    noTouch->SetActive(false);

    rc->Add(MainPage::Key::StartBtn, start->gameObject());
    rc->Add(MainPage::Key::AdBtn, ad->gameObject());
    rc->Add(MainPage::Key::CarShopBtn, carShop->gameObject());
    // The windows are registered as they come from ShopTemplates and are not parented to the page
    // here, so they are not part of the menu's own tree.
    rc->Add(MainPage::Key::CarShop, ShopTemplates::BuildCarShop());
    rc->Add(MainPage::Key::SpiritShopBtn, spiritShop->gameObject());
    rc->Add(MainPage::Key::SpiritShop, ShopTemplates::BuildSpiritShop());
    rc->Add(MainPage::Key::ChangeBtn, change->gameObject());
    rc->Add(MainPage::Key::ChangeFollower, ShopTemplates::BuildChangeFollower());
    rc->Add(MainPage::Key::Car, car);
    rc->Add(MainPage::Key::NoTouch, noTouch);
    // Comes last because the collector entries above are what it works with.
    page->AddComponent<MainPage>();
    return page;
}

}  // namespace Content
