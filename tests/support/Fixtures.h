// Where the test fixtures live, and reading one whole.
#pragma once

#include <string>

namespace support {

// Full path of a file under tests/fixtures/.
std::string fixturePath(const std::string& name);

// The bytes of a fixture, exactly as stored; empty when it cannot be read.
std::string readFixture(const std::string& name);

}  // namespace support
