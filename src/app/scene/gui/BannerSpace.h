// BannerSpace: keeps the bottom of its rectangle clear of the advert banner.
// The test network's banner is a strip at the bottom of the safe area,
// STRIP_HEIGHT layout units of a width-matched 1080-wide canvas high (so its
// height in pixels follows the screen's width); the game's canvas matches the
// height on tablets, so the same strip takes a different number of the game's
// layout units there. The component sets its rectangle's bottom offset to the
// strip's height in its own canvas's units, every frame (a resize needs
// nothing else). The space is kept whether or not a banner is showing, so
// nothing moves when one loads.
//
// Put it on a full-size child ("Body") of a screen's or popup's content and
// anchor the controls below it.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace app::ui {

class BannerSpace : public engine::Component {
    VANTLE_COMPONENT(BannerSpace)
  public:
    static constexpr float STRIP_HEIGHT = 150;  // layout units at a 1080-wide, width-matched canvas
    /// Extra room above the strip, in the canvas's layout units.
    float gap = 16;

    /// The strip's height in pixels on a screen `screenWidth` pixels wide.
    static float StripPixels(float screenWidth);
    /// The bottom offset for a canvas drawn at `canvasScale` pixels per layout unit.
    float BottomOffset(float screenWidth, float canvasScale) const;

    void OnActivated() override { Apply(); }
    void OnFrame() override { Apply(); }

  private:
    void Apply();
};

/// A full-size child "Body" of `parent` whose bottom stays clear of the banner.
engine::GameObject& AddBannerSafeBody(engine::GameObject& parent, std::string name = "Body");

}  // namespace app::ui
