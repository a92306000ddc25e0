// FontStyles: the named text styles of the GUI content list "fontStyles".
//
// The name -> style map is rebuilt from the content list whenever its size
// differs from the list's. Two styles with one name are a content error: the
// map is not built (logged) and lookups find nothing. A name no style carries
// logs an error and gives none, so the caller applies nothing.
// Scene-placed (Manager<FontStyles>).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/FontStyle.h"
#include "core/Manager.h"

namespace Gui {

class FontStyles : public ZUM::Managers::Manager<FontStyles> {
    VANTLE_COMPONENT(FontStyles)
  public:
    FontStyles() = default;
    FontStyles(const FontStyles& other) : ZUM::Managers::Manager<FontStyles>(other) {}

    std::map<std::string, FontStyle> fontStylesDict;

    /// The style called `name`, or nullptr (logged) when none is.
    const FontStyle* GetFontStyle(const std::string& name);
    std::vector<std::string> GetFontNames();

  private:
    void Sync();
};

}  // namespace Gui
