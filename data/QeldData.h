// Reader of the tab-separated export: a Shift_JIS text whose first line names
// the columns, whose second line is the report owner's and whose every line
// from the second on is one associate. The export's column names live here;
// the values go into the associate table `dat` through one converter per
// known column.
#pragma once

#include "data/SlotTable.h"
#include "toolkit/WSCstring.h"

// One column name of the export.
struct QeldColumnName {
  WSCstring text;
};

class QeldDataSet {
 private:
  SlotTable<QeldColumnName, 100> item_name;

 public:
  // Path of the chosen export file; Format leaves it alone.
  WSCstring fileName;

  QeldDataSet();
  QeldDataSet(const QeldDataSet&) = delete;
  QeldDataSet& operator=(const QeldDataSet&) = delete;

  // Forgets the column names of the last read.
  void Format();

  int OutItemNameNum() const { return item_name.count(); }
  // Column names follow the storage rule of SlotTable; a name is relabelled
  // UTF-8 when stored.
  void In_item_name(int i, WSCstring v);
  void Out_item_name(int i, WSCstring* d) const;

  // Reads the export text into `dat`, which must be freshly formatted, as
  // must this object. False when the text is refused: it lacks the column
  // signature, has no line after the header, or has more than 100 lines
  // after it. The text is left unchanged.
  bool QeldDataRead(WSCstring* text);

  // "06/27/2015" becomes "JUN 27 2015"; a text that is not three fields cut
  // at "/" is delivered unchanged. The result is UTF-8.
  static void Mm2Mmm(WSCstring v, WSCstring* d);

  // One converter per column that fills a record field: stores value v of
  // record r into `dat`.
  void In_CTLNO(int r, WSCstring v);
  void In_COUNTRY(int r, WSCstring v);
  void In_NAME(int r, WSCstring v);
  void In_LEVEL(int r, WSCstring v);
  void In_PCPPV(int r, WSCstring v);
  void In_P1PPV(int r, WSCstring v);
  void In_PCPQC(int r, WSCstring v);
  void In_P1PQC(int r, WSCstring v);
  void In_CURRENTENROLLMENTLEVEL(int r, WSCstring v);
  void In_ASSOCIATETYPE(int r, WSCstring v);
  void In_AOFLAG(int r, WSCstring v);
  void In_TERMINATED(int r, WSCstring v);
  void In_AOAMOUNT(int r, WSCstring v);
  void In_AODATE(int r, WSCstring v);
  void In_NFRAMOUNT(int r, WSCstring v);
  void In_NFRDATE(int r, WSCstring v);
  void In_CGPV(int r, WSCstring v);
  void In_P1GPV(int r, WSCstring v);
  void In_ENROLLMENTDATE(int r, WSCstring v);
  void In_SPONSORCTLNO(int r, WSCstring v);
  void In_SPONSORNAME(int r, WSCstring v);
  void In_SPONSORCOUNTRY(int r, WSCstring v);
  void In_ENROLLCTLNO(int r, WSCstring v);
  void In_ENROLLNAME(int r, WSCstring v);
  void In_ENROLLCOUNTRY(int r, WSCstring v);
};

extern QeldDataSet qeld;
