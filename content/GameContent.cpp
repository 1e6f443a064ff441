#include "content/GameContent.h"

#include "engine/core/SceneManager.h"

namespace Content {

void GameContent::Install(Engine::Runtime& /*runtime*/) {
    // The main scene stays empty until its root object and pages are built.
    Engine::SceneManager::AddScene(0, "Main", [] {});
}

}  // namespace Content
