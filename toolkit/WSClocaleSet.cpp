/*
 * Stores the default encoding in one shared instance; any value is taken unchecked.
 */
#include "toolkit/WSClocaleSet.h"

void WSClocaleSet::setDefaultEncoding(long encoding) {
  encoding_ = encoding;
}

long WSClocaleSet::getDefaultEncoding() const {
  return encoding_;
}

WSClocaleSet* WSGIappLocaleSet() {
  static WSClocaleSet locale;
  return &locale;
}
