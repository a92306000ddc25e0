/*
 * Applies a fill in one step and keeps no width, so a resized parent counts from the next call.
 */
#include "gui/widgets/StatusSliderLite.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "gui/widgets/SliderSize.h"

namespace Gui {

void StatusSliderLite::SetSliderSize(float value) {
    if (auto* bar = Object().GetComponent<engine::RectTransform>())
        SliderSize::Apply(*bar, value, SliderSize::ParentWidth(*bar), flipedAxis);
}

}  // namespace Gui
