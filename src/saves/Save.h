// Save and MainSave: the bases of every save record.
//
// A record is a plain value type that lists its written fields in
// VisitFields (engine/json/FieldJson.h), base-class fields first, and may have
// OnBeforeSerialize / OnAfterDeserialize steps. SaveSystem<T> moves records
// between memory and their file by their static type.
//
// A record keeps the keys its fields do not name (ones a newer build wrote)
// and writes them back after its own (engine::json::KeepsUnknownKeys).
//
// Every record is local-only here: its file lies directly in the persistent
// data folder ("GAMESAVE.json"); `localOnly` is not written.
#pragma once

#include <string>
#include <string_view>

#include "engine/json/FieldJson.h"

namespace ZUM::Saves {

class Save : public engine::json::KeepsUnknownKeys {
  public:
    static constexpr std::string_view SAVE_NAME = "GAMESAVE";

    Save() = default;
    Save(const Save&) = default;
    Save(Save&&) = default;
    Save& operator=(const Save&) = default;
    Save& operator=(Save&&) = default;
    virtual ~Save() = default;

    bool LocalOnly() const { return localOnly; }

    /// "GAMESAVE.json".
    virtual std::string FileName() const { return std::string(SAVE_NAME) + ".json"; }
    /// The record's own JSON text. "" (the default) lets SaveSystem<T> write it
    /// with the field serializer, which needs the record's static type.
    virtual std::string PrepareDataAsJSON() { return {}; }
    /// A record that parses its own text overrides this, fills itself and
    /// returns true; false (the default) lets SaveSystem<T> read it by field name.
    virtual bool LoadDataFromJSON(std::string_view json) {
        (void)json;
        return false;
    }

    /// No written fields at this level.
    template <class Fields>
    void VisitFields(Fields&) {}

  protected:
    bool localOnly = true;
};

/// Base of a root record (the one a SaveManager keeps).
class MainSave : public Save {
  public:
    /// Whether the record holds progress that came from a signed-in player; false here.
    virtual bool PlayerProgress() const { return false; }
};

}  // namespace ZUM::Saves
