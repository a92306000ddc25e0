// Languages in the whole game: the settings' Language row switches every shown
// text at once and the choice outlives the run; and nothing but the texts
// depends on the language: the same round played in two languages names the
// same objects and GUI elements, sends the same analytics events with the same
// parameters and writes a save of the same shape, and a save written in one
// language loads in another.
#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <vector>

#include "WholeGameRun.h"
#include "app/AppTestSupport.h"
#include "app/StartLocale.h"
#include "content/L10n.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/UiText.h"
#include "gui/LocaleSwitch.h"
#include "services/PrefsWrapper.h"

namespace {

using apptest::RunVantle;
using apptest::TempFolder;
using gameplay_test::SECONDS;
using gameplay_test::WholeGameRun;

/// The text of the object `objectName` in the current popup, or in the current screen.
std::string TextOf(std::string_view objectName, bool inPopup = true) {
    Gui::GuiManager* gui = Gui::GuiManager::Instance();
    Gui::GuiElement* element = inPopup ? static_cast<Gui::GuiElement*>(gui->GetCurrentPopup())
                                       : static_cast<Gui::GuiElement*>(gui->GetCurrent());
    if (!element) return "(nothing open)";
    engine::GameObject* o = element->Object().FindDescendant(std::string(objectName));
    if (!o) return "(no " + std::string(objectName) + ")";
    auto* text = o->GetComponent<engine::UiText>();
    return text ? text->GetText() : "(no text)";
}

std::string WorldTextOf(WholeGameRun& run, std::string_view objectName) {
    engine::GameObject* o = run.Engine().GetScene().Find(std::string(objectName));
    return o ? o->GetComponent<engine::text::TextRenderer>()->Text() : "(none)";
}

/// A first start on `data`: the policy accepted and the tutorial's round begun, so the next
/// start opens the menu.
void FirstStart(const std::filesystem::path& data) {
    WholeGameRun run(data, 3);
    run.Frames(30);
    ASSERT_TRUE(run.Tap("Accept"));
    ASSERT_TRUE(run.UntilPopup("Tutorial", 5 * SECONDS));
    ASSERT_TRUE(run.Tap("Play"));
    run.Frames(SECONDS);
}

TEST(LanguageRow, SwitchesEveryShownTextAtOnceAndTheChoiceOutlivesTheRun) {
    TempFolder folder;
    const auto data = folder / "data";
    FirstStart(data);
    {
        WholeGameRun run(data, 3);
        ASSERT_TRUE(run.UntilScreen("MainMenu", 5 * SECONDS));
        EXPECT_EQ(Language::L10n::Instance().CurrentLocale(), "en-US") << "headless: no device";
        ASSERT_TRUE(run.Tap("Settings"));
        ASSERT_TRUE(run.UntilPopup("Settings", 5 * SECONDS));
        EXPECT_EQ(TextOf("UiText.LanguageValue"), "English");
        EXPECT_EQ(TextOf("UiText.LanguageName"), "Language");

        // Each press takes the next language, the popup's texts with it.
        struct Step {
            std::string locale, name, title, row, on;
        };
        const std::vector<Step> steps = {
            {"es-ES", "Español", "Ajustes", "Idioma", "Sí"},
            {"pt-BR", "Português", "Ajustes", "Idioma", "Lig."},
            {"fr-FR", "Français", "Réglages", "Langue", "Oui"},
            {"de-DE", "Deutsch", "Optionen", "Sprache", "An"},
        };
        for (const Step& s : steps) {
            ASSERT_TRUE(run.Tap("Language"));
            run.Frames(1);
            EXPECT_EQ(Language::L10n::Instance().CurrentLocale(), s.locale);
            EXPECT_EQ(TextOf("UiText.LanguageValue"), s.name);
            EXPECT_EQ(TextOf("UiText.Title"), s.title) << s.locale;
            EXPECT_EQ(TextOf("UiText.LanguageName"), s.row);
            EXPECT_EQ(TextOf("UiText.MusicValue"), s.on) << "the switches' values follow";
            EXPECT_EQ(ZUM::PrefsWrapper::GetString(Gui::LOCALE_PREF_KEY), s.locale);
        }
        ASSERT_TRUE(run.Tap("Close"));
        run.Frames(SECONDS);
        // The menu under the popup, and the playfield's own texts, are in German too.
        EXPECT_EQ(WorldTextOf(run, "modeText"), "MODUS");
        EXPECT_EQ(WorldTextOf(run, "holdIt"), "BALKEN HALTEN UND DREHEN");
        EXPECT_EQ(WorldTextOf(run, "highscore").rfind("Rekord ", 0), 0u);
        EXPECT_EQ(TextOf("UiText.Tagline", false), "Dreh den Balken. Triff die Pfeile.");
    }
    // The next start is in the language chosen, whatever the device says.
    WholeGameRun again(data, 3);
    again.Frames(2);
    EXPECT_EQ(Language::L10n::Instance().CurrentLocale(), "de-DE");
    EXPECT_EQ(app::ChooseStartLocale(again.Engine(), std::nullopt, {"ru-RU"}), "de-DE");
    EXPECT_EQ(app::ChooseStartLocale(again.Engine(), "it-IT", {"ru-RU"}), "it-IT")
        << "--locale wins, and is not kept";
    EXPECT_EQ(ZUM::PrefsWrapper::GetString(Gui::LOCALE_PREF_KEY), "de-DE");
    ZUM::PrefsWrapper::SetString(Gui::LOCALE_PREF_KEY, "xx-YY");
    EXPECT_EQ(app::ChooseStartLocale(again.Engine(), std::nullopt, {"pt", "en-US"}), "pt-BR")
        << "a stored language that is not ours gives way to the device's";
}

/// What a round leaves behind that must not depend on the language.
struct Trace {
    std::vector<std::string> objects, elements, events;
    std::set<std::string> saveKeys;
    int coins = 0;
};

void KeyPaths(const nlohmann::json& j, const std::string& at, std::set<std::string>& out) {
    if (j.is_object())
        for (const auto& [k, v] : j.items()) {
            std::string path = at;
            path.append("/").append(k);
            KeyPaths(v, path, out);
            out.insert(std::move(path));
        }
    else if (j.is_array())
        for (const auto& v : j) KeyPaths(v, at + "[]", out);
}

Trace PlayARound(const std::filesystem::path& data, const std::string& locale) {
    Trace t;
    {
        WholeGameRun run(data, 11, 540, 960, locale);
        run.Frames(30);
        EXPECT_TRUE(run.Tap("Accept"));
        EXPECT_TRUE(run.UntilPopup("Tutorial", 5 * SECONDS));
        EXPECT_TRUE(run.Tap("Play"));
        EXPECT_TRUE(run.StrikeArrows(1, 60 * SECONDS));
        run.Lift();
        run.TurnBeamAway(90);
        EXPECT_TRUE(run.FramesUntil([&] { return run.Lost(); }, 60 * SECONDS));
        EXPECT_TRUE(run.UntilPopup("YouLose", 5 * SECONDS));
        run.Frames(SECONDS);
        const nlohmann::json dump = run.Dump();
        for (const auto& o : dump["objects"]) t.objects.push_back(o["path"].get<std::string>());
        for (const auto& e : dump["gui"]["elements"])
            t.elements.push_back(e["path"].get<std::string>());
        t.coins = dump["game"]["coins"].get<int>();
    }
    std::istringstream lines(apptest::ReadFile(data / "analytics.jsonl"));
    for (std::string line; std::getline(lines, line);) {
        const auto event = nlohmann::json::parse(line);
        std::string shape = event.value("event", std::string("?"));
        if (event.contains("parameters"))
            for (const auto& [k, v] : event["parameters"].items()) shape += " " + k;
        t.events.push_back(shape);
    }
    TempFolder scratch;
    const auto decoded = RunVantle(scratch, {"--save-decode", (data / "GAMESAVE.json").string()});
    EXPECT_EQ(decoded.exitCode, 0) << decoded.err;
    KeyPaths(nlohmann::json::parse(decoded.out), "", t.saveKeys);
    return t;
}

TEST(Languages, NothingButTheTextsDependsOnTheLanguageAndASaveLoadsInAnother) {
    TempFolder folder;
    const Trace english = PlayARound(folder / "en", "en-US");
    const Trace russian = PlayARound(folder / "ru", "ru-RU");
    EXPECT_EQ(russian.objects, english.objects);
    EXPECT_EQ(russian.elements, english.elements);
    EXPECT_EQ(russian.events, english.events);
    EXPECT_EQ(russian.saveKeys, english.saveKeys);
    EXPECT_GT(english.events.size(), 3u);

    // The Russian save, opened in German: the progress is all there.
    const auto data = folder / "ru";
    const auto run = RunVantle(
        folder, {"--headless", "--size", "540x960", "--data-dir", data.string(), "--locale",
                 "de-DE", "--frames", "120", "--dump-state", (folder / "de.json").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto dump = nlohmann::json::parse(apptest::ReadFile(folder / "de.json"));
    EXPECT_EQ(dump["gui"]["screen"], "MainMenu");
    EXPECT_EQ(dump["game"]["coins"], 0) << "a round's coins start at zero";
    const auto decoded = RunVantle(folder, {"--save-decode", (data / "GAMESAVE.json").string()});
    ASSERT_EQ(decoded.exitCode, 0) << decoded.err;
    const auto save = nlohmann::json::parse(decoded.out);
    EXPECT_EQ(save["currencySave"]["currency"][0]["value"], russian.coins);
    EXPECT_EQ(run.err.find("corrupted"), std::string::npos) << run.err;
}

}  // namespace
