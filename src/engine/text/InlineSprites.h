// The named sprite sheets that rich text draws inline icons from
// (<sprite="gc_gui" index=0>).
//
// A sheet name is mapped to a sprite-sheet resource (MapSheet("gc_gui",
// "sprites/coin")); an unmapped name is taken as the resource path itself. The
// sheet is cut by the resource's side file (its "grid"), so cell n is sprite n
// of Resources::LoadSpriteSheet. A loader of its own can replace that, and
// sheets made in code can be registered. Sheets are loaded once and shared; a
// sheet or cell that cannot be found is reported once and draws nothing.
//
// One per engine (InlineSprites::Of(engine)); main thread only.
#pragma once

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

    explicit InlineSprites(Engine* engine = nullptr) : engine_(engine) {}
    static InlineSprites& Of(Engine& engine);

    /// Sheet `name` is the sprite-sheet resource at `resourcePath`.
    void MapSheet(std::string name, std::string resourcePath);
    void SetLoader(Loader loader);
    /// Adds (or replaces) a sheet made in code.
    void Register(std::string name, std::shared_ptr<const SpriteSheetCells> sheet);

    /// The cell, or nullptr (reported once per sheet and cell) when it is missing.
    const Bitmap* Cell(std::string_view sheet, int index);

    /// Cuts `image` into columns x rows cells, row by row from the top left.
    static std::shared_ptr<SpriteSheetCells> Cut(const Bitmap& image, int columns, int rows);

  private:
    std::shared_ptr<const SpriteSheetCells> LoadFromResources(std::string_view name) const;

    Engine* engine_;
    Loader loader_;
    std::map<std::string, std::string, std::less<>> paths_;
    std::map<std::string, std::shared_ptr<const SpriteSheetCells>, std::less<>> sheets_;
    std::map<std::string, bool, std::less<>> reported_;
};

}  // namespace engine::text
