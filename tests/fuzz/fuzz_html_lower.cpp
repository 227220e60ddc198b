// Feeds arbitrary bytes to the lower-case report reader as its report text:
// the header stage, then every row step with the progress dialog open. The
// rows must leave the text alone and read exactly what a fresh split of the
// same text reads.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/HtmData.h"

namespace {

std::string Record(int r) {
  std::string s;
  WSCstring v;
#define FUZZ_FIELD(member) \
  dat.Out_##member(r, &v); \
  s += v.utf8();           \
  s += '\x1F';
  HTM_RECORD_FIELDS(FUZZ_FIELD)
#undef FUZZ_FIELD
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  dat.Format();
  dialog_vis_status = false;
  html = new WSCstring(bytes, WS_EN_UTF8);

  const bool header = dat.HtmOnly_HeaderRead();
  if (bytes.find("<META HTTP-EQUIV=\"Content-Type\" content=\"text/html\">") ==
          std::string_view::npos &&
      (header || html->utf8() != bytes))
    __builtin_trap();
  if (header && (dat.srcRowNum < 0 || dat.srcRowNum > 100)) __builtin_trap();
  if (dat.OutDataNum() != 0) __builtin_trap();
  if (dat.OutItemNameNum() < 0 || dat.OutItemNameNum() > 100) __builtin_trap();

  if (header) {
    dialog_vis_status = true;
    const int n = dat.srcRowNum;
    const std::string prepared = html->utf8();
    for (int i = 0; i < n; ++i) {
      if (!dat.HtmOnly_RecordRead(i)) __builtin_trap();
    }
    // Past the last piece nothing is stored.
    const int stored = dat.OutDataNum();
    if (!dat.HtmOnly_RecordRead(n) || dat.OutDataNum() != stored) __builtin_trap();
    if (html->utf8() != prepared) __builtin_trap();
    if (stored < 0 || stored > n) __builtin_trap();

    // The same rows from a fresh text object give the same records.
    std::string records[100];
    for (int i = 0; i < stored; ++i)
      records[i] = Record(i);
    WSCstring* fresh = new WSCstring(prepared, WS_EN_UTF8);
    delete html;
    html = fresh;
    for (int i = n - 1; i >= 0; --i)
      dat.HtmOnly_RecordRead(i);
    for (int i = 0; i < stored; ++i) {
      if (Record(i) != records[i]) __builtin_trap();
    }
  }

  dialog_vis_status = false;
  delete html;
  html = nullptr;
  return 0;
}
