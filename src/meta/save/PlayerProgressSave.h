// PlayerProgressSave: launch-day and store-review timestamps (whole seconds
// since the Unix epoch), under the root key "playerProgressSave".
// Written fields, in order: sessionDayZeroTimestamp, sessionPreviousTimestamp,
// storeReviewPreviousTimestamp, storeReviewOpened.
#pragma once

#include <cstdint>

#include "saves/Save.h"

namespace ZUM::Saves {

class PlayerProgressSave : public Save {
  public:
    std::int64_t SessionDayZeroTimestamp() const { return sessionDayZeroTimestamp; }
    void SetSessionDayZeroTimestamp(std::int64_t v) { sessionDayZeroTimestamp = v; }
    std::int64_t SessionPreviousTimestamp() const { return sessionPreviousTimestamp; }
    void SetSessionPreviousTimestamp(std::int64_t v) { sessionPreviousTimestamp = v; }
    std::int64_t StoreReviewPreviousTimestamp() const { return storeReviewPreviousTimestamp; }
    void SetStoreReviewPreviousTimestamp(std::int64_t v) { storeReviewPreviousTimestamp = v; }
    bool StoreReviewOpened() const { return storeReviewOpened; }
    void SetStoreReviewOpened(bool v) { storeReviewOpened = v; }

    template <class Fields>
    void VisitFields(Fields& f) {
        Save::VisitFields(f);
        f("sessionDayZeroTimestamp", sessionDayZeroTimestamp);
        f("sessionPreviousTimestamp", sessionPreviousTimestamp);
        f("storeReviewPreviousTimestamp", storeReviewPreviousTimestamp);
        f("storeReviewOpened", storeReviewOpened);
    }

  private:
    std::int64_t sessionDayZeroTimestamp = 0;   // first launch's calendar date; 0 until counted
    std::int64_t sessionPreviousTimestamp = 0;  // latest launch that began a new day
    std::int64_t storeReviewPreviousTimestamp = 0;
    bool storeReviewOpened = false;  // answered for good (went to the store, or never again)
};

}  // namespace ZUM::Saves
