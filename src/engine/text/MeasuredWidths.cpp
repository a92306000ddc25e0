/*
 * Keeps measured widths in one hash map keyed by face, size and text, emptied whole once it
 * reaches CAPACITY.
 */
#include "engine/text/MeasuredWidths.h"

#include <functional>

namespace engine::text {

// Stored keys hash through here too, as views, so a lookup by views finds them without building
// strings.
std::size_t MeasuredWidths::Hash::operator()(const KeyView& k) const {
    std::size_t h = std::hash<std::string_view>{}(k.text);
    // Boost's hash_combine: spreads the face and size over the text's hash.
    const auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(std::hash<std::string_view>{}(k.face));
    mix(std::hash<int>{}(k.size));
    return h;
}

std::optional<int> MeasuredWidths::Find(std::string_view face, int size,
                                        std::string_view text) const {
    const auto it = widths_.find(KeyView{face, size, text});
    if (it == widths_.end()) return std::nullopt;
    return it->second;
}

void MeasuredWidths::Remember(std::string_view face, int size, std::string_view text, int width) {
    // The size check comes first, so a call at 16384 entries leaves just the new one.
    if (widths_.size() >= CAPACITY) widths_.clear();
    widths_.insert_or_assign(Key{std::string(face), size, std::string(text)}, width);
}

void MeasuredWidths::Clear() {
    widths_.clear();
}

}  // namespace engine::text
