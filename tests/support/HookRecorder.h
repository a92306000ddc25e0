// Test helpers: a component that records every hook it receives into a shared
// journal, and a fixture that owns a fresh engine per test.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace testing_support {

using Journal = std::vector<std::string>;

class Recorder : public engine::Component {
    VANTLE_COMPONENT(Recorder)
  public:
    using HookFn = std::function<void(Recorder&, const std::string& hook)>;
    Recorder() = default;
    explicit Recorder(Journal* j, std::string l = "R", HookFn fn = {})
        : journal(j), label(std::move(l)), onHook(std::move(fn)) {}

    Journal* journal = nullptr;
    std::string label = "R";
    HookFn onHook;

    void OnCreated() override { Note("created"); }
    void OnActivated() override { Note("activated"); }
    void OnBeforeFirstFrame() override { Note("start"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnDeactivated() override { Note("deactivated"); }
    void OnDestroyed() override { Note("destroyed"); }
    bool OnMessage(std::string_view method) override {
        if (method != "ping") return false;
        Note("ping");
        return true;
    }

  private:
    void Note(const std::string& hook) {
        if (journal) journal->push_back(label + "." + hook);
        if (onHook) onHook(*this, hook);
    }
};

/// A fresh engine with a loaded scene; Frames(n) runs n frames of 1/60 s.
class EngineTest : public ::testing::Test {
  protected:
    Journal journal;  // declared before the engine: teardown hooks still write to it
    engine::Engine engine;
    engine::Scene& scene = engine.GetScene();

    void Frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) engine.RunFrame(dt);
    }
    Recorder& AddRecorder(engine::GameObject& o, Journal& j, std::string label,
                          Recorder::HookFn onHook = {}) {
        return o.AddComponent<Recorder>(&j, std::move(label), std::move(onHook));
    }
};

}  // namespace testing_support
