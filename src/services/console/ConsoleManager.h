// ConsoleManager: the developer console. Named setting commands (SettingCommand)
// are read and changed through a one-line command input on a hidden panel,
// which the back-quote test key shows and hides; command values can be saved
// to and restored from the preferences store.
//
// - Commands are class-level (settingCommands), in registration order; a
//   command word names one command, so registering a word again replaces it
//   in place. InitCommands registers the game's commands and logs
//   "Console ready!".
// - Scene contract: a Console component on the panel object (normally
//   "Console.Console", inactive until shown), with the input field
//   "Input.ConsoleCommand" and the log text "UiText.ConsoleLog" below it. Each
//   is looked up by name when first needed and again while missing; a scene
//   without them still takes commands and lines, it just shows nothing.
// - Each frame, while Interactable, Return applies the typed line
//   (ApplySettings); the input keeps the focus while the panel is open.
// - Lines (Log) are kept, newest last, up to CONSOLE_LOG_LIMIT; older ones are
//   dropped. Each is "HH:mm:ss " (UTC) + the text. Text handed in is shown
//   literally (markup is escaped); the console's own lines add colour. The
//   visible log shows the newest lines that fit its rectangle, newest at the
//   bottom; Page Up / Page Down scroll back through the kept ones.
// - Once an input manager exists it binds the back-quote test key to
//   ToggleConsole and, while enableTestKeys is set, switches the test
//   bindings on (they are off in a scene without a console).
// Typed lines and stored values are outside input: they reach the game only
// as the string argument of a command's OnChange. Main thread only.
#pragma once

#include <chrono>
#include <concepts>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Manager.h"
#include "engine/core/Lifetime.h"
#include "services/console/SettingCommand.h"

namespace engine {
class InputField;
class UiText;
class GameObject;
}  // namespace engine

namespace ZUM::Managers {

class Console;
class InputManager;

class ConsoleManager : public Manager<ConsoleManager> {
    VANTLE_COMPONENT(ConsoleManager)
  public:
    /// The most lines the console keeps.
    static constexpr std::int32_t CONSOLE_LOG_LIMIT = 1024;
    static constexpr std::string_view SHOW_CURRENT_VALUE = "showCurrentValue";
    static constexpr std::string_view prefKeyPrefix = "ConsoleManager";
    static constexpr std::string_view prefKeyPresentKey = "Config";
    static constexpr std::string_view CONSOLE_OBJECT = "Console.Console";
    static constexpr std::string_view INPUT_OBJECT = "Input.ConsoleCommand";
    static constexpr std::string_view LOG_OBJECT = "UiText.ConsoleLog";
    /// The character of the toggle key, which the command input never takes.
    static constexpr std::string_view TOGGLE_CHARACTER = "`";

    /// "ConsoleManagerConfig": greater than 0 when saved command values exist.
    static std::string ConfigPrefKey();
    /// "ConsoleManager." + command.
    static std::string CommandPrefKey(std::string_view command);

    /// The registered commands, in registration order.
    static inline std::vector<SettingCommand> settingCommands;

    /// Return applies the typed line.
    bool interactable = true;
    /// Switch the input manager's test bindings on, so the back-quote key reaches the console.
    bool enableTestKeys = true;
    /// The clock of the lines' time stamps (tests set it).
    std::function<std::chrono::system_clock::time_point()> clock = [] {
        return std::chrono::system_clock::now();
    };

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    /// Registers the game's commands ("test"), then logs "Console ready!".
    void InitCommands();
    /// Appends a command, or replaces the one with the same word where it stands.
    static void AddCommand(SettingCommand command);
    /// Forgets every command (a scene that starts over; tests).
    static void ClearCommands() { settingCommands.clear(); }
    /// The command with this word, or nullptr.
    static const SettingCommand* FindCommand(std::string_view command);

    /// Shows or hides the panel (activates or deactivates its object).
    void ToggleConsole();
    /// The panel is shown.
    bool IsOpen();
    /// Runs the typed line: see the source for the steps.
    void ApplySettings();
    /// Runs `line` as if it had been typed and applied (the input is left alone).
    void ApplyLine(std::string_view line);

    /// Hands a line to the console, when one exists (shown literally). This is the entry
    /// point for other subsystems' lines: Log("ZUM.Ads " + message). `append` has no effect
    /// (it only takes a real bool, so Log("a", "b") is never read as Log("a", true)).
    static void Log(std::string_view text) { AddFromOutside(text); }
    template <std::same_as<bool> Append>
    static void Log(std::string_view text, Append append) {
        (void)append;
        AddFromOutside(text);
    }
    /// The same with "|" + prefix + "| " + text.
    static void Log(std::string_view prefix, std::string_view text);
    template <std::same_as<bool> Append>
    static void Log(std::string_view prefix, std::string_view text, Append append) {
        (void)append;
        Log(prefix, text);
    }

    /// "ConsoleManagerConfig" (default 0) is greater than 0.
    static bool ConfigAccessible();
    /// Every command's OnChange(defaultValue).
    void RevertToDefaults();
    /// When ConfigAccessible: every command's OnChange with its stored value (its default
    /// when absent).
    void LoadFromPrefs();
    /// "ConsoleManagerConfig" = 1, then every command's CurrentValue() under its key. The
    /// store is not saved to disk here (it is at quit and when the app is sent away).
    void SaveToPrefs();
    /// The commands sorted by word, each "\n{0} = <color={3}>{1}</color>, default={2}"
    /// (magenta when dirty, else lime), concatenated; values shown literally.
    std::string GetCurrentSettings() const;

    /// The kept lines, oldest first, as markup ("HH:mm:ss " + text).
    const std::deque<std::string>& LogLines() const { return lines_; }
    /// Lines scrolled back from the newest (0: the newest line is at the bottom).
    int ScrollBack() const { return scrollBack_; }

    Console* Panel();
    engine::InputField* ConsoleInput();
    engine::UiText* ConsoleText();

    void OnBeforeFirstFrame() override;
    void OnFrame() override;

  protected:
    void Prepare() override;

  private:
    static void AddFromOutside(std::string_view text);
    void AddLine(std::string markup);
    void BindToggleKey();
    void Scroll(int lines);
    void RefreshLogView();
    engine::GameObject* FindBelowPanel(std::string_view name);
    std::string RunCommand(const SettingCommand& command, const std::string& value);

    std::deque<std::string> lines_;
    bool viewDirty_ = true;
    int scrollBack_ = 0;
    engine::Ref<Console> panel_;
    engine::Ref<engine::InputField> consoleInput_;
    engine::Ref<engine::UiText> consoleText_;
    engine::Ref<InputManager> boundInput_;
};

}  // namespace ZUM::Managers
