// Maps that survive the field serializer, which writes no maps: the map is
// written as a list of key/value pairs under the single key "objects".
//
//   {"objects":[{"key":"a","value":"x"},{"key":"b","value":"y"}]}
//
// Before-serialize copies the map into `objects` (in the map's order: by key);
// after-deserialize rebuilds the map from `objects` in list order (a later
// duplicate key overwrites an earlier one), then drops `objects`, which stays
// absent until the next write. No `objects` in the text gives an empty map.
//
// The map is held by value: copying a dictionary copies its entries.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <cstdint>

namespace ZUM::Saves {

template <class T1, class T2>
struct DictPair {
    T1 key{};
    T2 value{};

    DictPair() = default;
    DictPair(T1 k, T2 v) : key(std::move(k)), value(std::move(v)) {}

    template <class Fields>
    void VisitFields(Fields& f) {
        f("key", key);
        f("value", value);
    }
};

template <class K, class V, class D>
class SerializableDictionaryBase {
  public:
    using Map = std::map<K, V>;

    SerializableDictionaryBase() = default;
    SerializableDictionaryBase(Map map) : dictionary(std::move(map)) {}  // NOLINT: implicit

    /// A dictionary of the concrete type T with a new empty map.
    template <class T>
    static T New() {
        return T();
    }

    /// The value under `key`; throws std::out_of_range when it is missing.
    const V& Get(const K& key) const {
        auto it = dictionary.find(key);
        if (it == dictionary.end()) throw std::out_of_range("SerializableDictionary: no such key");
        return it->second;
    }
    /// Stores `value` under `key`, replacing any value there.
    void Set(const K& key, V value) { dictionary[key] = std::move(value); }
    /// The value under `key`, made default first when missing.
    V& operator[](const K& key) { return dictionary[key]; }
    /// Adds a new key; throws std::invalid_argument when it is already present.
    void Add(const K& key, V value) {
        if (!dictionary.emplace(key, std::move(value)).second)
            throw std::invalid_argument("SerializableDictionary: the key is already present");
    }
    bool Contains(const K& key) const { return dictionary.contains(key); }
    bool ContainsValue(const V& value) const {
        for (const auto& [k, v] : dictionary)
            if (v == value) return true;
        return false;
    }
    /// Sets `value` to the default first; true when the key was found.
    bool TryGetValue(const K& key, V& value) const {
        value = V{};
        auto it = dictionary.find(key);
        if (it == dictionary.end()) return false;
        value = it->second;
        return true;
    }
    /// The value, or the default ("" / 0) when the key is missing.
    V GetValue(const K& key) const {
        auto it = dictionary.find(key);
        return it == dictionary.end() ? V{} : it->second;
    }
    std::size_t Count() const { return dictionary.size(); }
    auto begin() const { return dictionary.begin(); }
    auto end() const { return dictionary.end(); }

    operator const Map&() const { return dictionary; }  // NOLINT: implicit, as a map
    operator Map&() { return dictionary; }              // NOLINT

    /// The written pairs: present only between a before-serialize step and the next read.
    const std::optional<std::vector<D>>& Objects() const { return objects; }

    template <class Fields>
    void VisitFields(Fields& f) {
        f("objects", objects);
    }
    void OnBeforeSerialize() {
        objects.emplace();
        objects->reserve(dictionary.size());
        for (const auto& [k, v] : dictionary) objects->push_back(D(k, v));
    }
    void OnAfterDeserialize() {
        Map rebuilt;
        if (objects)
            for (auto& pair : *objects) rebuilt[pair.key] = std::move(pair.value);
        dictionary = std::move(rebuilt);
        objects.reset();
    }

    /// The map itself (public, not written).
    Map dictionary;

  private:
    std::optional<std::vector<D>> objects;
};

using StringStringPair = DictPair<std::string, std::string>;
using StringIntPair = DictPair<std::string, std::int32_t>;

class StringToStringDictionary
    : public SerializableDictionaryBase<std::string, std::string, StringStringPair> {
  public:
    using SerializableDictionaryBase::SerializableDictionaryBase;
};

class StringToIntDictionary
    : public SerializableDictionaryBase<std::string, std::int32_t, StringIntPair> {
  public:
    using SerializableDictionaryBase::SerializableDictionaryBase;
};

}  // namespace ZUM::Saves
