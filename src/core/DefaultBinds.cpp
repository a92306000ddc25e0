#include "core/DefaultBinds.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"

namespace ZUM::Managers {

std::unique_ptr<DefaultBinds> DefaultBinds::Copy() const {
    auto copy = std::make_unique<DefaultBinds>();
    copy->backAction = backAction;
    copy->toggleConsoleAction = toggleConsoleAction;
    return copy;
}

void DefaultBinds::PrepareBinds() {
    // The actions are looked up when the key is pressed, so their owners may set
    // them after the bindings are made.
    binds[std::string(engine::Input::BACK_KEY)] = [this] {
        if (backAction) backAction();
    };
    testBinds["`"] = [this] {
        if (toggleConsoleAction) toggleConsoleAction();
    };
}

void DefaultBinds::Trigger(const std::map<std::string, Callback>& table,
                           const engine::Input& input) {
    // A callback may change the table: walk a copy.
    const auto entries = table;  // NOLINT(performance-unnecessary-copy-initialization)
    for (const auto& [key, callback] : entries)
        if (callback && input.GetKeyDown(key))
            engine::CallSafely(fmt::format("DefaultBinds \"{}\"", key), callback);
}

}  // namespace ZUM::Managers
