#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Configs/FollowerConfig.h"
#include "game/ReferenceCollector/ReferenceCollector.h"

namespace Components::UI::ChangeFollower {

/// One card of the roster editor, a team slot or a candidate: a follower kind at a level, or an
/// empty card with the "+" mark. A click calls back whoever filled it, with the card.
class ChangeCard : public Engine::Behaviour {
public:
    /// The keys of the card's collector.
    struct Key {
        static constexpr const char* Need = "Need";
        static constexpr const char* Icon = "Icon";
        static constexpr const char* Attack = "Attack";
        static constexpr const char* Hp = "Hp";
        static constexpr const char* Add = "Add";
    };
    /// What a click on the card does; unset: nothing.
    using Action = std::function<void(ChangeCard*)>;

    /// The kind the card shows; nullptr until the follower form of SetData.
    [[nodiscard]] const Configs::FollowerConfig* Config() const noexcept { return config; }
    /// The level the card shows, set together with Config.
    [[nodiscard]] int Level() const noexcept { return level; }

    void Awake() override;
    /// Shows `followerConfig` at `followerLevel`: cost, icon, attack and health at that level.
    void SetData(const Configs::FollowerConfig& followerConfig, int followerLevel, Action action);
    /// Shows an empty card with the "+" mark; Config and Level keep what they held.
    void SetData(Action action);

private:
    /// Replaces the click listener that code gave the card.
    void Bind(Action action);

    Engine::Ref<Orvane::Tool::ReferenceCollector> rc;
    Engine::Ref<Engine::Button> btn;
    Engine::Ref<Engine::Text> need;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> attack;
    Engine::Ref<Engine::Text> hp;
    Engine::Ref<Engine::GameObject> add;
    const Configs::FollowerConfig* config = nullptr;
    int level = 0;
};

}  // namespace Components::UI::ChangeFollower
