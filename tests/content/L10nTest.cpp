/*
 * Checks text lookup from the packed string form of a key up to the shipped translation files.
 * Packing is tested as plain string functions, while lookups go through L10n::Instance() with an
 * engine whose texts come from the asset folder or from a map in memory; that source has to be in
 * place before the first lookup. The shipped tables and policies are read straight from disk
 * instead, so the fallback to en-US cannot hide a gap in them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "content/ContentResources.h"
#include "content/L10n.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "support/LocaleTestName.h"

using Language::L10n;

namespace {

// A packed text is "$", the key in braces, then for each argument a semicolon and the argument in
// braces. The key has braces of its own, so unpacking has to pair them up and cannot stop at the
// first closing one.
TEST(L10nPack, PackedFormsRoundTrip) {
    EXPECT_EQ(L10n::Pack("{Price{0}}", 5), "${{Price{0}}};{5}");
    EXPECT_EQ(L10n::Pack("{HighScore{0}}", 12), "${{HighScore{0}}};{12}");
    EXPECT_EQ(L10n::Unpack("${{HighScore{0}}};{12}"),
              (std::vector<std::string>{"{HighScore{0}}", "12"}));
    EXPECT_EQ(L10n::Unpack("${{Ok}}"), (std::vector<std::string>{"{Ok}"}));
    // Keys and arguments of every shape come back as they went in.
    const std::vector<std::vector<std::string>> cases = {
        {"{A}"}, {"{A{0}{1}}", "x", "y"}, {"{A{0}}", ""}, {"{A{0}}", "3.5"}, {"{A{0}}", "{Ok}"}};
    // The first string of a case is the key and the rest are its arguments. An empty argument must
    // survive as an argument, and one that looks like a key must come back as plain text.
    for (const auto& c : cases) {
        std::vector<std::string> args(c.begin() + 1, c.end());
        EXPECT_EQ(L10n::Unpack(L10n::Pack(c[0], args)), c) << L10n::Pack(c[0], args);
    }
    EXPECT_EQ(L10n::Pack("{K}", std::string("a"), 2, 1.5), "${{K}};{a};{2};{1.5}");
}

// The outer braces make a text a key, while an inner value is a numbered slot inside it. An empty
// string is no key. A valid locale is one the game declares: "en-GB" is well formed and still
// refused.
TEST(L10nPack, TextFormTests) {
    EXPECT_FALSE(L10n::IsTranslationText(""));
    EXPECT_TRUE(L10n::IsTranslationText("{Ok}"));
    EXPECT_TRUE(L10n::IsTranslationText("${{Ok}}"));
    EXPECT_FALSE(L10n::IsTranslationText("Ok"));
    EXPECT_TRUE(L10n::HasInnerValue("{HighScore{0}}"));
    EXPECT_FALSE(L10n::HasInnerValue("{Ok}"));
    EXPECT_TRUE(L10n::LocaleValid("en-US"));
    EXPECT_FALSE(L10n::LocaleValid("en-GB"));
}

class L10nTest : public ::testing::Test {
  protected:
    engine::Engine engine;
    void SetUp() override {
        engine.Service<engine::Resources>().SetRoot(VANTLE_SOURCE_DIR "/assets");
    }
};

// Plain keys, packed keys and Format with separate arguments must lead to the same texts.
TEST_F(L10nTest, TranslatesKeysAndPackedKeysWithArguments) {
    L10n& l = L10n::Instance();
    EXPECT_EQ(l.__("{Ok}"), "OK");
    EXPECT_EQ(l.__(L10n::Pack("{HighScore{0}}", 12)), "Best 12");
    EXPECT_EQ(l.__("${{Ok}}"), "OK");
    EXPECT_EQ(l.Format("{HighScore{0}}", {"7"}), "Best 7");
    EXPECT_EQ(l.__("{HighScore{0}}"), "Best {0}");  // no arguments: the text as stored
    EXPECT_EQ(l.CurrentLocale(), "en-US");
}

TEST_F(L10nTest, UnknownKeyGivesItselfAndOneWarningPerKey) {
    L10n& l = L10n::Instance();
    // A first lookup before the capture starts keeps anything logged by it out of the counts
    // below.
    l.__("{Ok}");
    engine::LogCapture log;
    EXPECT_EQ(l.__("{Nope}"), "{Nope}");
    EXPECT_EQ(l.__("{Nope}"), "{Nope}");
    EXPECT_EQ(l.__("{Other}"), "{Other}");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Localization - no text for key \"{Nope}\""), 1);
    // Three lookups of two unknown keys give two warnings, so the repeat of the first key was
    // silent.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
}

TEST_F(L10nTest, ArgumentsThatDoNotFitTheTextLeaveItUnformatted) {
    engine::LogCapture log;
    EXPECT_EQ(L10n::Instance().__(L10n::Pack("{Ok}", 1, 2)), "OK");  // extra arguments are ignored
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(L10nTest, MissingTableLogsAndKeysReadAsThemselves) {
    // A reader that returns nothing stands for a missing file, whatever the asset folder holds. It
    // is replaced before the first lookup of this test.
    ZUM::Content::ContentResources::Of(engine).SetReader(
        [](std::string_view) { return std::nullopt; });
    engine::LogCapture log;
    EXPECT_EQ(L10n::Instance().__("{Ok}"), "{Ok}");
    EXPECT_TRUE(log.Contains("Localization/en-US - not found in Resources"));
}

TEST(L10nTable, HoldsEveryKeyTheCodeUsesAndEveryTextIsFormattable) {
    std::ifstream in(VANTLE_SOURCE_DIR "/assets/Localization/en-US.json");
    ASSERT_TRUE(in);
    // Invalid JSON makes the parse throw, which fails the test.
    const auto table = nlohmann::json::parse(in);
    // This list is kept by hand: a key newly used in code is checked here once it is added.
    for (const char* key : {"{Ok}", "{Cancel}", "{Continue}", "{PrivacyPolicyForceing}",
                            "{NoAdToDisplay}", "{YourRewardIsFiveFold}", "{HighScore{0}}",
                            "{Price{0}}", "{On}", "{Off}", "{Loading}", "{Loaded}", "{Language}"})
        EXPECT_TRUE(table.contains(key)) << key;
    for (const auto& [key, text] : table.items()) {
        ASSERT_TRUE(text.is_string()) << key;
        EXPECT_TRUE(L10n::IsTranslationText(key)) << key;
        // A key with a slot has a text with a slot, and the text formats with its arguments.
        // The reward dialog's key keeps its old name: its text says the offer's multiplier.
        if (key != "{YourRewardIsFiveFold}")
            EXPECT_EQ(L10n::HasInnerValue(key), L10n::HasInnerValue(text.get<std::string>()))
                << key;
        else
            EXPECT_TRUE(L10n::HasInnerValue(text.get<std::string>())) << key;
        // Two arguments are supplied, so a text may use slots 0 and 1; a higher slot or a stray
        // brace makes fmt throw. The runtime wrapper is needed because the text is not known at
        // compile time.
        EXPECT_NO_THROW((void)fmt::format(fmt::runtime(text.get<std::string>()), "1", "2")) << key;
    }
}

// --- The shipped translations --------------------------------------------------------------

nlohmann::json ReadTable(const std::string& locale) {
    std::ifstream in(VANTLE_SOURCE_DIR "/assets/Localization/" + locale + ".json");
    // A missing file gives a null value and a malformed one a discarded value, as exceptions are
    // turned off. Neither is an object, so callers test is_object() before they use the table.
    if (!in) return nlohmann::json();
    return nlohmann::json::parse(in, nullptr, false);
}

/// What a translation must carry over unchanged: its "{N}" slots, its inline tags ("<sprite=..>",
/// "<color=..>") and its line breaks, in sorted order.
std::vector<std::string> Fixtures(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char open = text[i];
        // An ordinary character has no closing partner and is skipped, as is a line break once it
        // has been recorded.
        const char close = open == '{' ? '}' : open == '<' ? '>' : '\0';
        if (open == '\n') out.emplace_back("\\n");
        if (!close) continue;
        const std::size_t end = text.find(close, i);
        if (end == std::string::npos) {
            // The marker has no match in a well-formed text, so a lost closing brace or bracket
            // shows up in the comparison.
            out.push_back(std::string("unclosed ") + open);
            continue;
        }
        out.push_back(text.substr(i, end - i + 1));
        // Jumps to the closing character so that the inside of a slot or tag is not scanned again.
        i = end;
    }
    // A translation may change the word order: "{0} of {1}" and "{1}: {0}" both give "{0}", "{1}".
    // Duplicates are kept, so a slot used twice must be used twice in the translation too.
    std::sort(out.begin(), out.end());
    return out;
}

// The parameter is a locale code such as "de-DE", which also forms the file names.
class ShippedLocale : public ::testing::TestWithParam<std::string> {};

// The tables are compared in both directions: the first loop finds keys and fixtures the
// translation lost, the last one finds leftover keys that en-US does not have.
TEST_P(ShippedLocale, HasEveryKeyOfTheDefaultWithItsSlotsTagsAndBreaks) {
    const auto reference = ReadTable("en-US");
    const auto table = ReadTable(GetParam());
    ASSERT_TRUE(table.is_object()) << GetParam() << ".json is missing or not a JSON object";
    for (const auto& [key, text] : reference.items()) {
        ASSERT_TRUE(table.contains(key)) << GetParam() << " lacks " << key;
        ASSERT_TRUE(table[key].is_string()) << GetParam() << " " << key;
        const std::string translated = table[key].get<std::string>();
        EXPECT_FALSE(translated.empty()) << GetParam() << " " << key;
        EXPECT_EQ(Fixtures(translated), Fixtures(text.get<std::string>()))
            << GetParam() << " " << key << ": \"" << translated << "\"";
    }
    for (const auto& [key, text] : table.items())
        EXPECT_TRUE(reference.contains(key)) << GetParam() << " has " << key << ", en-US does not";
}

// A file that cannot be opened reads as an empty string, which the policy test checks for. Binary
// mode keeps the line endings as stored.
std::string ReadText(const std::string& file) {
    std::ifstream in(VANTLE_SOURCE_DIR "/assets/Text/" + file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The numbered headings ("1. ", "2. ", ...) that begin the policy's lines.
std::vector<std::string> Sections(const std::string& policy) {
    // A line must be longer than two characters before its first two are looked at. The cast is
    // needed because isdigit is undefined for negative char values, which UTF-8 text can contain.
    std::vector<std::string> out;
    std::istringstream lines(policy);
    for (std::string line; std::getline(lines, line);)
        if (line.size() > 2 && std::isdigit(static_cast<unsigned char>(line[0])) && line[1] == '.')
            out.push_back(line.substr(0, 2));
    return out;
}

TEST_P(ShippedLocale, HasItsOwnPrivacyPolicyWithEverySection) {
    if (GetParam() == L10n::DEFAULT_LOCALE) GTEST_SKIP() << "the default's is Text/PRIVACY_POLICY";
    const std::string english = ReadText("PRIVACY_POLICY.txt");
    const std::string policy = ReadText("PRIVACY_POLICY_" + GetParam() + ".txt");
    ASSERT_FALSE(policy.empty()) << "assets/Text/PRIVACY_POLICY_" << GetParam() << ".txt";
    // An English copy under the locale's file name would pass the other checks, so it is ruled out
    // here.
    EXPECT_NE(policy, english);
    EXPECT_EQ(Sections(policy), Sections(english));
    EXPECT_NE(policy.find("GAMESAVE.json"), std::string::npos) << "the file's name as it is";
}

// The parameters are the declared locales themselves, so declaring a new one adds its tests and
// with them the need for its table and its policy.
INSTANTIATE_TEST_SUITE_P(EveryDeclaredLocale, ShippedLocale,
                         ::testing::ValuesIn(L10n::DECLARED_LOCALES),
                         testing_support::LocaleTestName);

// Entries are tried in the user's order, each by its language if its region is not declared,
// before the next one is looked at. With "en-GB" first, English is chosen although "ru-RU" would
// be an exact match. The default answers when no entry fits.
TEST(L10nLocales, TheBestMatchOfTheDevicesLanguages) {
    struct Case {
        std::vector<std::string> preferred;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {{"de-DE"}, "de-DE"},
        {{"de-AT", "en-US"}, "de-DE"},       // the language counts when the region is not ours
        {{"pt"}, "pt-BR"},                   // a language alone
        {{"pt_PT.UTF-8"}, "pt-BR"},          // POSIX form, another region
        {{"ja-JP", "fr-CA"}, "fr-FR"},       // the first entry we can serve
        {{"en-GB", "ru-RU"}, "en-US"},       // order wins over exactness
        {{"RU"}, "ru-RU"},                   // case does not matter
        {{"ja-JP", "zh-Hans-CN"}, "en-US"},  // none of ours
        {{}, "en-US"},                       // the device says nothing
        {{"", "C", "tr-TR"}, "tr-TR"},       // empty and "C" entries are passed over
    };
    for (const auto& c : cases)
        EXPECT_EQ(L10n::BestLocale(c.preferred), c.expected)
            << (c.preferred.empty() ? "(none)" : c.preferred.front());
}

TEST(L10nLocales, EveryDeclaredLocaleHasItsOwnName) {
    // A locale without a name is returned as its code, as "xx-XX" shows, so a difference proves
    // that a name exists.
    for (const auto& locale : L10n::DECLARED_LOCALES) EXPECT_NE(L10n::LocaleName(locale), locale);
    EXPECT_EQ(L10n::LocaleName("de-DE"), "Deutsch");
    EXPECT_EQ(L10n::LocaleName("xx-XX"), "xx-XX");
}

/// Tables served from memory: en-US in full, and what each test gives the others.
class L10nFallbackTest : public ::testing::Test {
  protected:
    engine::Engine engine;
    // The transparent comparator lets the reader look up a string_view without building a string.
    std::map<std::string, std::string, std::less<>> files{
        {"Localization/en-US", R"({"{Ok}": "OK", "{Best{0}}": "Best {0}", "{Play}": "Play"})"}};
    void SetUp() override {
        ZUM::Content::ContentResources::Of(engine).SetReader(
            [this](std::string_view path) -> std::optional<std::string> {
                // The map is searched at each read, so a test can add its tables after SetUp, as
                // long as it does so before it switches the locale.
                auto it = files.find(path);
                if (it == files.end()) return std::nullopt;
                return it->second;
            });
    }
};

TEST_F(L10nFallbackTest, AKeyTheLocaleLacksShowsTheDefaultsTextWarnedOnce) {
    files["Localization/de-DE"] = R"({"{Ok}": "OK", "{Best{0}}": "Rekord {0}"})";
    L10n& l = L10n::Instance();
    ASSERT_TRUE(l.SetLocale("de-DE"));
    // The capture starts after the switch, so the counts hold lookups alone.
    engine::LogCapture log;
    EXPECT_EQ(l.__("{Play}"), "Play");
    EXPECT_EQ(l.__("{Play}"), "Play");
    EXPECT_EQ(l.__(L10n::Pack("{Best{0}}", 3)), "Rekord 3");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning,
                        "Localization - no text for key \"{Play}\" in locale de-DE; the en-US "
                        "text is shown"),
              1);
    // The German text for the packed key exists and adds no warning, so the one for "{Play}" is
    // the total. The unknown key is looked up after this count.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(l.__("{Nowhere}"), "{Nowhere}");  // in neither table: the key itself
}

TEST_F(L10nFallbackTest, ABrokenOrMissingTableLeavesTheDefaultInUse) {
    struct Case {
        std::string locale;
        std::optional<std::string> file;
        std::string logged;
    };
    // Three ways to fail: JSON cut off in the middle, valid JSON that is not an object, and no
    // file.
    const std::vector<Case> cases = {
        {"fr-FR", R"({"{Ok}": "OK", )", "Localization/fr-FR - is empty or invalid"},
        {"it-IT", R"(["not", "an", "object"])", "Localization/it-IT - is empty or invalid"},
        {"pl-PL", std::nullopt, "Localization/pl-PL - not found in Resources"},
    };
    L10n& l = L10n::Instance();
    for (const auto& c : cases) {
        if (c.file) files["Localization/" + c.locale] = *c.file;
        engine::LogCapture log;
        // A failed switch must report false, keep en-US as the current locale and still answer
        // lookups from its table.
        EXPECT_FALSE(l.SetLocale(c.locale)) << c.locale;
        EXPECT_EQ(l.CurrentLocale(), "en-US") << c.locale;
        EXPECT_TRUE(log.Contains(c.logged)) << c.locale;
        EXPECT_TRUE(log.Contains("the texts of " + c.locale + " cannot be read; en-US is used"));
        EXPECT_EQ(l.__("{Play}"), "Play") << c.locale;
    }
    EXPECT_FALSE(l.SetLocale("xx-XX"));  // not one of the game's: nothing changes
    EXPECT_EQ(l.CurrentLocale(), "en-US");
}

}  // namespace
