/*
 * Parses cursor-table texts into a map from cursor number to system cursor name, kept in a
 * function-local static that WSGFmouseCursorName reads back.
 */
#include "toolkit/WSGFloadMouseCursorData.h"

#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

namespace {

std::map<long, std::string>& cursors() {
  static std::map<long, std::string> table;
  return table;
}

bool knownCursor(std::string_view name) {
  return name == "IDC_ARROW" || name == "IDC_WAIT" || name == "IDC_IBEAM" || name == "IDC_CROSS";
}

}  // namespace

long WSGFloadMouseCursorData(const char* const* table) {
  if (!table) return 0;
  long result = 1;
  for (; *table; ++table) {
    const char* text = *table;
    char* end = nullptr;
    // strtol skips leading blanks; end stays at text when no digits are read, which marks the
    // entry not understood. Example: "3   IDC_WAIT " gives n = 3 and, after trimming, "IDC_WAIT";
    // a later entry numbered 3 replaces it.
    const long n = std::strtol(text, &end, 10);
    std::string_view rest(end);
    const std::size_t start = rest.find_first_not_of(" \t");
    rest = start == std::string_view::npos ? std::string_view() : rest.substr(start);
    const std::size_t stop = rest.find_last_not_of(" \t");
    rest = stop == std::string_view::npos ? std::string_view() : rest.substr(0, stop + 1);
    if (end == text || !knownCursor(rest)) {
      result = 0;
      continue;
    }
    cursors()[n] = std::string(rest);
  }
  return result;
}

const char* WSGFmouseCursorName(long n) {
  const auto it = cursors().find(n);
  return it == cursors().end() ? "" : it->second.c_str();
}
