#include "services/Ui/ServiceHost.h"

#include "engine/core/SceneManager.h"
#include "engine/core/YieldInstruction.h"
#include "engine/ui/Canvas.h"

namespace Services::Ui {
namespace {

/// Above the game's canvases and its toast layer: a service's dialog covers everything.
constexpr int kDialogSortingOrder = 1000;

}  // namespace

ServiceHost& ServiceHost::Get() {
    if (ServiceHost* host = instance->get()) return *host;
    Engine::GameObject* object = Engine::GameObject::Create("StandInServices");
    Engine::SceneManager::DontDestroyOnLoad(object);
    auto* host = object->AddComponent<ServiceHost>();
    Engine::GameObject* canvasObject = Engine::GameObject::Create("ServiceDialogs", object->transform());
    host->layer = canvasObject->AddComponent<Engine::Canvas>();
    host->layer->renderMode = Engine::CanvasMode::Overlay;
    host->layer->sortingOrder = kDialogSortingOrder;
    instance = Engine::Ref<ServiceHost>(host);
    return *host;
}

void ServiceHost::After(float delaySec, std::function<void()> answer) {
    StartCoroutine(Delayed(delaySec, std::move(answer)));
}

Engine::Routine ServiceHost::Delayed(float delaySec, std::function<void()> answer) {
    if (delaySec > 0.0f)
        co_yield Engine::WaitForSecondsRealtime(delaySec);
    else
        co_yield nullptr;
    answer();
}

Engine::Transform* ServiceHost::DialogLayer() const { return layer->transform(); }

}  // namespace Services::Ui
