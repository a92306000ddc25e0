// TextSizeGroup: gives a group of best-fit labels one common size, the
// smallest that any of them needs, once.
//
// SetSizeMinimal starts a routine that restores each label's base best-fit
// maximum (recorded the first time), waits for the end of the frame so every
// label has laid out at its base limits, takes the smallest size any label
// used (but not below the largest best-fit minimum), divides by the GUI
// canvas's scale factor, and makes floor(that) + 1 every label's maximum. The
// group then sizes itself no more (updateReady is cleared); the routine ends
// one frame later.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/text/TextRenderer.h"

namespace Gui {

class TextSizeGroup : public engine::Component {
    VANTLE_COMPONENT(TextSizeGroup)
  public:
    static constexpr int DEFAULT_SIZE_MAX = 1000;

    std::vector<engine::Ref<engine::text::TextRenderer>> textComponents;
    bool updateReady = true;
    std::map<const engine::text::TextRenderer*, float> baseTextMaxSizes;
    /// The GUI canvas's scale factor (none: 1).
    std::function<float()> canvasScaleFactor;

    void SetSizeMinimal() { SetSizeMinimal(DEFAULT_SIZE_MAX); }
    void SetSizeMinimal(int smallestSize);
    bool Running() const { return routine_.Running(); }

  private:
    engine::Routine SizeRoutine(int smallestSize);
    engine::RoutineHandle routine_;
};

}  // namespace Gui
