// Records written as compact JSON by field name, and read back the same way.
//
// A record lists its fields once, in declaration order, base class first:
//
//   struct Progress : Base {
//       std::int64_t stamp = 0;
//       std::vector<Item> items;
//       template <class Fields> void VisitFields(Fields& f) {
//           Base::VisitFields(f);
//           f("stamp", stamp);
//           f("items", items);
//       }
//       void OnBeforeSerialize();    // optional: runs just before the record is written
//       void OnAfterDeserialize();   // optional: runs just after its fields were read
//   };
//
// Writing: every listed field, in listing order, no white space. Booleans,
// integers (64-bit exact), floats, strings, enumerations (as their integer
// values), std::vector (arrays), std::optional (null when empty) and nested
// records (objects). Fields that are not listed are not written; maps cannot be
// listed (they have no JSON form here).
// Reading: fills an existing (usually new) record from the keys present in the
// text; a missing key leaves the field as it was constructed, so a missing
// nested record or list keeps its default. A value of the wrong type or out of
// range throws JsonReadError naming the field's path. The repairing reader
// (FromJsonTextRepairing) instead lets such a field keep the value it was
// constructed with, drops a list element that does not fit, notes each one,
// and reads everything else.
// Unknown keys (ones the record does not list) are ignored, unless the record
// derives from KeepsUnknownKeys: then it keeps them as read and writes them
// back after its own fields, so a file written by a newer build loses nothing
// when an older one reads and rewrites it. Its own fields are written exactly
// as without them.
#pragma once

#include <charconv>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine::json {

/// Text that is not JSON, or JSON whose values do not fit the record.
class JsonReadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// A record base that carries the keys its reader did not know through to the next write.
class KeepsUnknownKeys {
  public:
    /// The unknown keys of the last read, with their values (an object, or null for none).
    const nlohmann::json& UnknownKeys() const { return unknownKeys_; }
    void SetUnknownKeys(nlohmann::json keys) { unknownKeys_ = std::move(keys); }

  private:
    nlohmann::json unknownKeys_;
};

namespace detail {

/// Where a value sits in the text, for error messages ("a.items[3].id").
struct JsonPath {
    const JsonPath* parent = nullptr;
    std::string_view key;
    std::size_t index = 0;
    bool isIndex = false;
    /// Set on the root only: a repairing read notes what it left out here.
    std::vector<std::string>* problems = nullptr;
    std::string ToString() const;
    /// The root's list of problems (nullptr: a strict read, which throws instead).
    std::vector<std::string>* Problems() const {
        const JsonPath* p = this;
        while (p->parent) p = p->parent;
        return p->problems;
    }
};

[[noreturn]] void Mismatch(const JsonPath& at, std::string_view expected,
                           const nlohmann::json& found);

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

struct FieldWriter;
struct FieldReader;

template <class T>
concept Record = requires(T& t, FieldWriter& w) {
    t.VisitFields(w);
};

template <class T>
nlohmann::ordered_json Write(T& value);
template <class T>
void Read(const nlohmann::json& j, T& value, const JsonPath& at);

struct FieldWriter {
    nlohmann::ordered_json* out;
    template <class F>
    void operator()(const char* key, F& field) {
        out->emplace(key, Write(field));
    }
};

struct FieldReader {
    const nlohmann::json* in;
    const JsonPath* at;
    /// The keys the record listed, when it keeps the others.
    std::vector<std::string_view>* listed = nullptr;
    template <class F>
    void operator()(const char* key, F& field) {
        if (listed) listed->push_back(key);
        auto it = in->find(key);
        if (it == in->end()) return;
        JsonPath here{at, key};
        if (std::vector<std::string>* problems = at->Problems()) {
            // Read into a copy, so a value that does not fit leaves the field as it was.
            F candidate = field;
            try {
                Read(*it, candidate, here);
                field = std::move(candidate);
            } catch (const JsonReadError& e) {
                problems->emplace_back(e.what());
            }
            return;
        }
        Read(*it, field, here);
    }
};

/// Appends the kept keys that the record's own fields did not write.
void AppendUnknownKeys(const KeepsUnknownKeys& record, nlohmann::ordered_json& out);
/// Keeps every key of `in` that is not `listed`.
void KeepUnknownKeys(const nlohmann::json& in, const std::vector<std::string_view>& listed,
                     KeepsUnknownKeys& record);

template <class T>
nlohmann::ordered_json Write(T& value) {
    using V = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<V, float>) {
        // Through the float's shortest text, so 0.1f is written "0.1", not "0.10000000149011612".
        char buffer[32];
        auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
        double widened = 0;
        std::from_chars(buffer, end, widened);
        return widened;
    } else if constexpr (std::is_same_v<V, bool> || std::is_arithmetic_v<V> ||
                         std::is_same_v<V, std::string>) {
        return value;
    } else if constexpr (std::is_enum_v<V>) {
        return static_cast<std::underlying_type_t<V>>(value);
    } else if constexpr (IsVector<V>::value) {
        nlohmann::ordered_json a = nlohmann::ordered_json::array();
        for (auto& e : value) a.push_back(Write(e));
        return a;
    } else if constexpr (IsOptional<V>::value) {
        if (!value) return nullptr;
        return Write(*value);
    } else {
        static_assert(Record<V>,
                      "FieldJson: this type is not a record (no VisitFields) "
                      "and has no JSON form (maps are never written)");
        if constexpr (requires { value.OnBeforeSerialize(); }) value.OnBeforeSerialize();
        nlohmann::ordered_json o = nlohmann::ordered_json::object();
        FieldWriter w{&o};
        value.VisitFields(w);
        if constexpr (std::is_base_of_v<KeepsUnknownKeys, V>) AppendUnknownKeys(value, o);
        return o;
    }
}

