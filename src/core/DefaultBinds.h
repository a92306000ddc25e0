// DefaultBinds: the input manager's key bindings, two tables from a key (an SDL
// key name, see engine/input/Input.h) to a callback.
//
// - `binds` is examined every frame by the input manager (TriggerBinds): each
//   entry whose key went down this frame calls its callback once.
// - `testBinds` holds test keys; the manager never examines it.
// PrepareBinds (run once, when the input manager is prepared) binds the back
// key (Escape; the device's back key is reported as Escape) to the back action
// and the back-quote key, in testBinds, to the console toggle. Both actions
// are set by their owners (the GUI manager, the console) whenever they are
// ready; an unset action does nothing. A callback that throws is logged and the
// other bindings still run.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/input/Input.h"

namespace ZUM::Managers {

class DefaultBinds {
  public:
    using Callback = std::function<void()>;

    DefaultBinds() = default;
    virtual ~DefaultBinds() = default;
    DefaultBinds(const DefaultBinds&) = delete;
    DefaultBinds& operator=(const DefaultBinds&) = delete;

    /// A fresh table with the same actions (the bindings are made again by PrepareBinds).
    virtual std::unique_ptr<DefaultBinds> Copy() const;

    virtual void PrepareBinds();
    /// Calls the callback of every entry of `binds` whose key went down this frame.
    void TriggerBinds(const engine::Input& input) const { Trigger(binds, input); }
    void TriggerTestBinds(const engine::Input& input) const { Trigger(testBinds, input); }

    /// What the back key does (the GUI's Back).
    Callback backAction;
    /// What the back-quote test key does (the console toggle).
    Callback toggleConsoleAction;

    std::map<std::string, Callback> binds;
    std::map<std::string, Callback> testBinds;

  private:
    static void Trigger(const std::map<std::string, Callback>& table, const engine::Input& input);
};

}  // namespace ZUM::Managers
