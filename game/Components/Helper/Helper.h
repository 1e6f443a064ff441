#pragma once

namespace Engine {
class Transform;
}

namespace Components::Helper {

/// Object helpers for UI containers.
class Helper {
public:
    /// Destroys (at the end of the frame) every active object below `transform`; the transform
    /// itself, inactive children and what lies below them stay.
    static void RemoveAllChildren(Engine::Transform* transform);
};

}  // namespace Components::Helper
