// FontStyle: a named text style (a record of the GUI content list
// "fontStyles"): one material for each of the four layers of a layered text.
//
// ApplyStyle sets, in the order white, black, underlay, outline, every text
// renderer below the text object (inactive ones included) whose object is
// named after the layer ("Text.White", "Text.Black", "Text.OutlineUnderlay",
// "Text.Outline"): a present material activates the layer's object and becomes
// its shared material; an absent one deactivates it.
#pragma once

#include "content/ContentDataRecordBase.h"

namespace engine {
class GameObject;
}

namespace Gui {

struct FontStyle : ZUM::Content::ContentDataRecordBase {
    static constexpr const char* WHITE_LAYER = "Text.White";
    static constexpr const char* BLACK_LAYER = "Text.Black";
    static constexpr const char* UNDERLAY_LAYER = "Text.OutlineUnderlay";
    static constexpr const char* OUTLINE_LAYER = "Text.Outline";

    engine::text::TextMaterialPtr white;
    engine::text::TextMaterialPtr black;
    engine::text::TextMaterialPtr underlay;
    engine::text::TextMaterialPtr outline;

    bool hidePreviewFields() const override { return false; }
    std::string idName() const override { return "name"; }
    std::string RecordTypeName() const override { return "Gui::FontStyle"; }
    std::vector<ZUM::Content::FieldInfo> Fields() const override;
    void ReadFields(ZUM::Content::FieldReader& reader) override;

    void ApplyStyle(engine::GameObject& textObject) const;
};

}  // namespace Gui
