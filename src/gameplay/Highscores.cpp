/*
 * Keeps the record table in memory, per engine, and mirrors it to the preferences. The first-frame
 * step loads it, saveHighscore updates it after a round, and the menu caption reads it each frame.
 * Other code gets the table by reference, so it sees changes at once.
 */
#include "gameplay/Highscores.h"

#include <fmt/format.h>

#include "content/L10n.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/UiText.h"
#include "gameplay/ChangingMode.h"
#include "gameplay/Gm.h"
#include "gameplay/PerEngine.h"
#include "gameplay/SceneNames.h"
#include "gameplay/TrybControl.h"
#include "services/ArrayPrefs.h"
#include "services/PrefsWrapper.h"

namespace Gameplay {

namespace {
struct HighscoreTable {
    std::vector<std::int32_t> values;
};
}  // namespace

std::vector<std::int32_t>& Highscores::highscores() {
    return PerEngine<HighscoreTable>().values;
}

std::vector<std::int32_t> Highscores::LoadTable(int modes) {
    // One extra slot lets the mode number be the index: 5 modes need slots 0 to 5.
    const std::size_t size = static_cast<std::size_t>(modes) + 1;
    std::vector<std::int32_t> table = ZUM::ArrayPrefs::GetIntArray(PREFS_KEY, 0, size);
    // A refused value gives nothing; a shorter one cannot be indexed by mode. Both start
    // again from zeros of the full size (a longer one keeps its extra slots).
    if (table.size() < size) table.resize(size, 0);
    return table;
}

void Highscores::saveHighscore(int score, int tryb) {
    auto& table = highscores();
    if (tryb < 0) return;
    // Mode 7 on a table of 6 grows it to 8, with zeros between.
    if (static_cast<std::size_t>(tryb) >= table.size()) table.resize(tryb + 1, 0);
    // Equalling the record is not a new one.
    const bool newRecord = score > table[tryb];
    if (newRecord) {
        table[tryb] = score;
        // Called after the slot is written, so the table already holds the new record.
        TrybControl::updateTheBlockedOnes();
    }
    // The table is handed over on every valid call, but the store is saved only for a record.
    ZUM::ArrayPrefs::SetIntArray(PREFS_KEY, table);
    if (newRecord) ZUM::PrefsWrapper::Save();
}

std::int32_t Highscores::GetScoreTotal() {
    std::int32_t total = 0;
    for (std::int32_t v : highscores()) total += v;
    return total;
}

void Highscores::OnBeforeFirstFrame() {
    modesAmount = ChangingMode::modesAmount;
    // Loaded before TrybControl is started below, which by its name's order expects the table to
    // be filled.
    highscores() = LoadTable(modesAmount);
    highscoreCount_ = engine::Ref<engine::GameObject>(GetScene().Find("highscore"));
    if (engine::GameObject* gm = GetScene().Find(SceneNames::GM))
        if (auto* control = gm->GetComponent<TrybControl>()) control->startAfterHighscore();
}

void Highscores::OnFrame() {
    if (!Gm::InMenu()) return;
    const auto& table = highscores();
    // Drops the fraction, so 3.5 shows the record of mode 3.
    const int mode = static_cast<int>(Gm::tryb());
    if (table.empty() || static_cast<int>(table.size()) < mode + 1 || mode < 0) return;
    engine::GameObject* caption = highscoreCount_.Get();
    if (!caption) return;
    const std::string text =
        Language::L10n::Instance().Format("{HighScore{0}}", {std::to_string(table[mode])});
    if (auto* ui = caption->GetComponent<engine::UiText>()) {
        // Runs each menu frame, so the text is set only when it differs.
        if (ui->GetText() != text) ui->SetText(text);
    } else if (auto* world = caption->GetComponent<engine::text::TextRenderer>()) {
        if (world->Text() != text) world->SetText(text);
    }
}

}  // namespace Gameplay
