// Event parameters as the analytics SDKs take them: names to text values,
// kept in the order they were added (the order the schema lists them in).
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace engine::sdk {

using SdkParameters = nlohmann::ordered_map<std::string, std::string>;

}  // namespace engine::sdk
