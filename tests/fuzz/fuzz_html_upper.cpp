// Feeds arbitrary bytes to the upper-case report reader as its report text
// and checks that the table keeps its bounds and that a refused text stores
// no record.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/HtmData.h"
#include "support/Tables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  support::resetReadState();
  html = new WSCstring(bytes, WS_EN_UTF8);

  const bool read = dat.HtmDataRead();
  if (dat.OutDataNum() < 0 || dat.OutDataNum() > 100) __builtin_trap();
  if (dat.OutItemNameNum() < 0 || dat.OutItemNameNum() > 100) __builtin_trap();
  if (!read && dat.OutDataNum() != 0) __builtin_trap();
  if (read && (dat.srcRowNum < 0 || dat.srcRowNum > 100 || dat.OutDataNum() > dat.srcRowNum))
    __builtin_trap();

  for (int r = 0; r < dat.OutDataNum(); ++r)
    support::recordLine(r);
  support::resetReadState();
  return 0;
}
