/*
 * Supplies a push button's property defaults, handing any other name to WSCbase.
 */
#include "toolkit/WSCvbtn.h"

WSCvbtn::WSCvbtn(WSCbase* parent, const char* name) : WSCbase(parent, name) {}

WSCvariant WSCvbtn::defaultProperty(const std::string& name) const {
  // An unset label reads as the widget's instance name, looked up on each read.
  if (name == "labelString") return WSCvariant(getInstanceName());
  if (name == "gradation" || name == "autoLineFeeding" || name == "twinBlink")
    return WSCvariant(0L);
  if (name == "emboss") return WSCvariant(1L);
  if (name == "marginTop" || name == "marginBottom" || name == "marginLeft" ||
      name == "marginRight")
    return WSCvariant(2L);
  return WSCbase::defaultProperty(name);
}
