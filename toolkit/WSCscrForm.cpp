/*
 * Supplies the scrolled form's defaults: a work area of 0 x 0 until set, and everything else as
 * for any widget.
 */
#include "toolkit/WSCscrForm.h"

WSCscrForm::WSCscrForm(WSCbase* parent, const char* name) : WSCbase(parent, name) {}

WSCscrForm::~WSCscrForm() = default;

WSCvariant WSCscrForm::defaultProperty(const std::string& name) const {
  if (name == "workWidth" || name == "workHeight") return WSCvariant(0L);
  return WSCbase::defaultProperty(name);
}
