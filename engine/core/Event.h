#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/Ref.h"

namespace Engine {

/// A list of handlers. A handler may be tied to an owner object: once the owner is destroyed the
/// handler never runs again. Copying an event (as cloning does) copies no handlers.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// `step` names the event in the error line of a handler that fails ("onClick handler").
    explicit Event(const char* step = "Event handler") : step(step) {}
    Event(const Event& other) : step(other.step) {}
    Event& operator=(const Event&) { return *this; }

    /// Adds a handler that lives as long as `owner` (nullptr: as long as the event). Returns its id.
    int Subscribe(const Object* owner, Handler handler) {
        auto entry = std::make_shared<Entry>();
        entry->id = ++lastId;
        entry->owned = owner != nullptr;
        entry->owner = owner ? owner->Handle() : nullptr;
        entry->handler = std::move(handler);
        entries.push_back(std::move(entry));
        return lastId;
    }
    /// Adds a handler that lives as long as the event.
    int AddListener(Handler handler) { return Subscribe(nullptr, std::move(handler)); }
    void Unsubscribe(int id) {
        std::erase_if(entries,
                      [id](const auto& entry) { return entry->id == id && (entry->removed = true); });
    }
    void RemoveAllListeners() {
        for (auto& entry : entries) entry->removed = true;
        entries.clear();
    }

    /// Calls the live handlers in subscription order; handlers added meanwhile wait for the next call.
    /// A handler that throws is logged with the event's step, and the handlers after it still run.
    void Invoke(Args... args) { InvokeFrom("", args...); }
    /// Invoke on behalf of `sender` (a button's name), which the error line of a failing handler names.
    void InvokeFrom(std::string_view sender, Args... args) {
        std::erase_if(entries, [](const auto& entry) { return entry->Dead(); });
        const std::vector<std::shared_ptr<Entry>> snapshot = entries;
        for (const auto& entry : snapshot) {
            if (entry->removed || entry->Dead()) continue;
            Guard(step, sender, [&] { entry->handler(args...); });
        }
    }
    [[nodiscard]] std::size_t Count() const {
        std::size_t live = 0;
        for (const auto& entry : entries) live += entry->Dead() ? 0 : 1;
        return live;
    }

private:
    struct Entry {
        int id = 0;
        bool owned = false;
        bool removed = false;
        std::shared_ptr<ObjectHandle> owner;
        Handler handler;
        [[nodiscard]] bool Dead() const { return owned && (!owner || !owner->object); }
    };
    const char* step;
    std::vector<std::shared_ptr<Entry>> entries;
    int lastId = 0;
};

}  // namespace Engine
