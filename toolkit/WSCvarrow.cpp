/*
 * Supplies the arrow's own property defaults and hands every other name to WSCbase.
 */
#include "toolkit/WSCvarrow.h"

WSCvarrow::WSCvarrow(WSCbase* parent, const char* name) : WSCbase(parent, name) {}

WSCvarrow::~WSCvarrow() = default;

WSCvariant WSCvarrow::defaultProperty(const std::string& name) const {
  // An unset direction reads 3 (up) and an unset gradation reads 0.
  if (name == "arrowDirection") return WSCvariant(3L);
  if (name == "gradation") return WSCvariant(0L);
  return WSCbase::defaultProperty(name);
}
