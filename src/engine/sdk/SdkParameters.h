// Event parameters as the analytics SDKs take them: names to text values,
// kept in the order they were first set (the order the schema lists them in).
// Setting a name again replaces its value in place. Events carry a handful of
// parameters, so look-ups are a linear scan.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::sdk {

class SdkParameters {
  public:
    using Entry = std::pair<std::string, std::string>;

    SdkParameters() = default;
    SdkParameters(std::initializer_list<Entry> entries) {
        for (const auto& [name, value] : entries) Set(name, value);
    }

    /// The value under `name`, made empty (and placed last) when absent.
    std::string& operator[](std::string_view name) {
        if (std::string* v = Find(name)) return *v;
        entries_.emplace_back(std::string(name), std::string());
        return entries_.back().second;
    }
    void Set(std::string_view name, std::string value) { (*this)[name] = std::move(value); }

    std::string* Find(std::string_view name) {
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [&](const Entry& e) { return e.first == name; });
        return it == entries_.end() ? nullptr : &it->second;
    }
    const std::string* Find(std::string_view name) const {
        return const_cast<SdkParameters*>(this)->Find(name);
    }
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    /// The value under `name`, or "" when absent.
    std::string Get(std::string_view name) const {
        const std::string* v = Find(name);
        return v ? *v : std::string();
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    const std::vector<Entry>& Entries() const { return entries_; }

    bool operator==(const SdkParameters&) const = default;

  private:
    std::vector<Entry> entries_;
};

}  // namespace engine::sdk
