/*
 * Gives each damage kind the short wording that goes into the recovery log line.
 */
#include "saves/SaveErrors.h"

namespace ZUM::Saves {

std::string_view SaveDamageName(SaveDamage damage) {
    switch (damage) {
        case SaveDamage::None:
            return "none";
        case SaveDamage::Unreadable:
            return "unreadable";
        case SaveDamage::TooLarge:
            return "too large";
        case SaveDamage::Undecipherable:
            return "cannot be deciphered";
        case SaveDamage::HashMismatch:
            return "hash mismatch";
        case SaveDamage::InvalidJson:
            return "not valid save JSON";
    }
    // Reached only by a value outside the enumerators; without a default label, compilers can warn
    // about an unhandled one.
    return "?";
}

}  // namespace ZUM::Saves
