#include "app/MakeTree.h"

#include "tree/TreeData.h"
#include "tree/TreeLayout.h"
#include "tree/TreeVolume.h"

void MakeTree() {
  tree.Format();
  tree.DataSourceRead();
  setEntryBp();
  TableSort();
}
