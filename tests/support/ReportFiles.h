// Report files made on the fly for the program's tests and benchmarks: a
// saved report in the lower-case tag style with any number of associates
// forming a binary sponsor tree, and files written to a scratch folder.
#pragma once

#include <string>

namespace support {

// A lower-case style report of `rows` associates. Associate i (control
// number "JP<i+1>") is sponsored by associate (i - 1) / 2; the first one by
// the report's owner.
std::string lowerReport(int rows);

// The same report whose owner's row lacks the sponsor number: its load
// stops at the no-sponsor warning until the warning is closed.
std::string lowerReportWithoutSponsor(int rows);

// Writes `bytes` to a file `name` in a scratch folder of this process and
// returns its path; a `name` with folders ("sub/a.htm") gets them made. The
// folder is removed when the process ends.
std::string writeScratchFile(const std::string& name, const std::string& bytes);

// The scratch folder itself (created on first use).
std::string scratchDir();

}  // namespace support
