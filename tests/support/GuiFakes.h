// Test doubles for the GUI widgets: a label that records its styles and texts,
// a recording GUI sound player, and an effect component that journals the
// states a button shows.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "gui/buttons/ZumButtonEffects.h"
#include "gui/seams/GuiSounds.h"
#include "gui/seams/TextLabel.h"

namespace testing_support {

class FakeLabel : public engine::Component, public Gui::ITextLabel {
    VANTLE_COMPONENT(FakeLabel)
  public:
    std::string text;
    int fontSize = 30;
    std::vector<std::string> styles;  // every style applied, in order
    std::vector<std::string> texts;   // every text set, in order

    const std::string& LabelText() const override { return text; }
    void SetLabelText(std::string t) override {
        text = std::move(t);
        texts.push_back(text);
    }
    int LabelFontSize() const override { return fontSize; }
    void SetLabelTextWithSize(std::string t, int size) override {
        fontSize = size;
        SetLabelText(std::move(t));
    }
    void SetLabelStyle(const std::string& styleName) override { styles.push_back(styleName); }
};

/// Installs itself as the engine's GUI sound player and records every clip name.
struct SoundLog {
    std::vector<std::string> clips;
    explicit SoundLog(engine::Engine& engine) {
        engine.Service<Gui::GuiSounds::Player>().playClip = [this](std::string_view clip) {
            clips.emplace_back(clip);
        };
    }
    int Count(std::string_view clip) const {
        int n = 0;
        for (const auto& c : clips) n += c == clip;
        return n;
    }
};

/// Journals "<label>:<state>" for each state shown; optionally the main effect too.
class StateJournal : public engine::Component, public Gui::IZumBtnEffects {
    VANTLE_COMPONENT(StateJournal)
  public:
    std::vector<std::string>* journal = nullptr;
    std::string label = "fx";
    int clicks = 0;

    void ApplyNormalState() override { Note("normal"); }
    void ApplyPressedState() override { Note("pressed"); }
    void ApplySelectedState() override { Note("selected"); }
    void ApplyLockedState() override { Note("locked"); }
    void OnPointerClick(engine::CallbackList<>& ev) override {
        ++clicks;
        ev.Invoke();
    }

  private:
    void Note(const char* state) {
        if (journal) journal->push_back(label + ":" + state);
    }
};

}  // namespace testing_support
