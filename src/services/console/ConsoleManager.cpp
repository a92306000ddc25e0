/*
 * Runs the developer console: it keeps the registered commands and a bounded list of log lines,
 * and draws the part of that list that fits the panel. A typed line goes from the input field
 * through ApplyLine to a command's OnChange, and the reply returns as a log line. Changes to the
 * lines or the scroll position just set viewDirty_; RefreshLogView does the drawing, normally at
 * the end of the frame. Log text is markup, so outside text has to be escaped before it reaches
 * AddLine. Scene objects are looked up when needed and then held.
 */
#include "services/console/ConsoleManager.h"

#include <fmt/format.h>
#include <algorithm>

#include "core/InputManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/text/RichTextParser.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "services/PrefsWrapper.h"
#include "services/console/Console.h"
#include "services/console/ConsoleLine.h"

namespace ZUM::Managers {

namespace {

using engine::text::EscapeMarkup;

// The visible log never lays out more than this many lines to find what fits.
constexpr int MAX_VISIBLE_LINES = 200;
// Page Up / Page Down scroll by this many lines.
constexpr int SCROLL_STEP = 8;

}  // namespace

// Joined directly, whereas CommandPrefKey puts a dot between the prefix and the command.
std::string ConsoleManager::ConfigPrefKey() {
    return std::string(prefKeyPrefix) + std::string(prefKeyPresentKey);
}

std::string ConsoleManager::CommandPrefKey(std::string_view command) {
    return fmt::format("{0}.{1}", prefKeyPrefix, command);
}

void ConsoleManager::Prepare() {
    BindToggleKey();
}

// "test 5" makes this command reply "Console test, arg = 5"; it stores nothing, so its current
// value stays "0".
void ConsoleManager::InitCommands() {
    AddCommand({
        .command = "test",
        .fullName = "test",
        .defaultValue = "0",
        .OnChange = [](const std::string& arg) { return "Console test, arg = " + arg; },
        .CurrentValue = [] { return std::string("0"); },
    });
    Log("Console ready!");
}

// A command word that is already registered is replaced in place and keeps its position. Adding a
// new one can move the vector's storage, which invalidates pointers from FindCommand.
void ConsoleManager::AddCommand(SettingCommand command) {
    for (SettingCommand& existing : settingCommands)
        if (existing.command == command.command) {
            existing = std::move(command);
            return;
        }
    settingCommands.push_back(std::move(command));
}

const SettingCommand* ConsoleManager::FindCommand(std::string_view command) {
    for (const SettingCommand& c : settingCommands)
        if (c.command == command) return &c;
    return nullptr;
}

// --- The panel ---------------------------------------------------------------------------------

Console* ConsoleManager::Panel() {
    if (!panel_) {
        const auto panels = GetScene().FindAll<Console>(true);
        if (!panels.empty()) panel_ = panels.front();
    }
    return panel_.Get();
}

// Looks below the panel first, so an object of the same name elsewhere is taken only when the
// panel has none.
engine::GameObject* ConsoleManager::FindBelowPanel(std::string_view name) {
    if (Console* panel = Panel())
        if (engine::GameObject* found = panel->Object().FindDescendant(name)) return found;
    return GetScene().Find(name);
}

engine::InputField* ConsoleManager::ConsoleInput() {
    if (!consoleInput_) {
        if (engine::GameObject* o = FindBelowPanel(INPUT_OBJECT)) {
            consoleInput_ = o->GetComponent<engine::InputField>();
            // Set when the field is found, to keep the toggle character out of the typed line.
            if (consoleInput_) consoleInput_->SetRejectedCharacters(std::string(TOGGLE_CHARACTER));
        }
    }
    return consoleInput_.Get();
}

engine::UiText* ConsoleManager::ConsoleText() {
    if (!consoleText_) {
        if (engine::GameObject* o = FindBelowPanel(LOG_OBJECT))
            consoleText_ = o->GetComponent<engine::UiText>();
        // A newly found element does not show the log yet, so it has to be drawn.
        viewDirty_ = true;
    }
    return consoleText_.Get();
}

bool ConsoleManager::IsOpen() {
    Console* panel = Panel();
    return panel && panel->Object().ActiveInHierarchy();
}

void ConsoleManager::ToggleConsole() {
    Console* panel = Panel();
    if (!panel) return;
    engine::GameObject& o = panel->Object();
    o.SetActive(!o.ActiveSelf());
    // The panel's own switch can be on while a parent is inactive; it is then not visible and must
    // not take the focus.
    if (!o.ActiveInHierarchy()) return;
    scrollBack_ = 0;
    viewDirty_ = true;
    // Must precede the refresh, which uses the text element already held and does not search for
    // it.
    ConsoleText();
    RefreshLogView();
    if (engine::InputField* input = ConsoleInput()) input->SetFocused(true);
}

// --- Commands ----------------------------------------------------------------------------------

void ConsoleManager::ApplySettings() {
    engine::InputField* input = ConsoleInput();
    if (!input) return;
    // This frame's typing belongs to the line, even when the field's own hook runs later.
    input->TakeFrameInput();
    const std::string line = input->GetText();
    // Cleared after copying and before running, so a blank or unknown line also leaves an empty
    // field.
    input->Clear();
    ApplyLine(line);
    // Asked again here because the command may have closed the console.
    if (IsOpen() && input->Reacts()) input->SetFocused(true);  // ready for the next line
}

void ConsoleManager::ApplyLine(std::string_view text) {
    // 1. Split into words, keep the whole line.
    const ConsoleLine line = ParseConsoleLine(text);
    if (line.Blank()) return;
    // 2. The first command whose word equals the first word exactly.
    const SettingCommand* command = FindCommand(line.command);
    if (!command) {
        std::string known;
        for (const SettingCommand& c : settingCommands)
            known += (known.empty() ? "" : ", ") + c.command;
        // The typed word and the command names are escaped, so that just the colour tags written
        // here act as markup.
        AddLine(fmt::format("<color=orange>Unknown command \"{0}\".</color> Commands: {1}",
                            EscapeMarkup(line.command),
                            known.empty() ? "none" : EscapeMarkup(known)));
        return;
    }
    // 3. Echo the line.
    AddLine("<color=yellow>" + EscapeMarkup(line.line) + "</color>");
    // 4-5. The value: the words after the first, or the current value for a lone word.
    const std::string value = line.argument ? *line.argument : command->Current();
    // 6. What the command says.
    const SettingCommand chosen = *command;  // OnChange may register commands
    AddLine(EscapeMarkup(RunCommand(chosen, value)));
}

// The flag stays true until OnChange has returned, so a call broken off by an exception gives the
// failure text rather than an empty reply.
std::string ConsoleManager::RunCommand(const SettingCommand& command, const std::string& value) {
    if (!command.OnChange) return fmt::format("{0}: nothing to change", command.command);
    std::string message;
    bool failed = true;
    engine::CallSafely(fmt::format("ConsoleManager command \"{0}\"", command.command), [&] {
        message = command.OnChange(value);
        failed = false;
    });
    return failed ? fmt::format("{0} failed (see the log)", command.command) : message;
}

void ConsoleManager::RevertToDefaults() {
    // Works on a copy, because OnChange may register commands and that would disturb a loop over
    // the live vector.
    const auto commands = settingCommands;
    for (const SettingCommand& c : commands) RunCommand(c, c.defaultValue);
}

bool ConsoleManager::ConfigAccessible() {
    return PrefsWrapper::GetInt(ConfigPrefKey(), 0) > 0;
}

void ConsoleManager::LoadFromPrefs() {
    // Without the marker written by SaveToPrefs nothing is run, not even the defaults.
    if (!ConfigAccessible()) return;
    const auto commands = settingCommands;
    for (const SettingCommand& c : commands) {
        const std::string key = CommandPrefKey(c.command);
        // A command with no saved value, such as one registered since the last save, is set to its
        // default.
        RunCommand(c, PrefsWrapper::HasKey(key) ? PrefsWrapper::GetString(key) : c.defaultValue);
    }
}

void ConsoleManager::SaveToPrefs() {
    // This marker is what ConfigAccessible tests; without it the values saved below would not be
    // loaded.
    PrefsWrapper::SetInt(ConfigPrefKey(), 1);
    for (const SettingCommand& c : settingCommands)
        PrefsWrapper::SetString(CommandPrefKey(c.command), c.Current());
}

std::string ConsoleManager::GetCurrentSettings() const {
    // Pointers are sorted instead of the commands, so the registration order stays as it is.
    std::vector<const SettingCommand*> sorted;
    sorted.reserve(settingCommands.size());
    for (const SettingCommand& c : settingCommands) sorted.push_back(&c);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto* a, const auto* b) { return a->command < b->command; });
    std::string out;
    for (const SettingCommand* c : sorted)
        out += fmt::format("\n{0} = <color={3}>{1}</color>, default={2}", EscapeMarkup(c->command),
                           EscapeMarkup(c->Current()), EscapeMarkup(c->defaultValue),
                           c->Dirty() ? "magenta" : "lime");
    return out;
}

