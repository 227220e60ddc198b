/*
 * Keeps one program-wide list of entries, each holding an owner, a pointer to its name and a
 * function. The list is a function-local static, so registers built during static initialisation
 * in any file find it ready.
 */
#include "toolkit/WSCfunctionRegister.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

struct Entry {
  const WSCfunctionRegister* owner;
  // Points into the owner's name_; the entry is valid only while that register lives, and its
  // destructor removes it.
  const std::string* name;
  WSCprocedureFunc func;
};

std::vector<Entry>& functionList() {
  static std::vector<Entry> list;
  return list;
}

}  // namespace

WSCfunctionRegister::WSCfunctionRegister(const char* name, WSCprocedureFunc func)
    : name_(name ? name : ""), func_(func) {
  functionList().push_back({this, &name_, func_});
}

WSCfunctionRegister::~WSCfunctionRegister() {
  auto& list = functionList();
  list.erase(
      std::remove_if(list.begin(), list.end(), [&](const Entry& e) { return e.owner == this; }),
      list.end());
}

WSCprocedureFunc WSCfunctionRegister::find(const char* name) {
  if (!name) return nullptr;
  const auto& list = functionList();
  // Searching from the back makes the newest register of a duplicate name win.
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (*it->name == name) return it->func;
  return nullptr;
}
