// The toolkit's locale set: the encoding that a text given in the default
// encoding (-2) is read in. UTF-8 (16) until set otherwise.
#pragma once

class WSClocaleSet {
 public:
  void setDefaultEncoding(long encoding);
  long getDefaultEncoding() const;

 private:
  long encoding_ = 16;
};

WSClocaleSet* WSGIappLocaleSet();
