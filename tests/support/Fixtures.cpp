/*
 * Locates fixtures under the TESSIMO_FIXTURES directory and reads them either as raw bytes or
 * through the program's own text-file reader.
 */
#include "support/Fixtures.h"

#include <fstream>
#include <iterator>

#include "toolkit/WSGFreadTextFile.h"

namespace support {

std::string fixturePath(const std::string& name) {
  return std::string(TESSIMO_FIXTURES) + "/" + name;
}

std::string readFixture(const std::string& name) {
  // Binary mode keeps CR LF as stored; a missing file fails the stream and gives an empty string.
  std::ifstream in(fixturePath(name), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::unique_ptr<WSCstring> loadFixture(const std::string& name, long encoding) {
  return std::unique_ptr<WSCstring>(WSGFreadTextFile(fixturePath(name).c_str(), encoding));
}

}  // namespace support
