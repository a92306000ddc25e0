// GlowText: the text whose glow (the underlay colour of its font material)
// the glow effects animate, whatever component draws it.
//
// The rich-text renderer (engine::text::TextRenderer, one layer of a layered
// text) is served directly; any other component takes part by implementing
// IUnderlayText. Materials are shared between texts: a write changes
// every text on the same material unless the text was given its own copy first
// (UseOwnMaterial).
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"

namespace engine {
class GameObject;
class ReferenceRemapper;
namespace text {
class TextRenderer;
}
}  // namespace engine

namespace Gui {

/// An RGBA colour of four bytes.
struct Rgba32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba32&) const = default;
};

class IUnderlayText {
  public:
    virtual ~IUnderlayText() = default;
    virtual Rgba32 UnderlayColor32() const = 0;
    /// Writes into the material the text draws with now (the shared one, or its own copy).
    virtual void SetUnderlayColor32(Rgba32 color) = 0;
    /// Gives the text its own copy of its material, so later writes touch only this text.
    virtual void UseOwnMaterial() = 0;
};

class GlowText {
  public:
    GlowText() = default;
    /// The text drawn by `component` (empty when it draws no text with an underlay).
    GlowText(engine::Component* component);  // NOLINT: set from editor references
    /// The first text with an underlay on `object`, or an empty one.
    static GlowText On(const engine::GameObject& object);

    explicit operator bool() const;
    Rgba32 UnderlayColor32() const;
    void SetUnderlayColor32(Rgba32 color);
    void UseOwnMaterial();

    void Remap(engine::ReferenceRemapper& map);

  private:
    IUnderlayText* Target() const;
    engine::text::TextRenderer* Renderer() const;
    engine::Ref<engine::Component> component_;
};

}  // namespace Gui
