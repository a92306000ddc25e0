// The notice that tells the player their progress is not being saved, and when
// it is saved again. The game's save manager sends SAVE_NOTICE_EVENT as a GUI
// event with the text's key when writes start to fail and when one works again;
// the scene shows it, in the player's language, for a few seconds
// (app/scene/gui/SaveNoticeBuilder.h).
#pragma once

#include <string>
#include <string_view>

namespace ZUM::Managers {

inline constexpr std::string_view SAVE_NOTICE_EVENT = "SaveNotice";
inline constexpr std::string_view SAVED_AGAIN_NOTICE =
    "{SaveNoticeSavedAgain}";  // "Progress is saved again"

/// The key of "Progress can't be saved", with the reason a player can act on when `error`
/// (a failed write's message) names one: storage full ("{SaveNoticeFull}"), read-only
/// ("{SaveNoticeReadOnly}") or not writable ("{SaveNoticeNotWritable}"); else
/// "{SaveNoticeCantSave}".
std::string SaveFailedNotice(std::string_view error);

}  // namespace ZUM::Managers