// --- Lines -------------------------------------------------------------------------------------

void ConsoleManager::AddFromOutside(std::string_view text) {
    if (!Prepared()) return;
    Instance()->AddLine(EscapeMarkup(text));
}

void ConsoleManager::Log(std::string_view prefix, std::string_view text) {
    AddFromOutside(fmt::format("|{0}| {1}", prefix, text));
}

void ConsoleManager::AddLine(std::string markup) {
    ConsoleText();  // located on the first line, as the log element is
    // Expects markup that is ready to show. The oldest lines are dropped from the front once the
    // limit is passed.
    lines_.push_back(FormatConsoleTime(clock()) + " " + std::move(markup));
    while (lines_.size() > static_cast<std::size_t>(CONSOLE_LOG_LIMIT)) lines_.pop_front();
    // A scrolled-back view stays on the lines it shows.
    if (scrollBack_ > 0)
        scrollBack_ = std::min(scrollBack_ + 1, static_cast<int>(lines_.size()) - 1);
    viewDirty_ = true;
}

void ConsoleManager::Scroll(int lines) {
    // Positive steps go back to older lines. The limit leaves at least one line in view: with 10
    // lines the furthest position is 9, and an empty log stays at 0.
    const int most = std::max(0, static_cast<int>(lines_.size()) - 1);
    scrollBack_ = std::clamp(scrollBack_ + lines, 0, most);
    viewDirty_ = true;
}

