/*
 * Finds asset files under one root folder, loads them and keeps the results in one map per kind of
 * asset. Each loader looks in its map first, then goes through Locate, reads and checks the file,
 * and stores only a success, so a failed load is tried and logged again on the next call. Both
 * sprite loaders build on LoadImage, which does the logging for them, and on the side file read by
 * ReadMeta. Map keys are the paths as asked for, so a name with and without its extension makes
 * two entries.
 */
#include "engine/resources/Resources.h"

#include <fmt/format.h>

#include <array>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/json/JsonDepth.h"
#include "engine/render/ImageFile.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The order is the order of preference: with both "a.png" and "a.jpg" present, "a" finds the PNG.
// The arrays are static because the returned span only points at them.
std::span<const std::string_view> Extensions(Resources::Kind kind) {
    static constexpr std::array<std::string_view, 7> text{".txt", ".json", ".bytes", ".csv",
                                                          ".xml", ".md",   ".html"};
    static constexpr std::array<std::string_view, 5> image{".png", ".jpg", ".jpeg", ".bmp", ".tga"};
    static constexpr std::array<std::string_view, 5> sound{".ogg", ".wav", ".mp3", ".flac",
                                                           ".opus"};
    static constexpr std::array<std::string_view, 1> data{".json"};
    switch (kind) {
        case Resources::Kind::Text:
            return text;
        case Resources::Kind::Image:
            return image;
        case Resources::Kind::Sound:
            return sound;
        case Resources::Kind::Data:
            return data;
    }
    return {};
}

// Only plain relative paths inside the asset folder are accepted.
bool SafeRelative(std::string_view path) {
    // File calls that take C strings would stop at an embedded NUL and so open another name than
    // the one checked.
    if (path.empty() || path.find('\0') != std::string_view::npos) return false;
    const fs::path p(path);
    // Joining a rooted path with "/" can replace the asset folder instead of extending it. On
    // Windows "C:x" and "/x" are not absolute, hence the two further tests.
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    // Whole path parts are compared, so a name such as "a..b" still passes.
    for (const fs::path& part : p)
        if (part == "..") return false;
    return true;
}

// Binary mode keeps the bytes as stored, without newline translation. An empty file is a success
// with an empty string.
bool ReadFile(const fs::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

}  // namespace

struct Resources::SpriteMeta {
    float pixelsPerUnit = 100.0f;
    Vec2 pivot{0.5f, 0.5f};
    float border[4] = {0, 0, 0, 0};
    TextureFilter filter = TextureFilter::Linear;
    int columns = 1;
    int rows = 1;
};

// Cached entries are keyed by relative path and would otherwise keep answering with the old
// folder's assets.
void Resources::SetRoot(fs::path root) {
    root_ = std::move(root);
    Clear();
}

// Only the maps' references go: an asset still held elsewhere lives on, and the next load makes a
// separate instance.
void Resources::Clear() {
    texts_.clear();
    images_.clear();
    sprites_.clear();
    sheets_.clear();
    sounds_.clear();
    data_.clear();
    placeholders_.clear();
}

void Resources::NotFound(std::string_view path) const {
    log::Error("{} - not found in Resources", path);
}

