// Helpers for the application and harness tests: a fresh temporary folder per
// test, whole-file reads and writes, running the built `vantle` binary, and a
// small scene whose state depends on the seed and on the input it is given
// (so dumps show whether two runs really did the same thing).
#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppHooks.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputEvent.h"
#include "support/TempFolder.h"

namespace apptest {

// One temporary-folder helper for the whole suite.
using testsupport::ReadFile;
using testsupport::TempFolder;
using testsupport::WriteFile;

/// How many times `what` occurs in `text` (overlapping occurrences count).
inline int CountOccurrences(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

struct ProcessResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

/// Runs the built vantle binary with `args` (each passed as one argument), under
/// `launcher` when given (for example {"timeout", "20"} or {"env", "-u", "DISPLAY"}).
inline ProcessResult RunVantle(const TempFolder& folder, const std::vector<std::string>& args,
                               const std::vector<std::string>& launcher = {}) {
    const auto quote = [](const std::string& s) {
        std::string q = "'";
        for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return q + "'";
    };
    std::string command;
    for (const auto& word : launcher) command += quote(word) + " ";
    command += quote(VANTLE_BINARY);
    for (const auto& a : args) command += " " + quote(a);
    const auto outPath = folder / "stdout.txt";
    const auto errPath = folder / "stderr.txt";
    command += " >" + quote(outPath.string()) + " 2>" + quote(errPath.string()) + " </dev/null";
    const int status = std::system(command.c_str());
    ProcessResult r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = ReadFile(outPath);
    r.err = ReadFile(errPath);
    return r;
}

/// The last touch the test input sink saw, kept in the engine.
struct TouchState {
    engine::Vec2 position{};
    int events = 0;
};

/// Walks randomly each frame: its position depends on the seed.
class RandomWalker : public engine::Component {
    VANTLE_COMPONENT(RandomWalker)
  public:
    void OnFrame() override {
        engine::Random& rng = GetEngine().Rng();
        engine::Vec3 p = Object().LocalPosition();
        p.x += rng.Range(-1.0f, 1.0f);
        p.y += rng.Range(-1.0f, 1.0f);
        Object().SetLocalPosition(p);
        Object().SetLocalRotation(Object().LocalRotation() + rng.Range(0.0f, 3.0f));
    }
};

/// Follows the last touch each frame: its position depends on the input.
class TouchFollower : public engine::Component {
    VANTLE_COMPONENT(TouchFollower)
  public:
    void OnFrame() override {
        const TouchState& touch = GetEngine().Service<TouchState>();
        const engine::Vec3 p = Object().LocalPosition();
        const engine::Vec2 target = touch.position;
        Object().SetLocalPosition(
            {p.x + (target.x - p.x) * 0.25f, p.y + (target.y - p.y) * 0.25f, 0});
        Object().SetLocalRotation(static_cast<float>(touch.events) * 7.5f);
    }
};

/// Hooks for in-process runs: a scene with a random walker and a touch follower,
/// and an input sink that feeds TouchState.
inline app::AppHooks TestHooks() {
    app::AppHooks hooks;
    hooks.buildScene = [](engine::Engine& e) {
        engine::Scene& scene = e.GetScene();
        auto& root = scene.CreateObject("Root");
        scene.CreateObject("Walker", &root).AddComponent<RandomWalker>();
        scene.CreateObject("Follower", &root).AddComponent<TouchFollower>();
        auto& hidden = scene.CreateObject("Hidden");
        hidden.SetTag("slad");
        hidden.SetActive(false);
    };
    hooks.inputSink = [](engine::Engine& e) {
        return [&e](const engine::InputEvent& event) {
            TouchState& touch = e.Service<TouchState>();
            touch.events++;
            if (event.type == engine::InputEvent::Type::TouchDown ||
                event.type == engine::InputEvent::Type::TouchMove)
                touch.position = event.position;
        };
    };
    return hooks;
}

}  // namespace apptest
