/*
 * Turns a TreeShape into associate records in dat and builds the tree the way a file open does.
 * The shape makers give each index its sponsor's index. buildShapedTree formats dat, sets a fixed
 * header and writes one record per entry. It then sets the caption language and calls
 * setWindowTitleStr and MakeTree.
 */
#include "support/TreeShapes.h"

#include <string>

#include "app/MakeTree.h"
#include "app/TessimoMain.h"
#include "app/TitleText.h"

namespace support {

namespace {

// controlNumber(0) is "JP1000001", one past the owner's "JP1000000".
WSCstring controlNumber(int i) {
  return WSCstring(("JP" + std::to_string(1000001 + i)).c_str());
}

}  // namespace

TreeShape fanShape(int n) {
  TreeShape shape;
  for (int i = 0; i < n; ++i)
    shape.push_back(i == 0 ? -1 : 0);
  return shape;
}

TreeShape chainShape(int n) {
  TreeShape shape;
  // Entry 0 is -1, which makes it the root, and every later entry points to the one before it.
  for (int i = 0; i < n; ++i)
    shape.push_back(i - 1);
  return shape;
}

TreeShape binaryShape(int n) {
  TreeShape shape;
  for (int i = 0; i < n; ++i)
    shape.push_back(i == 0 ? -1 : (i - 1) / 2);
  return shape;
}

void buildShapedTree(const TreeShape& shape, int language) {
  dat.Format();
  dat.ownerName = "YAMADA HANAKO";
  dat.ownerCNo = "JP1000000";
  dat.infoDate = "2015/06/05, 9:05";
  dat.businessPeriod = "2015-06";
  dat.reportTime = "2015/06/05 10:12";
  const int n = static_cast<int>(shape.size());
  for (int i = 0; i < n; ++i) {
    dat.In_cNo(i, controlNumber(i));
    // A negative entry links the associate to the owner's number, and any other entry links it to
    // that associate's control number.
    dat.In_sNo(i, shape[i] < 0 ? WSCstring("JP1000000") : controlNumber(shape[i]));
    std::string name = "YAMADA TARO" + std::to_string(i + 1);
    dat.In_name(i, WSCstring(name.c_str()));
    dat.In_level(i, "1");
    // Associates 1, 6, 11 and so on get the other enrolment level.
    dat.In_enrLvl(i, i % 5 == 1 ? "メンバー" : "アソシエート");
    dat.In_pcPpv(i, "120");
    dat.In_p1Ppv(i, "40");
    dat.In_p2Ppv(i, "40");
    dat.In_p3Ppv(i, "40");
    dat.In_p4Ppv(i, "40");
    dat.In_eDate(i, "2014/05/01");
  }
  title_language = language;
  setWindowTitleStr();
  MakeTree();
}

}  // namespace support
