// The two settings that gate sound, as SoundManager reads them: whether the
// settings manager is prepared, the sounds switch and the music volume.
//
// The settings manager provides an implementation once it exists in the run;
// while SoundManager has none, it behaves as if the settings manager were not
// prepared yet (effects play, ambient music is not gated).
#pragma once

namespace ZUM::Sounds {

class SoundSettingsSource {
  public:
    virtual ~SoundSettingsSource() = default;
    virtual bool Prepared() const = 0;
    virtual bool Sounds() const = 0;
    /// 1 when music is on.
    virtual float MusicVolume() const = 0;
};

}  // namespace ZUM::Sounds