fs::path Resources::Locate(std::string_view path, Kind kind) const {
    if (root_.empty() || !SafeRelative(path)) return {};
    // With an error code, a failed file query counts as "no such file" instead of throwing.
    std::error_code ec;
    fs::path base = root_ / fs::path(path);
    // The exact name wins whatever its extension, so `kind` matters only for the guesses below.
    if (fs::is_regular_file(base, ec)) return base;
    for (std::string_view ext : Extensions(kind)) {
        fs::path candidate = base;
        // The extension is appended, not swapped, so "level.1" becomes "level.1.json" and keeps
        // its own dot.
        candidate += ext;
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

// Only looks for files and opens none, so true does not promise that a load will succeed.
bool Resources::Exists(std::string_view path) const {
    for (Kind k : {Kind::Text, Kind::Image, Kind::Sound, Kind::Data})
        if (!Locate(path, k).empty()) return true;
    return false;
}

std::shared_ptr<const TextAsset> Resources::LoadText(std::string_view path) {
    if (auto it = texts_.find(path); it != texts_.end()) return it->second;
    const fs::path file = Locate(path, Kind::Text);
    auto asset = std::make_shared<TextAsset>();
    if (file.empty() || !ReadFile(file, asset->text)) {
        NotFound(path);
        return nullptr;
    }
    // The three bytes are the UTF-8 byte-order mark, which would otherwise show up as part of the
    // text.
    if (asset->text.starts_with("\xEF\xBB\xBF")) asset->text.erase(0, 3);
    asset->path = std::string(path);
    texts_.emplace(std::string(path), asset);
    return asset;
}

std::shared_ptr<const nlohmann::json> Resources::LoadData(std::string_view path) {
    if (auto it = data_.find(path); it != data_.end()) return it->second;
    const fs::path file = Locate(path, Kind::Data);
    std::string text;
    if (file.empty() || !ReadFile(file, text)) {
        NotFound(path);
        return nullptr;
    }
    auto parsed = std::make_shared<nlohmann::json>(json::ParseOrDiscard(text));
    // A file holding just the JSON value null is refused like one that does not parse, so callers
    // never get a null document.
    if (parsed->is_discarded() || parsed->is_null()) {
        log::Error("{} - is empty or invalid", path);
        return nullptr;
    }
    data_.emplace(std::string(path), parsed);
    return parsed;
}

std::shared_ptr<const SoundAsset> Resources::LoadSound(std::string_view path) {
    if (auto it = sounds_.find(path); it != sounds_.end()) return it->second;
    const fs::path file = Locate(path, Kind::Sound);
    std::string bytes;
    if (file.empty() || !ReadFile(file, bytes)) {
        NotFound(path);
        return nullptr;
    }
    auto asset = std::make_shared<SoundAsset>();
    asset->path = std::string(path);
    // `file` is the located name, with any extension Locate added, while `path` stays as the
    // caller wrote it.
    asset->file = file;
    asset->bytes.assign(bytes.begin(), bytes.end());
    sounds_.emplace(std::string(path), asset);
    return asset;
}

// The image is shared, not copied, so all the sprites of a sheet refer to the same pixels.
std::shared_ptr<Sprite> Resources::MakeSprite(std::string name, std::shared_ptr<const Image> image,
                                              PixelRect rect, const SpriteMeta& meta) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    s->image = std::move(image);
    s->rect = rect;
    s->pivot = meta.pivot;
    s->pixelsPerUnit = meta.pixelsPerUnit;
    s->borderLeft = meta.border[0];
    s->borderBottom = meta.border[1];
    s->borderRight = meta.border[2];
    s->borderTop = meta.border[3];
    return s;
}

// Gives the defaults for whatever the side file leaves out or has in the wrong form. A missing
// side file is normal and logs nothing; one that is not a JSON object logs a warning. The suffix
// follows the full file name: "beam.png" has "beam.png.meta".
Resources::SpriteMeta Resources::ReadMeta(const fs::path& imageFile) const {
    SpriteMeta meta;
    fs::path metaFile = imageFile;
    metaFile += ".meta";
    std::string text;
    std::error_code ec;
    if (!fs::is_regular_file(metaFile, ec) || !ReadFile(metaFile, text)) return meta;
    const nlohmann::json j = json::ParseOrDiscard(text);
    if (!j.is_object()) {
        log::Warning("{} - is empty or invalid; sprite defaults used", metaFile.string());
        return meta;
    }
    auto number = [&](const nlohmann::json& v, float fallback) {
        return v.is_number() ? v.get<float>() : fallback;
    };
    // The fallback of 0 makes a value that is not a number fail the test, so the scale stays
    // positive for the division in Sprite::WorldSize.
    if (auto it = j.find("pixelsPerUnit"); it != j.end() && number(*it, 0) > 0)
        meta.pixelsPerUnit = number(*it, 100);
    // Each half falls back by itself: ["x", 0.2] gives {0.5, 0.2}. An array of another length is
    // ignored whole.
    if (auto it = j.find("pivot"); it != j.end() && it->is_array() && it->size() == 2)
        meta.pivot = {number((*it)[0], 0.5f), number((*it)[1], 0.5f)};
    if (auto it = j.find("border"); it != j.end() && it->is_array() && it->size() == 4)
        for (std::size_t i = 0; i < 4; ++i) meta.border[i] = number((*it)[i], 0);
    if (auto it = j.find("filter"); it != j.end() && it->is_string() && *it == "nearest")
        meta.filter = TextureFilter::Nearest;
    if (auto it = j.find("grid"); it != j.end() && it->is_array() && it->size() == 2) {
        // At least 1, because LoadSpriteSheet divides by these counts. Fractions are cut off: 2.9
        // columns become 2.
        meta.columns = std::max(1, static_cast<int>(number((*it)[0], 1)));
        meta.rows = std::max(1, static_cast<int>(number((*it)[1], 1)));
    }
    return meta;
}

std::shared_ptr<const Image> Resources::LoadImage(std::string_view path) {
    if (auto it = images_.find(path); it != images_.end()) return it->second;
    const fs::path file = Locate(path, Kind::Image);
    std::string error;
    std::optional<Image> image = file.empty() ? std::nullopt : OpenImageFile(file.string(), &error);
    if (!image) {
        // An empty `file` means nothing was located; otherwise the file is there but did not
        // decode, and `error` has the reason.
        if (file.empty())
            NotFound(path);
        else
            log::Error("{} - is empty or invalid: {}", path, error);
        return nullptr;
    }
    // The filter must be set before the image is shared as const. It belongs to the image, so
    // every sprite cut from it has the same one.
    image->SetFilter(ReadMeta(file).filter);
    auto shared = std::make_shared<const Image>(std::move(*image));
    images_.emplace(std::string(path), shared);
    return shared;
}

std::shared_ptr<const SpriteSheet> Resources::LoadSpriteSheet(std::string_view path) {
    if (auto it = sheets_.find(path); it != sheets_.end()) return it->second;
    std::shared_ptr<const Image> image = LoadImage(path);
    if (!image) return nullptr;
    // The side file is read again here, since the cached image keeps only its filter.
    const SpriteMeta meta = ReadMeta(Locate(path, Kind::Image));
    auto sheet = std::make_shared<SpriteSheet>();
    // Cells may have fractional sizes: 100 pixels in 3 columns give about 33.33 each, so the cells
    // cover the whole width.
    const float cw = static_cast<float>(image->Width()) / static_cast<float>(meta.columns);
    const float ch = static_cast<float>(image->Height()) / static_cast<float>(meta.rows);
    for (int r = 0; r < meta.rows; ++r)
        for (int c = 0; c < meta.columns; ++c) {
            // The number runs along the rows: with 4 columns, row 1 and column 2 give the suffix
            // "_6", which is also the sprite's index in the sheet.
            sheet->push_back(
                MakeSprite(fmt::format("{}_{}", path, r * meta.columns + c), image,
                           {static_cast<float>(c) * cw, static_cast<float>(r) * ch, cw, ch}, meta));
        }
    sheets_.emplace(std::string(path), sheet);
    return sheet;
}

// Covers the whole image even when the side file has a grid; the pivot, scale and borders still
// apply.
std::shared_ptr<const Sprite> Resources::LoadSprite(std::string_view path) {
    if (auto it = sprites_.find(path); it != sprites_.end()) return it->second;
    std::shared_ptr<const Image> image = LoadImage(path);
    if (!image) return nullptr;
    const SpriteMeta meta = ReadMeta(Locate(path, Kind::Image));
    std::shared_ptr<const Sprite> shared = MakeSprite(
        std::string(path), image,
        {0, 0, static_cast<float>(image->Width()), static_cast<float>(image->Height())}, meta);
    sprites_.emplace(std::string(path), shared);
    return shared;
}

std::shared_ptr<const Sprite> Resources::LoadSpriteOrPlaceholder(std::string_view path) {
    // A path already known to be missing was reported when it was first asked for.
    if (auto it = placeholders_.find(path); it != placeholders_.end()) return it->second;
    // LoadSprite has logged the reason by the time it gives none. The placeholder is then kept for
    // this path until Clear, even if the file turns up in the meantime.
    if (auto s = LoadSprite(path)) return s;
    auto placeholder = Sprite::Placeholder(std::string(path));
    placeholders_.emplace(std::string(path), placeholder);
    return placeholder;
}

}  // namespace engine
