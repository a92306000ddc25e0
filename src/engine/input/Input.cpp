/*
 * Answers questions about one frame's touches, mouse button and keys by searching the stored
 * vectors from the front. Key lookups bring the asked name into its canonical form first, both
 * when reading and when creating an entry, so the two sides agree on which key is meant.
 */
#include "engine/input/Input.h"

#include "engine/core/Assert.h"
#include "engine/input/KeyNames.h"

namespace engine {

const Touch& Input::GetTouch(std::size_t index) const {
    // Static, so that the reference returned for an index out of range outlives the call.
    static const Touch none{};
    VANTLE_CHECK_OR_RETURN(index < touches_.size(),
                           "Input::GetTouch: index out of range; test TouchCount() first", none);
    return touches_[index];
}

const Touch* Input::FindTouch(int fingerId) const {
    for (const Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

bool Input::PointerHeld() const {
    for (const Touch& t : touches_)
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Cancelled) return true;
    return mouseHeld_;
}

const Input::KeyState* Input::FindKey(std::string_view key) const {
    const std::string_view canonical = CanonicalKeyName(key);
    for (const KeyState& k : keys_)
        if (KeyNamesEqual(k.name, canonical)) return &k;
    return nullptr;
}

// Finds the key's state or appends one that is not held. The reference points into keys_, so a
// later call that appends can invalidate it.
Input::KeyState& Input::Key(std::string_view key) {
    const std::string_view canonical = CanonicalKeyName(key);
    for (KeyState& k : keys_)
        if (KeyNamesEqual(k.name, canonical)) return k;
    keys_.push_back(KeyState{std::string(canonical)});
    return keys_.back();
}

bool Input::GetKeyDown(std::string_view key) const {
    const KeyState* k = FindKey(key);
    return k && k->down;
}

bool Input::GetKeyUp(std::string_view key) const {
    const KeyState* k = FindKey(key);
    return k && k->up;
}

bool Input::GetKey(std::string_view key) const {
    const KeyState* k = FindKey(key);
    return k && k->held;
}

}  // namespace engine
