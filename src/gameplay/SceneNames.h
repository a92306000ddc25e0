// The names the round's code looks things up by: scene objects, tags and the
// GUI events it publishes. The scene builders create the objects under these
// names and the components find them by the same constants, so a name is
// spelt once. The names keep their spellings: saved scene data and the
// developer tools refer to them.
#pragma once

namespace Gameplay::SceneNames {

// --- scene objects ---
/// The object with the round's component (Gm), touch to cursor, high scores and locks.
inline constexpr const char* GM = "gm";
/// The beam; also the tag of the shapes that strike arrows (its face, the mode-5 cross).
inline constexpr const char* BEAM = "xd";
/// An arrow's tip: the child with the tip watcher (TopOfArrowTouchesBelka).
inline constexpr const char* TIP = "czubek";
/// What a pooled gameplay arrow is called once the spawner has made it.
inline constexpr const char* ARROW_COPY = "szczalka(Clone)";
/// The field's boundary: an arrow that reaches it goes back to the pool.
inline constexpr const char* WALLS = "WallsOfDeath";
/// The pool of gameplay arrows, with the menu's decorations and the reset.
inline constexpr const char* SPAWNER = "Spawner";
/// The menu's strip of mode numbers.
inline constexpr const char* MODE_STRIP = "modesNumbers";

// --- tags ---
/// The cursor a touch makes (its template and copies).
inline constexpr const char* CURSOR_TAG = "kursor";
/// A stain on the field, cleared by the reset between rounds.
inline constexpr const char* STAIN_TAG = "slad";

// --- GUI events the round publishes ---
/// The round's score, in decimal.
inline constexpr const char* SCORE_UPDATE = "ScoreUpdate";
/// The round's coins, as CurrencyManager::CoinsText writes them.
inline constexpr const char* LOCAL_COINS_UPDATE = "LocalCoinsUpdate";

}  // namespace Gameplay::SceneNames
