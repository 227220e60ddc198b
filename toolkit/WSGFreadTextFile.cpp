/*
 * Reads a whole file as bytes, folds CR LF pairs into LF in place, and wraps the result in a new
 * WSCstring with the caller's encoding. A directory, a file that cannot be opened, or a read error
 * gives null.
 */
#include "toolkit/WSGFreadTextFile.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Text mode: every CR LF pair becomes LF; a lone CR stays. In place, one
// pass over the bytes.
void joinLineEnds(std::string& bytes) {
  char* const data = bytes.data();
  const std::size_t size = bytes.size();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < size;) {
    const void* cr = std::memchr(data + i, '\r', size - i);
    const std::size_t end =
        cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - data) : size;
    std::memmove(data + kept, data + i, end - i);
    kept += end - i;
    i = end;
    if (i == size) break;
    // A CR is written back only when no LF follows it. Example: "a\r\nb\rc" becomes "a\nb\rc": the
    // first CR is dropped and the second is kept.
    if (i + 1 == size || data[i + 1] != '\n') data[kept++] = '\r';
    ++i;
  }
  bytes.resize(kept);
}

}  // namespace

WSCstring* WSGFreadTextFile(const char* name, long encoding) {
  if (!name) return nullptr;
  std::error_code error;
  if (std::filesystem::is_directory(name, error)) return nullptr;
  std::ifstream file(name, std::ios::binary);
  if (!file) return nullptr;
  std::string bytes;
  // The size only reserves room; when it cannot be read, the loop below still reads everything.
  if (const auto size = std::filesystem::file_size(name, error); !error) bytes.reserve(size);
  char block[1 << 16];
  // read() fails on the last, partial block, but gcount() still counts its bytes, so they are
  // appended before the loop ends.
  while (file.read(block, sizeof block) || file.gcount() > 0)
    bytes.append(block, static_cast<std::size_t>(file.gcount()));
  if (file.bad()) return nullptr;
  joinLineEnds(bytes);
  return new WSCstring(std::string_view(bytes), encoding);
}
