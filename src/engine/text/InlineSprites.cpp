/*
 * Finds the bitmap for a numbered cell of a named sheet. Cell looks in sheets_ and, when the name
 * is new, fills the entry from the custom loader if one is set, else from the engine's resources.
 * A failed load is stored as null and not tried again until MapSheet, SetLoader or Register drops
 * or replaces the entry. Cut makes a sheet from a plain grid image and leaves this cache alone.
 */
#include "engine/text/InlineSprites.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine::text {

namespace {
struct InlineSpritesSlot {
    std::unique_ptr<InlineSprites> instance;
};
}  // namespace

InlineSprites& InlineSprites::Of(Engine& engine) {
    auto& slot = engine.Service<InlineSpritesSlot>();
    // Made at the first request, because the constructor needs the engine, which the slot does not
    // have.
    if (!slot.instance) slot.instance = std::make_unique<InlineSprites>(&engine);
    return *slot.instance;
}

void InlineSprites::MapSheet(std::string name, std::string resourcePath) {
    // The cached sheet may come from the old path; without this, Cell would go on returning it.
    // The erase comes first because name is moved from below.
    sheets_.erase(name);
    reported_.clear();
    paths_[std::move(name)] = std::move(resourcePath);
}

void InlineSprites::SetLoader(Loader loader) {
    loader_ = std::move(loader);
    // This also drops sheets added through Register, so they have to be registered after the
    // loader is set.
    sheets_.clear();
    reported_.clear();
}

void InlineSprites::Register(std::string name, std::shared_ptr<const SpriteSheetCells> sheet) {
    sheets_[std::move(name)] = std::move(sheet);
}

std::shared_ptr<SpriteSheetCells> InlineSprites::Cut(const Bitmap& image, int columns, int rows) {
    auto sheet = std::make_shared<SpriteSheetCells>();
    if (image.Empty() || columns <= 0 || rows <= 0) return sheet;
    // The division drops remainders: an image 100 wide in 3 columns gives cells 33 wide and leaves
    // out the last pixel column.
    const int cw = image.width / columns, ch = image.height / rows;
    if (cw <= 0 || ch <= 0) return sheet;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            Bitmap cell(cw, ch);
            for (int y = 0; y < ch; ++y)
                std::copy(image.At(c * cw, r * ch + y), image.At(c * cw, r * ch + y) + static_cast<std::ptrdiff_t>(cw) * 4,
                          cell.At(0, y));
            sheet->cells.push_back(std::move(cell));
        }
    return sheet;
}

std::shared_ptr<const SpriteSheetCells> InlineSprites::LoadFromResources(
    std::string_view name) const {
    // Without an engine, cells can only come from a loader or from registered sheets.
    if (!engine_) return nullptr;
    auto mapped = paths_.find(name);
    const std::string path = mapped != paths_.end() ? mapped->second : std::string(name);
    Resources& resources = engine_->Service<Resources>();
    if (resources.Locate(path, Resources::Kind::Image).empty()) return nullptr;
    auto sheet = resources.LoadSpriteSheet(path);
    if (!sheet) return nullptr;
    auto cells = std::make_shared<SpriteSheetCells>();
    for (const auto& sprite : *sheet) {
        if (!sprite || !sprite->image) continue;
        const Image rgba = sprite->image->Format() == PixelFormat::RGBA32
                               ? *sprite->image
                               : sprite->image->Converted(PixelFormat::RGBA32);
        const int x0 = static_cast<int>(sprite->rect.x), y0 = static_cast<int>(sprite->rect.y);
        const int w = static_cast<int>(sprite->rect.width),
                  h = static_cast<int>(sprite->rect.height);
        Bitmap cell(std::max(0, w), std::max(0, h));
        for (int y = 0; y < cell.height; ++y)
            for (int x = 0; x < cell.width; ++x) {
                const Image::Rgba p = rgba.GetPixel(x0 + x, y0 + y);
                std::uint8_t* d = cell.At(x, y);
                d[0] = p.r, d[1] = p.g, d[2] = p.b, d[3] = p.a;
            }
        cells->cells.push_back(std::move(cell));
    }
    return cells;
}

const Bitmap* InlineSprites::Cell(std::string_view sheet, int index) {
    auto it = sheets_.find(sheet);
    if (it == sheets_.end()) {
        auto loaded = loader_ ? loader_(sheet) : LoadFromResources(sheet);
        it = sheets_.emplace(std::string(sheet), std::move(loaded)).first;
    }
    const auto& cells = it->second;
    // The pointer refers into the cached sheet, so it should not be kept across calls that drop or
    // replace that sheet.
    if (cells && index >= 0 && static_cast<std::size_t>(index) < cells->cells.size())
        return &cells->cells[static_cast<std::size_t>(index)];
    // The key joins sheet and index, so "icons#3" and "icons#4" are each reported once.
    std::string key = fmt::format("{0}#{1}", sheet, index);
    if (!reported_[key]) {
        if (cells)
            log::Warning("Text - sprite sheet \"{0}\" has no cell {1}", sheet, index);
        else
            log::Warning("Text - sprite sheet \"{0}\" not found", sheet);
    }
    reported_[key] = true;
    return nullptr;
}

}  // namespace engine::text
