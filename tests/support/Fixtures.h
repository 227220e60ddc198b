// Where the test fixtures live, and reading one whole.
#pragma once

#include <memory>
#include <string>

#include "toolkit/WSCstring.h"

namespace support {

// Full path of a file under tests/fixtures/.
std::string fixturePath(const std::string& name);

// The bytes of a fixture, exactly as stored; empty when it cannot be read.
std::string readFixture(const std::string& name);

// A fixture read the way a file open reads it (whole file, CR LF turned into
// LF, labelled with `encoding`); null when it cannot be read.
std::unique_ptr<WSCstring> loadFixture(const std::string& name, long encoding);

}  // namespace support
