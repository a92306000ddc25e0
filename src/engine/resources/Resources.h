// Assets loaded by path from the asset folder: texts, images and sprites,
// sounds and JSON data.
//
// Paths are relative to the asset folder, use "/" and may leave out the file
// extension ("Text/PRIVACY_POLICY", "Content/GuiContentData", "Sprites/beam"):
// the exact name is tried first, then the usual extensions of the kind asked
// for. Paths that are absolute or climb out of the folder ("..") are refused
// as not found, so data files can never reach other files.
//
// Loading the same path again gives the same shared instance until Clear().
// A missing resource logs "<path> - not found in Resources" and gives none;
// LoadSpriteOrPlaceholder gives the checkerboard placeholder instead (one per
// path, reported once), so the game shows the gap and carries on. A file that
// exists but cannot be read logs "<path> - is empty or invalid".
//
// Sprites: pixels-per-unit 100 and a centred pivot unless a side file
// "<image file>.meta" (JSON) says otherwise: {"pixelsPerUnit": 64,
// "pivot": [0.5, 0.2], "border": [l, b, r, t], "filter": "nearest",
// "grid": [columns, rows]}. A grid cuts the image into a sheet (row by row from
// the top left) for LoadSpriteSheet.
//
// One per engine: engine.Service<engine::Resources>(); the app sets the folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

namespace engine {

struct TextAsset {
    std::string path;  // as asked for
    std::string text;  // the file's bytes (UTF-8; a leading byte-order mark removed)
};

/// A sound file: its location for the audio library, and its bytes.
struct SoundAsset {
    std::string path;
    std::filesystem::path file;
    std::vector<std::uint8_t> bytes;
};

using SpriteSheet = std::vector<std::shared_ptr<const Sprite>>;

class Resources {
  public:
    void SetRoot(std::filesystem::path root);
    const std::filesystem::path& Root() const { return root_; }

    std::shared_ptr<const TextAsset> LoadText(std::string_view path);
    std::shared_ptr<const Image> LoadImage(std::string_view path);
    std::shared_ptr<const Sprite> LoadSprite(std::string_view path);
    /// The sprite, or (logged as missing) the checkerboard placeholder. Never none.
    std::shared_ptr<const Sprite> LoadSpriteOrPlaceholder(std::string_view path);
    /// The image cut by its side file's grid (one sprite for the whole image without one).
    std::shared_ptr<const SpriteSheet> LoadSpriteSheet(std::string_view path);
    std::shared_ptr<const SoundAsset> LoadSound(std::string_view path);
    /// Parsed JSON. A file that does not parse logs "<path> - is empty or invalid" and gives none.
    std::shared_ptr<const nlohmann::json> LoadData(std::string_view path);

    /// Whether a file of any kind exists for `path` (nothing is logged).
    bool Exists(std::string_view path) const;
    /// Forgets every loaded instance (the next load reads the file again).
    void Clear();

    enum class Kind { Text, Image, Sound, Data };
    /// The file that `path` names for `kind`, or empty when there is none (or it is refused).
    std::filesystem::path Locate(std::string_view path, Kind kind) const;

  private:
    struct SpriteMeta;
    SpriteMeta ReadMeta(const std::filesystem::path& imageFile) const;
    /// A sprite over `rect` of `image`, with the pivot, scale and borders of its side file.
    static std::shared_ptr<Sprite> MakeSprite(std::string name, std::shared_ptr<const Image> image,
                                              PixelRect rect, const SpriteMeta& meta);
    void NotFound(std::string_view path) const;

    std::filesystem::path root_;
    std::map<std::string, std::shared_ptr<const TextAsset>, std::less<>> texts_;
    std::map<std::string, std::shared_ptr<const Image>, std::less<>> images_;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites_;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> placeholders_;
    std::map<std::string, std::shared_ptr<const SpriteSheet>, std::less<>> sheets_;
    std::map<std::string, std::shared_ptr<const SoundAsset>, std::less<>> sounds_;
    std::map<std::string, std::shared_ptr<const nlohmann::json>, std::less<>> data_;
};

}  // namespace engine
