#pragma once

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Content {

/// The HUD "GameUI" of the road and battle scenes, built under a scene's canvas.
class HudBuilder {
public:
    static Engine::GameObject* Build(Engine::Transform* canvas);
};

}  // namespace Content
