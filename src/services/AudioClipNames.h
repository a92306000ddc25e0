// Sound ids: the channels (AudioSourceNames) and the clips (AudioClipNames).
// Values are fixed; the names are the texts callers may use instead of ids.
#pragma once

#include <optional>
#include <string_view>

namespace ZUM::Sounds {

enum class AudioSourceNames {
    invalid = 0,
    ambientMusic = 1,  // the looping background-music channel
    guiFeedback = 2,   // the sound-effect channel
};

enum class AudioClipNames {
    invalid = 100,  // what a name that is not a member parses to
    ambientDefault = 101,
    guiPopupOpened = 102,
    guiDialogOpened = 103,
    guiSinglescreenOpened = 104,
    guiButtonOnClick = 105,
    guiButtonOnPressed = 106,
    guiRandomizationSound = 107,
    guiHitArrow = 200,
    guiHitArrowBonus = 201,
    guiSwipeWorld = 202,
    guiDeath = 203,
};

/// Every clip id in declaration order (invalid first).
inline constexpr AudioClipNames ALL_AUDIO_CLIP_NAMES[] = {
    AudioClipNames::invalid,
    AudioClipNames::ambientDefault,
    AudioClipNames::guiPopupOpened,
    AudioClipNames::guiDialogOpened,
    AudioClipNames::guiSinglescreenOpened,
    AudioClipNames::guiButtonOnClick,
    AudioClipNames::guiButtonOnPressed,
    AudioClipNames::guiRandomizationSound,
    AudioClipNames::guiHitArrow,
    AudioClipNames::guiHitArrowBonus,
    AudioClipNames::guiSwipeWorld,
    AudioClipNames::guiDeath,
};

std::string_view NameOf(AudioClipNames id);
std::string_view NameOf(AudioSourceNames id);
/// The member whose name equals `name` exactly (case matters); invalid otherwise.
AudioClipNames ParseAudioClipName(std::string_view name);
/// The member whose name equals `name` exactly, or nothing.
std::optional<AudioSourceNames> ParseAudioSourceName(std::string_view name);

}  // namespace ZUM::Sounds
