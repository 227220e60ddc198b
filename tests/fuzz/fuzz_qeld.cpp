// Feeds arbitrary bytes to the export reader as a Shift_JIS text and checks
// that the read leaves the tables within their bounds and the text unchanged.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/ReportRead.h"
#include "data/HtmData.h"
#include "data/QeldData.h"
#include "support/Tables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WSCstring text(std::string_view(reinterpret_cast<const char*>(data), size), WS_EN_SJIS);
  const std::string before = text.utf8();

  const bool read = ReadExportText(&text);

  if (text.utf8() != before) __builtin_trap();
  if (dat.OutDataNum() < 0 || dat.OutDataNum() > 100) __builtin_trap();
  if (qeld.OutItemNameNum() < 0 || qeld.OutItemNameNum() > 100) __builtin_trap();
  if (!read && (dat.OutDataNum() != 0 || qeld.OutItemNameNum() != 0)) __builtin_trap();
  if (read && (dat.srcRowNum < 1 || dat.srcRowNum > 100)) __builtin_trap();

  // Read every stored value back, as the tree building does.
  for (int r = 0; r < dat.OutDataNum(); ++r)
    support::recordLine(r);
  WSCstring value;
  for (int i = 0; i < qeld.OutItemNameNum(); ++i)
    qeld.Out_item_name(i, &value);
  return 0;
}