void ConsoleManager::RefreshLogView() {
    // Only the element found so far: the frame hook must not search the scene every frame
    // of a scene without a console (a line or a toggle looks for it).
    engine::UiText* text = consoleText_.Get();
    // While the element is hidden the dirty flag is kept, so the pending change is drawn once it
    // shows again.
    if (!text || !viewDirty_ || !text->Object().ActiveInHierarchy()) return;
    viewDirty_ = false;
    const auto* rect = text->Object().GetComponent<engine::RectTransform>();
    const float height = rect ? rect->Rect().height : 0;
    // The newest lines that fit, newest at the bottom: grow the shown tail one line at a
    // time until the next one would overflow the rectangle (at least one line shows).
    const int end = static_cast<int>(lines_.size()) - scrollBack_;
    std::string shown;
    for (int count = 1; count <= std::min(end, MAX_VISIBLE_LINES); ++count) {
        std::string candidate = lines_[static_cast<std::size_t>(end - count)];
        if (!shown.empty()) candidate += "\n" + shown;
        text->SetText(candidate);
        // Without a rectangle the height is 0 and this test is off, leaving MAX_VISIBLE_LINES as
        // the bound.
        if (count > 1 && height > 0 && text->PreferredSize().y > height) break;
        shown = std::move(candidate);
    }
    // The element may still hold the candidate that was too tall, so the last text that fitted is
    // put back; for an empty log this clears it.
    text->SetText(shown);
}

// --- Frame -------------------------------------------------------------------------------------

void ConsoleManager::BindToggleKey() {
    // The input manager may not be prepared yet, so this is tried again before the first frame and
    // in every frame.
    if (!InputManager::Prepared()) return;
    InputManager* input = InputManager::Instance();
    // Makes repeated calls cheap, while a different input manager gets bound anew.
    if (boundInput_ == input) return;
    boundInput_ = input;
    // Captures nothing and looks the manager up at each press, so no pointer to this one is kept.
    input->SetToggleConsoleAction([] {
        if (ConsoleManager::Prepared()) ConsoleManager::Instance()->ToggleConsole();
    });
    if (enableTestKeys) input->SetTestBindsEnabled(true);
}

void ConsoleManager::OnBeforeFirstFrame() {
    BindToggleKey();
}

void ConsoleManager::OnFrame() {
    BindToggleKey();
    const engine::Input& input = GetEngine().Service<engine::Input>();
    if (interactable && (input.GetKeyDown("Return") || input.GetKeyDown("Keypad Enter")))
        ApplySettings();
    // Uses the panel already held, so the check costs no scene search.
    const Console* panel = panel_.Get();
    if (panel && panel->Object().ActiveInHierarchy()) {
        if (input.GetKeyDown("PageUp")) Scroll(SCROLL_STEP);
        if (input.GetKeyDown("PageDown")) Scroll(-SCROLL_STEP);
    }
    // Comes last so that lines added and scrolling done in this frame are drawn at once.
    RefreshLogView();
}

}  // namespace ZUM::Managers
