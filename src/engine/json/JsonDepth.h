// Nesting limit for JSON read from a file or the network.
//
// The JSON library parses without recursion but copies, compares and writes a
// tree recursively, so a document that nests tens of thousands of levels deep
// overflows the stack when it is copied or written again later (a save is
// written back at quit). Every document read from outside is checked against
// MAX_JSON_DEPTH before it is parsed; none of the program's own files comes
// anywhere near it.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string_view>

namespace engine::json {

/// Deepest nesting of arrays and objects accepted (a save nests about six).
inline constexpr std::size_t MAX_JSON_DEPTH = 256;

/// Whether `text` opens more than `limit` arrays or objects inside one another
/// (brackets inside strings do not count; the text need not be valid JSON).
bool NestsDeeperThan(std::string_view text, std::size_t limit = MAX_JSON_DEPTH);

/// The text that says why a document was refused for its nesting.
std::string_view TooDeepText();

/// Parses `text` without exceptions: a discarded value (is_discarded()) when it is
/// not JSON or nests deeper than MAX_JSON_DEPTH.
nlohmann::json ParseOrDiscard(std::string_view text);

}  // namespace engine::json
