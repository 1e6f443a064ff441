/*
 * Rebuilds the lookup map from the authored entry list, on load and after each append, and logs
 * failed lookups.
 */
#include "game/ReferenceCollector/ReferenceCollector.h"

#include "engine/core/Debug.h"

namespace Orvane::Tool {

void ReferenceCollector::OnAfterDeserialize() {
    _dict.clear();
    for (const ReferenceCollectorData& entry : data) _dict.try_emplace(entry.Key(), entry.GameObject());
}

void ReferenceCollector::Add(std::string key, Engine::Object* object) {
    // The entry goes in first, because the rebuild reads only `data`.
    data.emplace_back(std::move(key), object);
    OnAfterDeserialize();
}

void ReferenceCollector::LogMissing(const std::string& key) const {
    Engine::Debug::LogError("ReferenceCollector on " + name() + " cannot find component named " + key);
}

}  // namespace Orvane::Tool
