/*
 * Answers path queries through std::filesystem::status with an error code, so an unreadable path
 * gives 0 instead of throwing. WSGIappFileSystem hands out one shared instance.
 */
#include "toolkit/WSCfileSystem.h"

#include <filesystem>
#include <system_error>

long WSCfileSystem::check(const char* path) const {
  if (!path || !*path) return 0;
  std::error_code ec;
  const std::filesystem::file_status st = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(st)) return 0;
  long bits = 1;
  if (std::filesystem::is_directory(st)) bits |= 2;
  // For example, a folder answers 1|2 = 3 and a regular file answers 1|4 = 5.
  if (std::filesystem::is_regular_file(st)) bits |= 4;
  return bits;
}

WSCfileSystem* WSGIappFileSystem() {
  static WSCfileSystem fileSystem;
  return &fileSystem;
}
