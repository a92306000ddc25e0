// Remembered text widths: what FontLibrary::MeasureWidth found for a face, a
// pixel size and a UTF-8 text, so laying the same label out again (a screen
// opened a second time, best fit trying its sizes) costs a lookup instead of
// shaping the text once more.
//
// A width depends only on the face's file, the size and the text (the library
// measures with one hinting, kerning on and no outline), so an entry stays
// true until the face's file may change: the owner clears the whole cache then
// (FontLibrary does on AddSearchFolder). The cache holds at most CAPACITY
// entries and starts over when full, which keeps memory bounded for texts that
// change every frame (a counter) without any bookkeeping per lookup. A session
// holds about 1,500 texts after its first rounds and adds about a dozen a round
// (the coin counter's new totals at its sizes; some 200 bytes an entry with its
// key): 4,096 keeps that under a megabyte, where 16,384 let it grow for more than
// a thousand rounds.
//
// Owned by one FontLibrary; main thread only.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine::text {

class MeasuredWidths {
  public:
    static constexpr std::size_t CAPACITY = 4096;

    std::optional<int> Find(std::string_view face, int size, std::string_view text) const;
    void Remember(std::string_view face, int size, std::string_view text, int width);
    void Clear();
    std::size_t Count() const { return widths_.size(); }

  private:
    struct Key {
        std::string face;
        int size = 0;
        std::string text;
    };
    struct KeyView {
        std::string_view face;
        int size = 0;
        std::string_view text;
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(const KeyView& k) const;
        std::size_t operator()(const Key& k) const { return (*this)(View(k)); }
    };
    struct Equal {
        using is_transparent = void;
        bool operator()(const KeyView& a, const KeyView& b) const {
            return a.size == b.size && a.face == b.face && a.text == b.text;
        }
        bool operator()(const Key& a, const KeyView& b) const { return (*this)(View(a), b); }
        bool operator()(const KeyView& a, const Key& b) const { return (*this)(a, View(b)); }
        bool operator()(const Key& a, const Key& b) const { return (*this)(View(a), View(b)); }
    };
    static KeyView View(const Key& k) { return {k.face, k.size, k.text}; }

    std::unordered_map<Key, int, Hash, Equal> widths_;
};

}  // namespace engine::text
