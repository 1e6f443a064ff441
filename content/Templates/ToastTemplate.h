#pragma once

namespace Engine {
class GameObject;
}

namespace Content {

/// One toast: a dark pill with a paper-white message, kept active as the toast code expects.
class ToastTemplate {
public:
    static Engine::GameObject* Build();
};

}  // namespace Content
