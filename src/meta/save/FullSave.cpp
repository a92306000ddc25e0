/*
 * Overwrites whatever version was loaded, so the written text names the running build.
 */
#include "meta/save/FullSave.h"

#include "saves/SaveLocation.h"

namespace ZUM::Saves {

void FullSave::OnBeforeSerialize() {
    gameVersion = SaveLocation::ApplicationVersion();
}

}  // namespace ZUM::Saves
