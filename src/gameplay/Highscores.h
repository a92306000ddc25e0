// Highscores: one high score per play mode, kept in the preferences store
// under "highscores" (ArrayPrefs' stored form: Base64 of a type byte 1 and
// each slot as a little-endian int32; slot 0 belongs to no mode). A stored
// value that cannot be read is logged by ArrayPrefs and the table starts again
// from zeros of the full size.
//
// A new high score saves the preferences store at once (once per round: only
// the death of a round stores one), so a crash or a killed app afterwards
// cannot lose it. The caption "highscore" shows the selected mode's record on
// the menu.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"

namespace Gameplay {

class Highscores : public engine::Component {
    VANTLE_COMPONENT(Highscores)
  public:
    static constexpr std::string_view PREFS_KEY = "highscores";

    static std::vector<std::int32_t>& highscores();
    int modesAmount = 5;

    /// Reads the stored table; zeros of size modes + 1 when absent or unreadable.
    static std::vector<std::int32_t> LoadTable(int modes);
    /// Stores `score` for `tryb` when it beats the record, then writes the table.
    void saveHighscore(int score, int tryb);
    /// Sum of every entry (0 while there is no table).
    static std::int32_t GetScoreTotal();

    void OnBeforeFirstFrame() override;
    void OnFrame() override;

  private:
    engine::Ref<engine::GameObject> highscoreCount_;
};

}  // namespace Gameplay
