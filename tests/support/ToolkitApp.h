// The toolkit's application object and the program's font table, for tests
// that create widgets or paint pictures (offscreen).
#pragma once

namespace support {

// Creates the application object once and loads the eight application fonts
// of the program's font table (fon); later calls do nothing.
void toolkitApp();

}  // namespace support
