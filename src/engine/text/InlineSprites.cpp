#include "engine/text/InlineSprites.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/text/BitmapPng.h"

namespace engine::text {

InlineSprites& InlineSprites::Of(Engine& engine) { return engine.Service<InlineSprites>(); }

void InlineSprites::SetFolder(std::filesystem::path folder) {
    folder_ = std::move(folder);
    sheets_.clear();
    reported_.clear();
}

void InlineSprites::SetLoader(Loader loader) {
    loader_ = std::move(loader);
    sheets_.clear();
    reported_.clear();
}

void InlineSprites::Register(std::string name, std::shared_ptr<const SpriteSheetCells> sheet) {
    sheets_[std::move(name)] = std::move(sheet);
}

std::shared_ptr<SpriteSheetCells> InlineSprites::Cut(const Bitmap& image, int columns, int rows) {
    auto sheet = std::make_shared<SpriteSheetCells>();
    if (image.Empty() || columns <= 0 || rows <= 0) return sheet;
    const int cw = image.width / columns, ch = image.height / rows;
    if (cw <= 0 || ch <= 0) return sheet;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            Bitmap cell(cw, ch);
            for (int y = 0; y < ch; ++y)
                std::copy(image.At(c * cw, r * ch + y), image.At(c * cw, r * ch + y) + cw * 4,
                          cell.At(0, y));
            sheet->cells.push_back(std::move(cell));
        }
    return sheet;
}

std::shared_ptr<const SpriteSheetCells> InlineSprites::LoadFromFolder(std::string_view name) const {
    if (folder_.empty() || name.find('/') != std::string_view::npos ||
        name.find('\\') != std::string_view::npos || name.find("..") != std::string_view::npos)
        return nullptr;
    const std::filesystem::path file = folder_ / (std::string(name) + ".png");
    Bitmap image = ReadPng(file);
    if (image.Empty()) return nullptr;
    int columns = 1, rows = 1;
    std::ifstream meta(file.string() + ".meta");
    if (meta) {
        auto json = nlohmann::json::parse(meta, nullptr, false);
        if (json.is_object() && json.contains("grid") && json["grid"].is_array() && json["grid"].size() == 2 &&
            json["grid"][0].is_number_integer() && json["grid"][1].is_number_integer()) {
            columns = json["grid"][0].get<int>();
            rows = json["grid"][1].get<int>();
        }
    }
    return Cut(image, columns, rows);
}

const Bitmap* InlineSprites::Cell(std::string_view sheet, int index) {
    auto it = sheets_.find(sheet);
    if (it == sheets_.end()) {
        auto loaded = loader_ ? loader_(sheet) : LoadFromFolder(sheet);
        it = sheets_.emplace(std::string(sheet), std::move(loaded)).first;
    }
    const auto& cells = it->second;
    if (cells && index >= 0 && static_cast<std::size_t>(index) < cells->cells.size())
        return &cells->cells[static_cast<std::size_t>(index)];
    std::string key = fmt::format("{0}#{1}", sheet, index);
    if (!reported_[key])
        log::Warning(cells ? fmt::format("Text - sprite sheet \"{0}\" has no cell {1}", sheet, index)
                           : fmt::format("Text - sprite sheet \"{0}\" not found", sheet));
    reported_[key] = true;
    return nullptr;
}

}  // namespace engine::text
