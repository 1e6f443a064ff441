/*
 * Lays out a card face from fixed offsets and hands back the parts that callers need to reach
 * later; the marks and the flame are left out of `Parts`. The texts given here are starting
 * values.
 */
#include "content/Builders/FollowerCardFace.h"

#include "content/Builders/UiFactory.h"

namespace Content {

FollowerCardFace::Parts FollowerCardFace::Build(Engine::Transform* card) {
    Parts parts;
    parts.face = UiFactory::Decoration(card, "Face", "HudCard", Place::Fill());
    parts.icon =
        UiFactory::Decoration(card, "Icon", "PaperManIcon", {{0.5f, 0.5f}, {0.0f, 22.0f}, {136.0f, 136.0f}});
    UiFactory::Decoration(card, "NeedFire", "GhostFire",
                          {{0.0f, 1.0f}, {-6.0f, 8.0f}, {70.0f, 70.0f}, {0.0f, 1.0f}});
    // Centred on the flame across: the flame's left edge is at -6 and it is 70 wide, so its middle
    // is at 29.
    parts.need = UiFactory::Number(card, "Need", "2", 36, {{0.0f, 1.0f}, {29.0f, -23.0f}, {60.0f, 50.0f}});
    UiFactory::Decoration(card, "AttackMark", "AttackMark", {{0.5f, 0.0f}, {-74.0f, 40.0f}, {32.0f, 32.0f}});
    // Starts 1 unit right of its mark, which is centred at -74 and 32 wide and so ends at -58. The
    // health pair below is spaced the same way; move mark and number together.
    parts.attack = UiFactory::Number(card, "Attack", "8", 28,
                                     {{0.5f, 0.0f}, {-57.0f, 40.0f}, {66.0f, 40.0f}, {0.0f, 0.5f}},
                                     Engine::Color::white(), Engine::TextAnchor::MiddleLeft);
    UiFactory::Decoration(card, "HpMark", "HealthMark", {{0.5f, 0.0f}, {22.0f, 40.0f}, {32.0f, 32.0f}});
    parts.hp =
        UiFactory::Number(card, "Hp", "60", 28, {{0.5f, 0.0f}, {39.0f, 40.0f}, {54.0f, 40.0f}, {0.0f, 0.5f}},
                          Engine::Color::white(), Engine::TextAnchor::MiddleLeft);
    return parts;
}

}  // namespace Content
