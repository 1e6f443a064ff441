/*
 * Lays out the login page from back to front: scenery, title, the two login buttons, then the
 * agreement line, so later pieces are drawn over earlier ones. Most pieces are anchored at a
 * fraction of the screen and have a fixed size, so their spacing follows the screen while their
 * shapes do not. The controls are then registered in a ReferenceCollector under LoginPage's keys,
 * and the LoginPage component is added after that, when everything it may look up exists.
 */
#include "content/Templates/LoginPageTemplate.h"

#include "content/Builders/UiColors.h"
#include "content/Builders/UiFactory.h"
#include "engine/core/GameObject.h"
#include "game/Components/UI/Main/LoginPage.h"
#include "game/ReferenceCollector/ReferenceCollector.h"

namespace Content {
namespace {

using Key = Components::UI::Main::LoginPage::Key;

/// The agreement line sits low on the screen, under the thumb; its pieces are placed by their
/// centre's offset from the line's centre.
constexpr int kLineFont = 38;
// The line is 1000 wide, so its pieces must stay within 500 of its centre. They run from -478, the
// tick box's left edge, to 425, the right edge of the second link.
constexpr Place kLine{{0.5f, 0.085f}, {0.0f, 0.0f}, {1000.0f, 110.0f}};

/// A link of the agreement line: gold words on an invisible, finger-sized hit area, underlined.
Engine::Button* Link(Engine::Transform* line, const char* name, const char* words, float centreX,
                     float width) {
    // The clear picture is what receives the taps: it is 100 units high, while the words are set
    // at size 38. It must stay a picture, since a bare node would have nothing to hit.
    Engine::Image* area = UiFactory::Picture(line, name, "", {{0.5f, 0.5f}, {centreX, 0.0f}, {width, 100.0f}},
                                             Engine::Color::clear());
    UiFactory::Label(area->transform(), "Text", words, kLineFont, Place::Fill(), UiColors::Gold);
    // Stops 20 units short of the hit area at each end, so a link 240 wide gets a line of 200.
    UiFactory::Picture(area->transform(), "Underline", "White",
                       {{0.5f, 0.5f}, {0.0f, -26.0f}, {width - 40.0f, 3.0f}}, UiColors::Gold);
    // The button goes on the hit area, not on the words, so the whole rectangle responds.
    return area->gameObject()->AddComponent<Engine::Button>();
}

}  // namespace

Engine::GameObject* LoginPageTemplate::Build() {
    Engine::GameObject* page = Engine::GameObject::CreateTemplate("LoginPage");
    UiFactory::Stretch(page);
    Engine::Transform* root = page->transform();

    // Opaque over whatever the main scene shows behind: the night road's gate, with the cart of
    // ghosts waiting under it. The sky covers any screen shape; the mountains span its width.
    UiFactory::Backdrop(root, "Backdrop", "NightSky");
    Engine::Image* mountains =
        UiFactory::Picture(root, "Mountains", "Mountains", Place::Band(0.47f, 0.0f, 600.0f, 0.5f));
    // The height is derived from the width the band gives it, so wide screens enlarge the
    // mountains without flattening them.
    UiFactory::KeepShape(mountains, Engine::AspectMode::WidthControlsHeight);
    UiFactory::Picture(root, "Gate", "Paifang", {{0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 720.0f}});
    UiFactory::Picture(root, "Cart", "Cart", {{0.5f, 0.36f}, {0.0f, 0.0f}, {442.0f, 351.0f}});
    UiFactory::Picture(root, "LanternLeft", "RoadLantern", {{0.12f, 0.93f}, {0.0f, 0.0f}, {200.0f, 260.0f}});
    UiFactory::Picture(root, "LanternRight", "RoadLantern", {{0.88f, 0.93f}, {0.0f, 0.0f}, {200.0f, 260.0f}});

    Engine::Image* board =
        UiFactory::Picture(root, "TitleBoard", "TitleBoard", {{0.5f, 0.78f}, {0, 0}, {940, 360}});
    // A child of the board, so the title moves with it; the offset puts it 28 units above the
    // board's centre.
    UiFactory::Label(board->transform(), "Title", "Lumeko", 150,
                     {{0.5f, 0.5f}, {0.0f, 28.0f}, {760.0f, 170.0f}}, UiColors::Gold,
                     Engine::TextAnchor::MiddleCenter, 8.0f);
    UiFactory::Label(root, "Subtitle", "鬼 车 夜 行", 60, {{0.5f, 0.69f}, {0.0f, 0.0f}, {700.0f, 90.0f}},
                     UiColors::Paper, Engine::TextAnchor::MiddleCenter, 4.0f);

    // The two buttons' centres are 0.08 of the page height apart and their half heights add up to
    // 140, so they stay clear of each other on pages taller than 1750 units.
    Engine::Button* store = UiFactory::MakeButton(root, Key::TapTapBtn, "ButtonJade", "商店账号登录",
                                                  {{0.5f, 0.235f}, {0, 0}, {720, 160}}, 60);
    Engine::Button* tourist = UiFactory::MakeButton(root, Key::TouristBtn, "ButtonGold", "游客登录",
                                                    {{0.5f, 0.155f}, {0, 0}, {520, 120}}, 46);

    Engine::Transform* line = UiFactory::Node(root, "AgreementLine", kLine)->transform();
    Engine::Image* tickBox =
        UiFactory::Picture(line, Key::AgreeBtn, "TickBox", {{0.5f, 0.5f}, {-430.0f, 0.0f}, {96.0f, 96.0f}});
    Engine::Button* tick = tickBox->gameObject()->AddComponent<Engine::Button>();
    // Larger than its box, so it overhangs the edges; with raycasts off, taps on it still reach
    // the button underneath. It gets no collector entry and is identified by its name under the
    // tick box.
    UiFactory::Picture(tickBox->transform(), Key::Gou, "TickMark",
                       {{0.5f, 0.5f}, {6.0f, 8.0f}, {110.0f, 110.0f}})
        ->raycastTarget = false;
    UiFactory::Label(line, "Agreed", "我已阅读并同意", kLineFont,
                     {{0.5f, 0.5f}, {-230.0f, 0.0f}, {280.0f, 100.0f}}, UiColors::Paper);
    // The centres and widths make the pieces meet edge to edge: this link covers -95 to 145, the
    // joining word 145 to 185 and the next link 185 to 425. Changing one width means moving its
    // neighbours.
    Engine::Button* agreement = Link(line, Key::Agreement, "《用户协议》", 25.0f, 240.0f);
    UiFactory::Label(line, "And", "与", kLineFont, {{0.5f, 0.5f}, {165.0f, 0.0f}, {40.0f, 100.0f}},
                     UiColors::Paper);
    Engine::Button* privacy = Link(line, Key::Privacy, "《隐私政策》", 305.0f, 240.0f);

    // Only the parts that take taps are registered. The keys double as the object names given
    // above.
    auto* rc = page->AddComponent<Orvane::Tool::ReferenceCollector>();
    rc->Add(Key::TouristBtn, tourist->gameObject());
    rc->Add(Key::TapTapBtn, store->gameObject());
    rc->Add(Key::Agreement, agreement->gameObject());
    rc->Add(Key::Privacy, privacy->gameObject());
    rc->Add(Key::AgreeBtn, tick->gameObject());
    page->AddComponent<Components::UI::Main::LoginPage>();
    return page;
}

}  // namespace Content
