// Conversions between Shift_JIS bytes and UTF-8, both table-driven and
// linear in their input whatever bytes it holds.
#pragma once

#include <string>
#include <string_view>

namespace shiftjis {

// The UTF-8 form of Shift_JIS bytes. A code of the strict Shift_JIS table
// becomes its character there; a code that only the Windows variant assigns
// (extension characters such as "①", "㈱", "髙", "﨑") becomes that variant's
// character. A lead byte followed by a trail byte that no table assigns
// becomes one U+FFFD for the pair; any other byte that starts no character
// (a lead byte without a trail byte among them) becomes one U+FFFD of its
// own, and the byte after it starts the next character.
std::string ToUtf8(std::string_view bytes);

// Replaces `out` by the Shift_JIS form of UTF-8 text through the strict
// table, keeping its storage. A character the table cannot represent (U+FF5E
// among them) becomes "?", and so does every byte that starts no well-formed
// UTF-8 character. Width estimates ask this of every box's texts, so after a
// character's first use on a thread it costs a table look-up, no converter.
void FromUtf8(std::string_view text, std::string& out);

}  // namespace shiftjis
