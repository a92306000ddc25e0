// Tests stage the round they are about: EditRound changes the round's values
// at once (no events), as a loss or a save would leave them.
#pragma once

#include "gameplay/Round.h"

namespace gameplay_test {

template <class Change>
void EditRound(Change change) {
    Gameplay::RoundValues values = Gameplay::Round::Values();
    change(values);
    Gameplay::Round::Stage(values);
}

}  // namespace gameplay_test
