#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/ReferenceCollector/ReferenceCollectorData.h"

namespace Orvane::Tool {

/// A key-to-object table authored with each template, through which components find their parts.
/// Of several entries with one key the first wins; a failed lookup writes an error line.
class ReferenceCollector : public Engine::Component {
public:
    /// The entries in authored order.
    std::vector<ReferenceCollectorData> data;

    /// The object under `key` if it is a T and still alive; otherwise the error line and nullptr.
    template <class T>
    T* GetObject(const std::string& key) const {
        if (auto it = _dict.find(key); it != _dict.end())
            if (T* typed = dynamic_cast<T*>(it->second.get())) return typed;
        LogMissing(key);
        return nullptr;
    }
    /// The game object under `key`, or nullptr (with the error line).
    [[nodiscard]] Engine::GameObject* GetGameObject(const std::string& key) const {
        return GetObject<Engine::GameObject>(key);
    }
    /// The T on the game object under `key`; nullptr without a line when that object has none.
    template <class T>
    T* GetComponent(const std::string& key) const {
        Engine::GameObject* object = GetGameObject(key);
        return object ? object->GetComponent<T>() : nullptr;
    }

    /// Rebuilds the key map from `data` (after every load of the component's data).
    void OnAfterDeserialize() override;
    void OnBeforeSerialize() {}

    /// Appends an entry (content authoring).
    void Add(std::string key, Engine::Object* object);

private:
    void LogMissing(const std::string& key) const;
    std::unordered_map<std::string, Engine::Ref<Engine::Object>> _dict;
};

}  // namespace Orvane::Tool
