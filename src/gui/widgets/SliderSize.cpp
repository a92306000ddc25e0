/*
 * Turns a fill fraction and a full width into corner offsets that pull in one side of the bar, and
 * reads that width from the parent rectangle.
 */
#include "gui/widgets/SliderSize.h"

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"

namespace Gui::SliderSize {

void Apply(engine::RectTransform& bar, float fill, float width, bool flipedAxis) {
    if (flipedAxis) {
        bar.SetOffsetMin({(1 - fill) * width, 0});
        bar.SetOffsetMax({0, 0});
    } else {
        bar.SetOffsetMin({0, 0});
        // Fill 0.25 of width 200 puts the right offset at -150.
        bar.SetOffsetMax({(fill - 1) * width, 0});
    }
}

float ParentWidth(const engine::RectTransform& bar) {
    if (const engine::RectTransform* parent = bar.ParentRectTransform())
        return parent->Rect().width;
    return static_cast<float>(bar.GetEngine().Service<engine::Screen>().width);
}

}  // namespace Gui::SliderSize
