// The two kinds of events that move achievements, published as data events on
// the bus: "MetaEvent" (a finished game and the like, with string metadata)
// and "GameplayEvent".
#pragma once

#include <cstdint>
#include <string>

#include "meta/achievements/AchievementTypes.h"
#include "services/ZumEventData.h"

namespace ZUM::Achievements {

class GameplayEvent : public Managers::ZumEventData {
  public:
    static constexpr std::string_view EVENT_NAME = "GameplayEvent";

    explicit GameplayEvent(GameplayEventType type, Managers::StringToStringDictionary metadata = {})
        : ZumEventData(std::move(metadata)), eventType(type) {}

    std::int32_t EventType() const { return static_cast<std::int32_t>(eventType); }
    bool Equals(GameplayEventType type) const { return eventType == type; }
    bool Equals(std::int32_t type) const { return EventType() == type; }
    /// "type: <member name>".
    std::string ToString() const {
        return "type: " + std::string(GameplayEventTypeName(eventType));
    }

  private:
    GameplayEventType eventType;
};

class MetaEvent : public Managers::ZumEventData {
  public:
    static constexpr std::string_view EVENT_NAME = "MetaEvent";

    explicit MetaEvent(MetaEventType type, Managers::StringToStringDictionary metadata = {})
        : ZumEventData(std::move(metadata)), eventType(type) {}

    std::int32_t EventType() const { return static_cast<std::int32_t>(eventType); }
    MetaEventType Type() const { return eventType; }

  private:
    MetaEventType eventType;
};

}  // namespace ZUM::Achievements
