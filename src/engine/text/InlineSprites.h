// The named sprite sheets that rich text draws inline icons from
// (<sprite="gc_gui" index=0>).
//
// A sheet is an image cut into equal cells, row by row from the top left. By
// default sheet NAME is the image "<folder>/NAME.png" with its side file
// "NAME.png.meta" ({"grid": [columns, rows]}; no side file: one cell), the same
// convention the sprite loader uses. A loader of its own can replace that (to
// take sheets from the resource cache). Sheets are loaded once and shared; a
// sheet that cannot be loaded is reported once and draws nothing.
//
// One per engine (InlineSprites::Of(engine)); main thread only.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Bitmap.h"

namespace engine {
class Engine;
}

namespace engine::text {

struct SpriteSheetCells {
    std::vector<Bitmap> cells;
};

class InlineSprites {
public:
    using Loader = std::function<std::shared_ptr<const SpriteSheetCells>(std::string_view name)>;

    static InlineSprites& Of(Engine& engine);

    void SetFolder(std::filesystem::path folder);
    void SetLoader(Loader loader);
    /// Adds (or replaces) a sheet made in code.
    void Register(std::string name, std::shared_ptr<const SpriteSheetCells> sheet);

    /// The cell, or nullptr (reported once per sheet) when the sheet or the cell is missing.
    const Bitmap* Cell(std::string_view sheet, int index);

    /// Cuts `image` into columns x rows cells, row by row from the top left.
    static std::shared_ptr<SpriteSheetCells> Cut(const Bitmap& image, int columns, int rows);

private:
    std::shared_ptr<const SpriteSheetCells> LoadFromFolder(std::string_view name) const;

    std::filesystem::path folder_;
    Loader loader_;
    std::map<std::string, std::shared_ptr<const SpriteSheetCells>, std::less<>> sheets_;
    std::map<std::string, bool, std::less<>> reported_;
};

}  // namespace engine::text
