// The application function list: procedures findable by name. Constructing a
// register adds its name and procedure to the list; destroying it removes
// them again. Registers may be static objects of any file: the list is made
// on first use.
#pragma once

#include <string>

#include "toolkit/WSCbase.h"

class WSCfunctionRegister {
 public:
  WSCfunctionRegister(const char* name, WSCprocedureFunc func);
  ~WSCfunctionRegister();
  WSCfunctionRegister(const WSCfunctionRegister&) = delete;
  WSCfunctionRegister& operator=(const WSCfunctionRegister&) = delete;

  // The procedure registered last under `name`, or null.
  static WSCprocedureFunc find(const char* name);

 private:
  std::string name_;
  WSCprocedureFunc func_;
};
