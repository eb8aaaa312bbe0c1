#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace ff {

class Action;

/// A list of handlers for one kind of action notification (started, performed or cancelled).
class ActionSignal {
public:
    using Handler = std::function<void(Action&)>;

    /// Returns an id for Remove.
    int Add(Handler handler) {
        handlers.emplace_back(nextId, std::move(handler));
        return nextId++;
    }
    void Remove(int id) {
        std::erase_if(handlers, [&](const auto& entry) { return entry.first == id; });
    }
    void Clear() { handlers.clear(); }
    bool Empty() const { return handlers.empty(); }

    /// Calls every handler in the order added. A handler removed by an earlier one is not called; one added
    /// meanwhile waits for the next notification.
    void Fire(Action& action) const {
        auto current = handlers;
        for (const auto& [id, handler] : current)
            if (Contains(id)) handler(action);
    }

private:
    bool Contains(int id) const {
        return std::any_of(handlers.begin(), handlers.end(),
                           [&](const auto& entry) { return entry.first == id; });
    }

    std::vector<std::pair<int, Handler>> handlers;
    int nextId = 1;
};

} // namespace ff
