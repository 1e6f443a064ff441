#pragma once

namespace Engine {
class Runtime;
}

namespace Content {

/// Everything the game brings to the engine: its configuration, templates and scenes by build index.
/// A broken configuration file throws a ConfigError naming the file, the row and the field; a
/// broken skeleton file a SkeletonFileError naming the file and the field.
class GameContent {
public:
    static void Install(Engine::Runtime& runtime);
};

}  // namespace Content
