#pragma once
// File system paths as text for the interface. A Linux path is a string of bytes; the
// interface holds paths as JSON strings, which must be UTF-8. A path that is valid UTF-8
// travels as it is; each byte that is not part of a valid UTF-8 sequence (a Latin-1 name
// from an old archive, say) travels as a NUL character followed by its two hexadecimal
// digits. No path can contain NUL, so the form is unambiguous and decodes back to exactly
// the same bytes. The interface keeps the text as it is and shows each escape as U+FFFD.
#include <optional>
#include <string>
#include <string_view>

namespace quillet::core {

// The text form of the path's bytes: always valid UTF-8.
std::string path_to_text(std::string_view path_bytes);

// The bytes of a path given in text form. nullopt when the text holds a NUL that does not
// start a well-formed escape of a non-zero byte (such a text names no file).
std::optional<std::string> path_from_text(std::string_view text);

}  // namespace quillet::core
