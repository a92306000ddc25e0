// The developer console's panel: a dark translucent band over the top of the
// screen with a title strip, the log ("UiText.ConsoleLog", monospaced, newest
// line at the bottom) and the command row (a ">" prompt, the one-line input
// "Input.ConsoleCommand" and a Run button "ZumButton.ConsoleApply" for touch
// screens). It sits above every other GUI layer and starts hidden; the
// back-quote key shows and hides it (ConsoleManager::ToggleConsole).
#include "app/scene/gui/GuiRoot.h"
#include "app/scene/gui/UiKit.h"
#include "engine/ui/InputField.h"
#include "services/console/Console.h"
#include "services/console/ConsoleManager.h"

namespace app::ui {

namespace {

// The panel's look, in layout units of the 1080 x 1920 reference screen.
struct ConsoleLook {
    static constexpr float HEIGHT = 900;     // the band's height from the top edge
    static constexpr float MARGIN = 28;      // left and right inner margin
    static constexpr float HEADER = 92;      // title strip
    static constexpr float ROW = 108;        // command row
    static constexpr float ROW_GAP = 18;     // between the log and the command row
    static constexpr float RUN_WIDTH = 190;  // the Run button
    static constexpr float ACCENT = 4;       // the accent lines' thickness
    static constexpr int LOG_FONT = 28;      // log text size
    static constexpr int INPUT_FONT = 36;    // typed text size (best fit down to 18)
    static constexpr int INPUT_LIMIT = 200;  // characters a command line may hold
    static constexpr const char* MONO = "DejaVuSansMono.ttf";
    static constexpr engine::Color BACK{0.02f, 0.03f, 0.06f, 0.93f};
    static constexpr engine::Color STRIP{0.06f, 0.08f, 0.14f, 0.92f};
    static constexpr engine::Color FIELD{0, 0, 0, 0.55f};
    static constexpr engine::Color ACCENT_COLOR{0.45f, 0.95f, 0.55f, 1};  // terminal green
    static constexpr engine::Color LOG_COLOR{0.84f, 0.88f, 0.93f, 1};
    static constexpr engine::Color HINT_COLOR{0.55f, 0.60f, 0.70f, 1};
};

// A child filling `parent` inset by the given edges (left, bottom, right, top).
engine::GameObject& Inset(engine::GameObject& parent, std::string name, float left, float bottom,
                          float right, float top) {
    engine::GameObject& o = Stretched(parent, std::move(name));
    auto* rect = o.GetComponent<engine::RectTransform>();
    rect->SetOffsetMin({left, bottom});
    rect->SetOffsetMax({-right, -top});
    return o;
}

// A band across `parent`, `height` tall, its top `top` below the parent's top.
engine::GameObject& Band(engine::GameObject& parent, std::string name, float top, float height) {
    engine::GameObject& o =
        Placed(parent, std::move(name), {0.5f, 1}, {0, -top}, {0, height}, {0.5f, 1});
    auto* rect = o.GetComponent<engine::RectTransform>();
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({1, 1});
    return o;
}

engine::UiText& MonoText(engine::GameObject& o, std::string text, int size, engine::Color color) {
    auto& t = o.AddComponent<engine::UiText>();
    t.SetText(std::move(text));
    t.SetFont(ConsoleLook::MONO);
    t.SetFontSize(size);
    t.SetColor(color);
    t.SetAlignment(engine::UiText::Align::Left);
    t.SetRaycastTarget(false);
    return t;
}

}  // namespace

ZUM::Managers::Console& BuildConsolePanel(GuiRoot& gui) {
    using L = ConsoleLook;
    using ZUM::Managers::ConsoleManager;
    engine::GameObject& panel =
        Band(*gui.root, std::string(ConsoleManager::CONSOLE_OBJECT), 0, L::HEIGHT);
    AddFill(panel, L::BACK);  // also keeps taps from what lies below
    auto& console = panel.AddComponent<ZUM::Managers::Console>();

    // Title strip.
    engine::GameObject& strip = Band(panel, "Header", 0, L::HEADER);
    AddFill(strip, L::STRIP).SetRaycastTarget(false);
    AddLabel(Inset(strip, "UiText.ConsoleTitle", L::MARGIN, 0, L::MARGIN, 0), "DEVELOPER CONSOLE",
             {34, L::ACCENT_COLOR, true, engine::UiText::Align::Left});
    AddLabel(Inset(strip, "UiText.ConsoleHint", L::MARGIN, 0, L::MARGIN, 0),
             "[`] close  [PgUp/PgDn] scroll",
             {26, L::HINT_COLOR, false, engine::UiText::Align::Right});
    AddFill(Band(panel, "HeaderLine", L::HEADER, L::ACCENT), L::ACCENT_COLOR)
        .SetRaycastTarget(false);

    // The log: the newest lines that fit, newest at the bottom.
    engine::GameObject& log =
        Inset(panel, std::string(ConsoleManager::LOG_OBJECT), L::MARGIN, L::ROW + 2 * L::ROW_GAP,
              L::MARGIN, L::HEADER + L::ACCENT + L::ROW_GAP);
    MonoText(log, "", L::LOG_FONT, L::LOG_COLOR)
        .SetVerticalAlignment(engine::UiText::VerticalAlign::Bottom);

    // The command row.
    engine::GameObject& row = Inset(panel, "CommandRow", L::MARGIN, L::ROW_GAP, L::MARGIN,
                                    L::HEIGHT - L::ROW_GAP - L::ROW);
    engine::GameObject& field = Inset(row, "Field", 0, 0, L::RUN_WIDTH + L::ROW_GAP, 0);
    AddFill(field, L::FIELD).SetRaycastTarget(false);
    AddFill(Inset(field, "Underline", 0, 0, 0, L::ROW - L::ACCENT), L::ACCENT_COLOR)
        .SetRaycastTarget(false);
    MonoText(Placed(field, "Prompt", {0, 0.5f}, {18, 0}, {40, L::ROW}, {0, 0.5f}), ">",
             L::INPUT_FONT + 4, L::ACCENT_COLOR);

    engine::GameObject& inputObject =
        Inset(field, std::string(ConsoleManager::INPUT_OBJECT), 66, 0, 16, 0);
    AddFill(inputObject, {0, 0, 0, 0});  // the field's tap area
    auto& input = inputObject.AddComponent<engine::InputField>();
    input.SetCharacterLimit(L::INPUT_LIMIT);
    input.SetRejectedCharacters(std::string(ConsoleManager::TOGGLE_CHARACTER));
    auto& typed = MonoText(Stretched(inputObject, "UiText.ConsoleCommand"), "", L::INPUT_FONT,
                           palette::WHITE);
    typed.SetWrap(false);
    typed.SetBestFit(true, 18, L::INPUT_FONT);  // a long line shrinks rather than overflows
    auto& placeholder =
        MonoText(Stretched(inputObject, "UiText.ConsolePlaceholder"),
                 "type a command, Return runs it", L::INPUT_FONT - 6, L::HINT_COLOR);
    placeholder.SetWrap(false);
    placeholder.SetBestFit(true, 16, L::INPUT_FONT - 6);
    input.SetTextComponent(&typed);
    input.SetPlaceholder(&placeholder);
    gui.manager->consoleInputField = engine::Ref<engine::InputField>(input);

    AddZumPillButton(row, {.name = "ZumButton.ConsoleApply",
                           .style = PillStyle::Green,
                           .label = "Run",
                           .anchor = {1, 0.5f},
                           .position = {-L::RUN_WIDTH / 2, 0},
                           .size = {L::RUN_WIDTH, L::ROW - 8},
                           .onClick = [&console] { console.Apply(); }});

    panel.SetActive(false);
    return console;
}

}  // namespace app::ui
