/*
 * Supplies defaults that start the work area at the origin and make it follow the form's size.
 * prdraw() then reads that size and hands it to printPage.
 */
#include "toolkit/WSCprform.h"

WSCprform::WSCprform(WSCbase* parent, const char* name) : WSCform(parent, name) {}

WSCprform::~WSCprform() = default;

WSCvariant WSCprform::defaultProperty(const std::string& name) const {
  if (name == "workX" || name == "workY") return WSCvariant(0L);
  // Read through getProperty, so a set "width" carries over: width 300 with workWidth unset gives
  // 300.
  if (name == "workWidth") return getProperty("width");
  if (name == "workHeight") return getProperty("height");
  if (name == "orientation") return WSCvariant(0L);
  if (name == "type") return WSCvariant(2L);
  return WSCform::defaultProperty(name);
}

long WSCprform::prdraw() {
  const long workW = getProperty("workWidth").toLong();
  const long workH = getProperty("workHeight").toLong();
  // A zero or negative side answers 0 without printing anything.
  if (workW <= 0 || workH <= 0) return 0;
  return printPage(workW, workH);
}
