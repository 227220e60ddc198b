#include "toolkit/WSGFreadTextFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

WSCstring* WSGFreadTextFile(const char* name, long encoding) {
  if (!name) return nullptr;
  std::error_code error;
  if (std::filesystem::is_directory(name, error)) return nullptr;
  std::ifstream file(name, std::ios::binary);
  if (!file) return nullptr;
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) return nullptr;

  // Text mode: every CR LF pair becomes LF; a lone CR stays.
  std::string text;
  text.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    text += bytes[i];
  }
  return new WSCstring(std::string_view(text), encoding);
}
