#include "app/MakeTree.h"

#include "tree/TreeData.h"
#include "tree/TreeLayout.h"
#include "tree/TreeVolume.h"
#include "view/AreaDraw.h"
#include "view/ViewAction.h"
#include "view/ViewState.h"

void MakeTree() {
  tree.Format();
  tree.DataSourceRead();
  setEntryBp();
  TableSort();
  DrawCls();
  // The tree's size in draw units, from the low 32 bits of the maxima, kept
  // in 16 bits as the drawing size is.
  const auto columns = static_cast<unsigned int>(tree.Out_maximum_of_column());
  const auto rows = static_cast<unsigned int>(tree.Out_maximum_of_row());
  mdev_width = static_cast<unsigned short>(60u * columns + 120u);
  mdev_height = static_cast<unsigned short>(60u * rows + 120u);
  ChangeScale(0);
}
