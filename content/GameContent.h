#pragma once

namespace Engine {
class Runtime;
}

namespace Content {

/// Everything the game brings to the engine: its scenes by build index and its modules.
class GameContent {
public:
    static void Install(Engine::Runtime& runtime);
};

}  // namespace Content
