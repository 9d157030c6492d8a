/*
 * Moves a section's values between the store and the managers through the getters and setters that
 * `savedValues` supplies, so both directions use the same keys.
 */
#include "game/progress/state/LocalManager.h"

#include "engine/Stage.h"
#include "engine/ports/Store.h"

namespace tansyfold {

void LocalManager::readLocal() {
    for (const SavedSection section : kSectionsReadAtStart) read(section);
}

// The two sections are read together but written separately.
void LocalManager::readLocal_XinShou() {
    read(SavedSection::kTutorial);
    read(SavedSection::kShortGuides);
}

void LocalManager::read(SavedSection section) {
    for (const SavedValue& value : savedValues(section)) {
        value.set(stage().store().getInt(value.key, value.whenAbsent));
    }
}

void LocalManager::write(SavedSection section) {
    for (const SavedValue& value : savedValues(section)) stage().store().setInt(value.key, value.get());
}

}  // namespace tansyfold
