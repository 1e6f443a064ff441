#pragma once

namespace Engine {
class GameObject;
}

namespace Components::Helper {

/// The rise of the battle's pop-ups (loot labels, critical and miss marks).
class RisingMark {
public:
    /// Tweens the object's local y up by 100 units in 0.8 s of scaled time, then destroys it.
    static void Rise(Engine::GameObject* object);
};

}  // namespace Components::Helper
