/*
 * Translates sound ids to their texts and back. The NameOf switches hold the texts, and the
 * parsers search by calling NameOf on each listed id. A new member therefore needs a case here
 * plus an entry in ALL_AUDIO_CLIP_NAMES or in the list inside ParseAudioSourceName, or its name
 * will not parse.
 */
#include "services/AudioClipNames.h"

namespace ZUM::Sounds {

std::string_view NameOf(AudioClipNames id) {
    switch (id) {
        case AudioClipNames::invalid:
            return "invalid";
        case AudioClipNames::ambientDefault:
            return "ambientDefault";
        case AudioClipNames::guiPopupOpened:
            return "guiPopupOpened";
        case AudioClipNames::guiDialogOpened:
            return "guiDialogOpened";
        case AudioClipNames::guiSinglescreenOpened:
            return "guiSinglescreenOpened";
        case AudioClipNames::guiButtonOnClick:
            return "guiButtonOnClick";
        case AudioClipNames::guiButtonOnPressed:
            return "guiButtonOnPressed";
        case AudioClipNames::guiRandomizationSound:
            return "guiRandomizationSound";
        case AudioClipNames::guiHitArrow:
            return "guiHitArrow";
        case AudioClipNames::guiHitArrowBonus:
            return "guiHitArrowBonus";
        case AudioClipNames::guiSwipeWorld:
            return "guiSwipeWorld";
        case AudioClipNames::guiDeath:
            return "guiDeath";
    }
    // Reached by a number cast to the enum without being a member, such as 108.
    return "invalid";
}

std::string_view NameOf(AudioSourceNames id) {
    switch (id) {
        case AudioSourceNames::invalid:
            return "invalid";
        case AudioSourceNames::ambientMusic:
            return "ambientMusic";
        case AudioSourceNames::guiFeedback:
            return "guiFeedback";
    }
    return "invalid";
}

AudioClipNames ParseAudioClipName(std::string_view name) {
    for (AudioClipNames id : ALL_AUDIO_CLIP_NAMES)
        if (NameOf(id) == name) return id;
    // The text "invalid" and an unknown text give the same result here, so callers cannot tell
    // them apart.
    return AudioClipNames::invalid;
}

std::optional<AudioSourceNames> ParseAudioSourceName(std::string_view name) {
    for (AudioSourceNames id :
         {AudioSourceNames::invalid, AudioSourceNames::ambientMusic, AudioSourceNames::guiFeedback})
        if (NameOf(id) == name) return id;
    // Unlike the clip parser, an unknown text gives nothing, while "invalid" gives the member of
    // that name.
    return std::nullopt;
}

}  // namespace ZUM::Sounds
