#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Orvane::Tool {

/// One authored entry of a reference collector: a key and the object it names.
class ReferenceCollectorData {
public:
    ReferenceCollectorData() = default;
    ReferenceCollectorData(std::string entryKey, Engine::Object* object)
        : key(std::move(entryKey)), gameObject(object) {}

    [[nodiscard]] const std::string& Key() const noexcept { return key; }
    void SetKey(std::string value) { key = std::move(value); }
    [[nodiscard]] Engine::Object* GameObject() const noexcept { return gameObject.get(); }
    void SetGameObject(Engine::Object* value) { gameObject = value; }

private:
    std::string key;
    Engine::Ref<Engine::Object> gameObject;
};

}  // namespace Orvane::Tool