template <class I>
I ReadInteger(const nlohmann::json& j, const JsonPath& at) {
    if (j.is_number_unsigned()) {
        const auto u = j.get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(std::numeric_limits<I>::max()))
            return static_cast<I>(u);
    } else if (j.is_number_integer()) {
        const auto s = j.get<std::int64_t>();
        if constexpr (std::is_signed_v<I>) {
            if (s >= std::numeric_limits<I>::min() && s <= std::numeric_limits<I>::max())
                return static_cast<I>(s);
        } else if (s >= 0 && static_cast<std::uint64_t>(s) <= std::numeric_limits<I>::max()) {
            return static_cast<I>(s);
        }
    }
    Mismatch(at, std::is_signed_v<I> ? "a signed integer in range" : "an unsigned integer in range",
             j);
}

template <class T>
void Read(const nlohmann::json& j, T& value, const JsonPath& at) {
    using V = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<V, bool>) {
        if (!j.is_boolean()) Mismatch(at, "true or false", j);
        value = j.get<bool>();
    } else if constexpr (std::is_integral_v<V>) {
        value = ReadInteger<V>(j, at);
    } else if constexpr (std::is_floating_point_v<V>) {
        if (!j.is_number()) Mismatch(at, "a number", j);
        value = static_cast<V>(j.get<double>());
    } else if constexpr (std::is_same_v<V, std::string>) {
        if (!j.is_string()) Mismatch(at, "a string", j);
        value = j.get_ref<const std::string&>();
    } else if constexpr (std::is_enum_v<V>) {
        value = static_cast<V>(ReadInteger<std::underlying_type_t<V>>(j, at));
    } else if constexpr (IsVector<V>::value) {
        if (!j.is_array()) Mismatch(at, "an array", j);
        value.clear();
        value.reserve(j.size());
        std::vector<std::string>* problems = at.Problems();
        std::size_t i = 0;
        for (const auto& e : j) {
            JsonPath here{&at, {}, i++, true};
            typename V::value_type item{};
            if (problems) {
                try {
                    Read(e, item, here);
                } catch (const JsonReadError& error) {
                    problems->emplace_back(std::string(error.what()) + " (left out)");
                    continue;
                }
            } else {
                Read(e, item, here);
            }
            value.push_back(std::move(item));
        }
    } else if constexpr (IsOptional<V>::value) {
        if (j.is_null()) {
            value.reset();
            return;
        }
        value.emplace();
        Read(j, *value, at);
    } else {
        static_assert(Record<V>, "FieldJson: this type is not a record (no VisitFields)");
        if (!j.is_object()) Mismatch(at, "an object", j);
        FieldReader r{&j, &at};
        if constexpr (std::is_base_of_v<KeepsUnknownKeys, V>) {
            std::vector<std::string_view> listed;
            r.listed = &listed;
            value.VisitFields(r);
            KeepUnknownKeys(j, listed, value);
        } else {
            value.VisitFields(r);
        }
        if constexpr (requires { value.OnAfterDeserialize(); }) value.OnAfterDeserialize();
    }
}

}  // namespace detail

/// The record's JSON tree (runs the before-serialize steps).
template <class T>
nlohmann::ordered_json ToJson(T& record) {
    return detail::Write(record);
}

/// The record's compact JSON text: no white space; invalid UTF-8 in strings is
/// replaced by U+FFFD, so the text is always valid.
template <class T>
std::string ToJsonText(T& record) {
    return detail::Write(record).dump(-1, ' ', false,
                                      nlohmann::ordered_json::error_handler_t::replace);
}

/// Parses `text` (throws JsonReadError when it is not JSON or nests deeper than
/// MAX_JSON_DEPTH, engine/json/JsonDepth.h).
nlohmann::json ParseJson(std::string_view text);

/// Fills `record` from a parsed tree; throws JsonReadError on a type mismatch.
template <class T>
void FromJson(const nlohmann::json& j, T& record) {
    detail::JsonPath root;
    detail::Read(j, record, root);
}

/// Fills `record` from JSON text; throws JsonReadError.
template <class T>
void FromJsonText(std::string_view text, T& record) {
    FromJson(ParseJson(text), record);
}

/// A new T filled from JSON text; throws JsonReadError.
template <class T>
T FromJsonText(std::string_view text) {
    T record{};
    FromJsonText(text, record);
    return record;
}

/// Fills `record` from JSON text field by field: a value of the wrong type or out
/// of range leaves its field as it was (a list element that does not fit is left
/// out) and adds its error to `problems`; everything else is read. Throws
/// JsonReadError only when the text is not JSON or its top level does not fit.
template <class T>
void FromJsonTextRepairing(std::string_view text, T& record, std::vector<std::string>& problems) {
    const nlohmann::json j = ParseJson(text);
    detail::JsonPath root;
    root.problems = &problems;
    detail::Read(j, record, root);
}

}  // namespace engine::json
