// The base of every content record: an id, what the content editor needs to
// show records in a table, and reading a record from its JSON object.
//
// Each record type lists its fields (Fields(): name and type name, the base's
// `id` first) and reads them (ReadFields). Reading goes through FieldReader,
// which names the file, list, record and field in every error, so a designer
// can find a bad value. A field that is absent keeps its default; a field of
// the wrong type throws ContentError (the whole asset then counts as missing);
// a field the record does not have is reported as a warning and skipped.
#pragma once

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "content/ContentSprite.h"
#include "engine/core/Math.h"
#include "engine/text/TextMaterial.h"

namespace ZUM::Content {

/// Bad content data; the message names the file and the field.
class ContentError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct FieldInfo {
    std::string name;
    std::string typeName;
};

/// Reads the fields of one record's JSON object.
class FieldReader {
  public:
    /// `where` names the record for messages, e.g. "Content/GuiContentData - guiIcons[2]".
    FieldReader(const nlohmann::json& object, std::string where);
    const std::string& Where() const { return where_; }

    void Read(const char* field, std::string& out);
    void Read(const char* field, int& out);
    void Read(const char* field, bool& out);
    void Read(const char* field, float& out);
    /// "#RRGGBB", "#RRGGBBAA", a colour name, or [r, g, b(, a)] with 0..1 channels.
    void Read(const char* field, engine::Color& out);
    /// A sprite by resource path, loaded through `spriteLoader`; a path it cannot load is an error.
    void Read(const char* field, ContentSpritePtr& out);
    /// An object of material values, or null / absent for none.
    void Read(const char* field, engine::text::TextMaterialPtr& out);

    /// Fields the record read; the rest are reported as unknown by Finish.
    void Finish();

    /// How sprite paths become sprites (set by the asset loader; none: sprites stay empty).
    std::function<ContentSpritePtr(const std::string& path)> spriteLoader;

  private:
    const nlohmann::json* Field(const char* field);
    [[noreturn]] void Fail(const char* field, std::string_view expected) const;

    const nlohmann::json& object_;
    std::string where_;
    std::vector<std::string> seen_;
};

class ContentDataRecordBase {
  public:
    virtual ~ContentDataRecordBase() = default;

    std::string id;
    /// Field types the content editor shows as image previews.
    std::vector<std::string> previewTypes{SPRITE_TYPE_NAME};

    virtual bool hideId() const { return false; }
    virtual bool hidePreviewFields() const { return true; }
    virtual bool hidePreviewRects() const { return false; }
    virtual std::string idName() const { return "id"; }

    /// The record type's full name (what a list's typeName holds).
    virtual std::string RecordTypeName() const = 0;
    /// Public fields, the base's `id` first.
    virtual std::vector<FieldInfo> Fields() const { return {{"id", "std::string"}}; }
    /// Reads the fields from JSON (the base reads `id`).
    virtual void ReadFields(FieldReader& reader) { reader.Read("id", id); }

    std::vector<std::string> GetFieldNames() const;
    std::vector<std::pair<std::string, std::string>> GetFieldNamesAndTypes() const;
    /// (field, column label) of the visible plain fields; `id` is labelled idName().
    std::vector<std::pair<std::string, std::string>> GetFieldNamesBasic() const;
    /// (field, type) of the preview fields; empty when hidePreviewRects().
    std::vector<std::pair<std::string, std::string>> GetFieldNamesWithPreview() const;

  private:
    bool IsPreviewType(const std::string& typeName) const;
};

}  // namespace ZUM::Content
