// IScrollSnapListener: the screen a snapping list tells when its selected
// element changes (single screens implement it).
#pragma once

#include <cstdint>

namespace Gui {

class IScrollSnapListener {
  public:
    virtual ~IScrollSnapListener() = default;
    virtual void OnScrollElementChanged(std::int32_t scrollId, std::int32_t selectedIndex) = 0;
};

}  // namespace Gui
