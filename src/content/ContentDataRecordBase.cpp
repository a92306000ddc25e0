/*
 * Turns one record's JSON object into typed fields and describes record fields for the content
 * editor. The Read overloads look a value up through Field, which notes the name as known, check
 * its JSON type, and throw through Fail when it does not fit. Finish then warns about keys that
 * were not asked for, so it must come after every Read. The editor's lists are all built from what
 * the record's Fields returns, in its order.
 */
#include "content/ContentDataRecordBase.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/text/RichTextParser.h"

namespace ZUM::Content {

FieldReader::FieldReader(const nlohmann::json& object, std::string where)
    : object_(object), where_(std::move(where)) {}

const nlohmann::json* FieldReader::Field(const char* field) {
    // Noted even when the field is absent. The returned pointer leads into the caller's JSON
    // object, which is held by reference and must outlive the reader.
    seen_.emplace_back(field);
    auto it = object_.find(field);
    if (it == object_.end()) return nullptr;
    return &*it;
}

void FieldReader::Fail(const char* field, std::string_view expected) const {
    const auto it = object_.find(field);
    std::string got = it == object_.end() ? "nothing" : it->dump();
    // Long values are cut to 57 bytes plus three dots, 60 in all, to keep the message readable.
    if (got.size() > 60) got = got.substr(0, 57) + "...";
    throw ContentError(
        fmt::format("{0}.{1}: expected {2}, found {3}", where_, field, expected, got));
}

void FieldReader::Read(const char* field, std::string& out) {
    if (const auto* v = Field(field)) {
        if (!v->is_string()) Fail(field, "a string");
        out = v->get<std::string>();
    }
}

void FieldReader::Read(const char* field, int& out) {
    if (const auto* v = Field(field)) {
        if (!v->is_number_integer()) Fail(field, "a whole number");
        // Taken as 64 bits first so that 3000000000 is refused rather than cut down to fit an int;
        // 3.0 has already failed above, as the JSON library holds a number with a point as a
        // float.
        const auto value = v->get<std::int64_t>();
        if (value < INT32_MIN || value > INT32_MAX) Fail(field, "a 32-bit whole number");
        out = static_cast<int>(value);
    }
}

void FieldReader::Read(const char* field, bool& out) {
    if (const auto* v = Field(field)) {
        if (!v->is_boolean()) Fail(field, "true or false");
        out = v->get<bool>();
    }
}

void FieldReader::Read(const char* field, float& out) {
    if (const auto* v = Field(field)) {
        if (!v->is_number()) Fail(field, "a number");
        const double value = v->get<double>();
        if (!std::isfinite(value) || std::fabs(value) > 1e9) Fail(field, "a finite number");
        out = static_cast<float>(value);
    }
}

void FieldReader::Read(const char* field, engine::Color& out) {
    const auto* v = Field(field);
    if (!v) return;
    if (v->is_string()) {
        auto c = engine::text::ParseColor(v->get<std::string>());
        if (!c) Fail(field, "a colour (\"#RRGGBB\", \"#RRGGBBAA\" or a name)");
        out = *c;
        return;
    }
    if (v->is_array() && (v->size() == 3 || v->size() == 4)) {
        // Alpha is 1 when only three channels are given, and each channel is clamped to 0..1:
        // [0.2, 0.4, 2] becomes 0.2, 0.4, 1, 1.
        float ch[4] = {0, 0, 0, 1};
        for (std::size_t i = 0; i < v->size(); ++i) {
            const auto& e = (*v)[i];
            if (!e.is_number() || !std::isfinite(e.get<double>()))
                Fail(field, "a colour [r, g, b, a] of numbers");
            ch[i] = std::clamp(static_cast<float>(e.get<double>()), 0.0f, 1.0f);
        }
        out = {ch[0], ch[1], ch[2], ch[3]};
        return;
    }
    Fail(field, "a colour (\"#RRGGBB\", \"#RRGGBBAA\", a name or [r, g, b, a])");
}

void FieldReader::Read(const char* field, ContentSpritePtr& out) {
    const auto* v = Field(field);
    // Null counts as absent and keeps the old value, but an empty path is an error.
    if (!v || v->is_null()) return;
    if (!v->is_string() || v->get<std::string>().empty()) Fail(field, "a sprite path");
    const std::string path = v->get<std::string>();
    if (!spriteLoader) return;
    out = spriteLoader(path);
    if (!out)
        throw ContentError(
            fmt::format("{0}.{1}: sprite \"{2}\" not found in Resources", where_, field, path));
}

void FieldReader::Read(const char* field, engine::text::TextMaterialPtr& out) {
    const auto* v = Field(field);
    if (!v || v->is_null()) {
        // Unlike the other overloads, an absent field clears the value here instead of keeping it.
        out.reset();
        return;
    }
    if (!v->is_object()) Fail(field, "a text material object or null");
    auto material = std::make_shared<engine::text::TextMaterial>();
    // The nested reader extends the place name, so errors and warnings inside the material name
    // the whole path.
    FieldReader inner(*v, where_ + "." + field);
    inner.Read("name", material->name);
    inner.Read("faceColor", material->faceColor);
    inner.Read("outlineColor", material->outlineColor);
    inner.Read("outlineWidth", material->outlineWidth);
    inner.Read("underlayColor", material->underlayColor);
    inner.Read("underlayDilate", material->underlayDilate);
    inner.Read("hideFace", material->hideFace);
    if (const auto* offset = inner.Field("underlayOffset")) {
        if (!offset->is_array() || offset->size() != 2 || !(*offset)[0].is_number() ||
            !(*offset)[1].is_number())
            inner.Fail("underlayOffset", "[x, y] numbers");
        material->underlayOffset = {std::clamp((*offset)[0].get<float>(), -10.0f, 10.0f),
                                    std::clamp((*offset)[1].get<float>(), -10.0f, 10.0f)};
    }
    // Out-of-range numbers are limited without an error: an outlineWidth of 3 becomes 1.
    material->outlineWidth = std::clamp(material->outlineWidth, 0.0f, 1.0f);
    material->underlayDilate = std::clamp(material->underlayDilate, 0.0f, 1.0f);
    inner.Finish();
    // Handed over last, so a throw while reading leaves the old material in place.
    out = std::move(material);
}

void FieldReader::Finish() {
    for (const auto& [key, value] : object_.items())
        if (std::find(seen_.begin(), seen_.end(), key) == seen_.end() && !key.starts_with("_"))
            engine::log::Warning("{0}: unknown field \"{1}\" skipped", where_, key);
}

std::vector<std::string> ContentDataRecordBase::GetFieldNames() const {
    std::vector<std::string> names;
    for (const auto& f : Fields()) names.push_back(f.name);
    return names;
}

std::vector<std::pair<std::string, std::string>> ContentDataRecordBase::GetFieldNamesAndTypes()
    const {
    std::vector<std::pair<std::string, std::string>> out;
    // A hidden id drops out here, and so also from the two lists built on this one.
    for (const auto& f : Fields())
        if (!(f.name == "id" && hideId())) out.emplace_back(f.name, f.typeName);
    return out;
}

bool ContentDataRecordBase::IsPreviewType(const std::string& typeName) const {
    return std::find(previewTypes.begin(), previewTypes.end(), typeName) != previewTypes.end();
}

std::vector<std::pair<std::string, std::string>> ContentDataRecordBase::GetFieldNamesBasic() const {
    std::vector<std::pair<std::string, std::string>> out;
    // A field is left out only when it has a preview type and preview fields are hidden; the
    // second string is the column label, not the type.
    for (const auto& [name, type] : GetFieldNamesAndTypes())
        if (!IsPreviewType(type) || !hidePreviewFields())
            out.emplace_back(name, name == "id" ? idName() : name);
    return out;
}

std::vector<std::pair<std::string, std::string>> ContentDataRecordBase::GetFieldNamesWithPreview()
    const {
    std::vector<std::pair<std::string, std::string>> out;
    if (hidePreviewRects()) return out;
    for (const auto& [name, type] : GetFieldNamesAndTypes())
        if (IsPreviewType(type)) out.emplace_back(name, type);
    return out;
}

}  // namespace ZUM::Content
