// Helpers of the export reader tests: texts made as a real export is, and
// record fields read back.
#pragma once

#include <string>

#include "data/HtmData.h"

namespace qeldtest {

// The column names an export must carry for the reader to take it.
inline const std::string kSignature =
    "CTLNO\tCOUNTRY\tNAME\tLEVEL\tPCPPV\tP1PPV\tPCPQC\tP1PQC\tCURRENTENROLLMENTLEVEL";

using Getter = void (HtmDataSet::*)(int, WSCstring*) const;

// One record field of the associate table, as UTF-8.
inline std::string field(Getter get, int r) {
  WSCstring value;
  (dat.*get)(r, &value);
  return value.utf8();
}

// A UTF-8 source text turned into the Shift_JIS bytes of a real export.
inline WSCstring sjisText(const std::string& utf8) {
  const std::string bytes = WSCstring(utf8.c_str()).getString(WS_EN_SJIS);
  return WSCstring(std::string_view(bytes), WS_EN_SJIS);
}

}  // namespace qeldtest
