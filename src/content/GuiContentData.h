// The GUI's content asset (Content/GuiContentData): the icons, the GUI event
// names of the event bus and the font styles.
#pragma once

#include "content/ContentDataBase.h"
#include "content/FontStyle.h"

namespace ZUM::Content {

/// A GUI icon: `id` is its lookup name ("icon_error", "splash_0").
struct Icon : ContentDataRecordBase {
    ContentSpritePtr asset;

    bool hidePreviewFields() const override { return false; }
    std::string idName() const override { return "key"; }
    std::string RecordTypeName() const override { return "ZUM::Content::Icon"; }
    std::vector<FieldInfo> Fields() const override {
        return {{"id", "std::string"}, {"asset", SPRITE_TYPE_NAME}};
    }
    void ReadFields(FieldReader& reader) override {
        ContentDataRecordBase::ReadFields(reader);
        reader.Read("asset", asset);
    }
};

/// A GUI event name of the event bus ("ScoreUpdate").
struct GuiEvent : ContentDataRecordBase {
    std::string idName() const override { return "guiEventName"; }
    std::string RecordTypeName() const override { return "ZUM::Content::GuiEvent"; }
};

class GuiContentData : public ContentDataBase {
  public:
    static constexpr std::string_view kTypeName = "GuiContentData";

    RecordList<Icon> guiIcons;
    RecordList<GuiEvent> guiEvents;
    RecordList<Gui::FontStyle> fontStyles;

    std::string_view AssetTypeName() const override { return kTypeName; }
    std::vector<ContentDataListInfo> ListNames() const override {
        return {{"guiIcons", typeid(Icon), Icon{}.RecordTypeName()},
                {"guiEvents", typeid(GuiEvent), GuiEvent{}.RecordTypeName()},
                {"fontStyles", typeid(Gui::FontStyle), Gui::FontStyle{}.RecordTypeName()}};
    }

  protected:
    const RecordListBase* FindList(std::string_view listName) const override {
        if (listName == "guiIcons") return &guiIcons;
        if (listName == "guiEvents") return &guiEvents;
        if (listName == "fontStyles") return &fontStyles;
        return nullptr;
    }
};

}  // namespace ZUM::Content
