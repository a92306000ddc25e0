/*
 * Builds the JSON block that describes the GUI: the header's three names, then one entry per
 * element that ListUiElements returns, in its order. The header's optional callbacks add what the
 * element list alone does not tell.
 */
#include "app/harness/GuiDump.h"

#include "app/harness/StateDump.h"
#include "engine/ui/UiQuery.h"

namespace app::harness {

nlohmann::ordered_json BuildGuiBlock(engine::Engine& engine, const GuiDumpHeader& header) {
    using nlohmann::ordered_json;
    const auto name = [](const std::optional<std::string>& n) -> ordered_json {
        return n ? ordered_json(*n) : ordered_json(nullptr);
    };
    // An ordered_json keeps insertion order, so the order of the assignments is the order of the
    // keys in the dump.
    ordered_json block;
    block["screen"] = name(header.screen);
    block["popup"] = name(header.popup);
    block["dialog"] = name(header.dialog);
    ordered_json elements = ordered_json::array();
    for (const engine::UiElementInfo& e : engine::ListUiElements(engine)) {
        ordered_json entry;
        entry["name"] = e.name;
        entry["path"] = e.path;
        entry["kind"] = e.kind;
        if (header.stateOf)
            if (auto state = header.stateOf(*e.object)) entry["state"] = *state;
        entry["visible"] = e.visible;
        // The callback can only turn a true into false, and it is not asked about elements that
        // are already not interactable.
        entry["interactable"] =
            e.interactable && !(header.refusesTaps && header.refusesTaps(*e.object));
        entry["rect"] =
            ordered_json::array({StableNumber(e.rect.x), StableNumber(e.rect.y),
                                 StableNumber(e.rect.width), StableNumber(e.rect.height)});
        if (e.text) entry["text"] = *e.text;
        elements.push_back(std::move(entry));
    }
    block["elements"] = std::move(elements);
    return block;
}

}  // namespace app::harness
