// The associate table: up to 100 associates of 44 text fields each, the
// column titles of an HTML genealogy report, the report's header texts and
// the counters that say how much of it is filled. The HTML report readers are
// operations of the table itself.
#pragma once

#include <atomic>
#include <cstddef>

#include "toolkit/WSCstring.h"

// One associate: 44 texts held exactly as the reader handed them over.
class HtmRecord {
 public:
  HtmRecord();
  ~HtmRecord();

  WSCstring cNo;
  WSCstring country;
  WSCstring name;
  WSCstring familyName;
  WSCstring firstName;
  WSCstring companyName;
  WSCstring cNo_country;
  WSCstring name_area;
  WSCstring name_address;
  WSCstring sName;
  WSCstring sNo;
  WSCstring sCountry;
  WSCstring eName;
  WSCstring eNo;
  WSCstring eCountry;
  WSCstring level;
  WSCstring term;
  WSCstring eDate;
  WSCstring firstEnrLvl;
  WSCstring enrLvl;
  WSCstring topEnrLvl;
  WSCstring ldrLvl;
  WSCstring highLdrLvl;
  WSCstring starLvl;
  WSCstring starLeg;
  WSCstring ao;
  WSCstring pcPpv;
  WSCstring pcUplineGpv;
  WSCstring pcPqc;
  WSCstring p1Ppv;
  WSCstring p1UplineGpv;
  WSCstring p1Pqc;
  WSCstring p2Ppv;
  WSCstring p2Pqc;
  WSCstring p3Ppv;
  WSCstring p3Pqc;
  WSCstring p4Ppv;
  WSCstring p4Pqc;
  WSCstring lastUpdateBp;
  WSCstring aoDate;
  WSCstring aoAmount;
  WSCstring nfrAmount;
  WSCstring nfrDate;
  WSCstring pbFlag;
};

// The member list of HtmRecord in its fixed order, for code that treats
// every field alike: X(member) once per field.
// clang-format off
#define HTM_RECORD_FIELDS(X) \
  X(cNo) \
  X(country) \
  X(name) \
  X(familyName) \
  X(firstName) \
  X(companyName) \
  X(cNo_country) \
  X(name_area) \
  X(name_address) \
  X(sName) \
  X(sNo) \
  X(sCountry) \
  X(eName) \
  X(eNo) \
  X(eCountry) \
  X(level) \
  X(term) \
  X(eDate) \
  X(firstEnrLvl) \
  X(enrLvl) \
  X(topEnrLvl) \
  X(ldrLvl) \
  X(highLdrLvl) \
  X(starLvl) \
  X(starLeg) \
  X(ao) \
  X(pcPpv) \
  X(pcUplineGpv) \
  X(pcPqc) \
  X(p1Ppv) \
  X(p1UplineGpv) \
  X(p1Pqc) \
  X(p2Ppv) \
  X(p2Pqc) \
  X(p3Ppv) \
  X(p3Pqc) \
  X(p4Ppv) \
  X(p4Pqc) \
  X(lastUpdateBp) \
  X(aoDate) \
  X(aoAmount) \
  X(nfrAmount) \
  X(nfrDate) \
  X(pbFlag)
// clang-format on

class HtmDataSet {
 private:
  int dataMax;
  HtmRecord records[100];
  int dataNum;
  int itemNameMax;
  WSCstring item_name[100];
  int itemNameNum;

 public:
  HtmDataSet();
  ~HtmDataSet();
  HtmDataSet(const HtmDataSet&) = delete;
  HtmDataSet& operator=(const HtmDataSet&) = delete;

  // Empties the table for a new read; fileName stays.
  void Format();

  int OutDataNum() const;
  int OutItemNameNum() const;

  // Store accessors store a copy when the index is below the capacity and
  // raise the count to index + 1; otherwise they do nothing. Read accessors
  // deliver the text as UTF-8 when the index is below the count and clear the
  // destination otherwise.
  void In_item_name(int i, WSCstring v);
  void Out_item_name(int i, WSCstring* d) const;

  void In_cNo(int i, WSCstring v);
  void Out_cNo(int i, WSCstring* d) const;
  void In_country(int i, WSCstring v);
  void Out_country(int i, WSCstring* d) const;
  void In_name(int i, WSCstring v);
  void Out_name(int i, WSCstring* d) const;
  void In_familyName(int i, WSCstring v);
  void Out_familyName(int i, WSCstring* d) const;
  void In_firstName(int i, WSCstring v);
  void Out_firstName(int i, WSCstring* d) const;
  void In_companyName(int i, WSCstring v);
  void Out_companyName(int i, WSCstring* d) const;
  void In_cNo_country(int i, WSCstring v);
  void Out_cNo_country(int i, WSCstring* d) const;
  void In_name_area(int i, WSCstring v);
  void Out_name_area(int i, WSCstring* d) const;
  void In_name_address(int i, WSCstring v);
  void Out_name_address(int i, WSCstring* d) const;
  void In_sName(int i, WSCstring v);
  void Out_sName(int i, WSCstring* d) const;
  void In_sNo(int i, WSCstring v);
  void Out_sNo(int i, WSCstring* d) const;
  void In_sCountry(int i, WSCstring v);
  void Out_sCountry(int i, WSCstring* d) const;
  void In_eName(int i, WSCstring v);
  void Out_eName(int i, WSCstring* d) const;
  void In_eNo(int i, WSCstring v);
  void Out_eNo(int i, WSCstring* d) const;
  void In_eCountry(int i, WSCstring v);
  void Out_eCountry(int i, WSCstring* d) const;
  void In_level(int i, WSCstring v);
  void Out_level(int i, WSCstring* d) const;
  void In_term(int i, WSCstring v);
  void Out_term(int i, WSCstring* d) const;
  void In_eDate(int i, WSCstring v);
  void Out_eDate(int i, WSCstring* d) const;
  void In_firstEnrLvl(int i, WSCstring v);
  void Out_firstEnrLvl(int i, WSCstring* d) const;
  void In_enrLvl(int i, WSCstring v);
  void Out_enrLvl(int i, WSCstring* d) const;
  void In_topEnrLvl(int i, WSCstring v);
  void Out_topEnrLvl(int i, WSCstring* d) const;
  void In_ldrLvl(int i, WSCstring v);
  void Out_ldrLvl(int i, WSCstring* d) const;
  void In_highLdrLvl(int i, WSCstring v);
  void Out_highLdrLvl(int i, WSCstring* d) const;
  void In_starLvl(int i, WSCstring v);
  void Out_starLvl(int i, WSCstring* d) const;
  void In_starLeg(int i, WSCstring v);
  void Out_starLeg(int i, WSCstring* d) const;
  void In_ao(int i, WSCstring v);
  void Out_ao(int i, WSCstring* d) const;
  void In_pcPpv(int i, WSCstring v);
  void Out_pcPpv(int i, WSCstring* d) const;
  void In_pcUplineGpv(int i, WSCstring v);
  void Out_pcUplineGpv(int i, WSCstring* d) const;
  void In_pcPqc(int i, WSCstring v);
  void Out_pcPqc(int i, WSCstring* d) const;
  void In_p1Ppv(int i, WSCstring v);
  void Out_p1Ppv(int i, WSCstring* d) const;
  void In_p1UplineGpv(int i, WSCstring v);
  void Out_p1UplineGpv(int i, WSCstring* d) const;
  void In_p1Pqc(int i, WSCstring v);
  void Out_p1Pqc(int i, WSCstring* d) const;
  void In_p2Ppv(int i, WSCstring v);
  void Out_p2Ppv(int i, WSCstring* d) const;
  void In_p2Pqc(int i, WSCstring v);
  void Out_p2Pqc(int i, WSCstring* d) const;
  void In_p3Ppv(int i, WSCstring v);
  void Out_p3Ppv(int i, WSCstring* d) const;
  void In_p3Pqc(int i, WSCstring v);
  void Out_p3Pqc(int i, WSCstring* d) const;
  void In_p4Ppv(int i, WSCstring v);
  void Out_p4Ppv(int i, WSCstring* d) const;
  void In_p4Pqc(int i, WSCstring v);
  void Out_p4Pqc(int i, WSCstring* d) const;
  void In_lastUpdateBp(int i, WSCstring v);
  void Out_lastUpdateBp(int i, WSCstring* d) const;
  void In_aoDate(int i, WSCstring v);
  void Out_aoDate(int i, WSCstring* d) const;
  void In_aoAmount(int i, WSCstring v);
  void Out_aoAmount(int i, WSCstring* d) const;
  void In_nfrAmount(int i, WSCstring v);
  void Out_nfrAmount(int i, WSCstring* d) const;
  void In_nfrDate(int i, WSCstring v);
  void Out_nfrDate(int i, WSCstring* d) const;
  void In_pbFlag(int i, WSCstring v);
  void Out_pbFlag(int i, WSCstring* d) const;

  // Header texts of the report, written by the readers and read directly.
  WSCstring fileName;
  WSCstring ownerName;
  WSCstring ownerCNo;
  WSCstring ownerCountry;
  WSCstring reportTime;
  WSCstring infoDate;
  WSCstring levelDepth;
  WSCstring legFilter;
  WSCstring invalidLegs;
  WSCstring businessPeriod;
  // Number of source rows the last read found.
  int srcRowNum;

  // HTML genealogy report, lower-case tag style, in two stages: the header
  // stage reads the header and titles from *html and prepares the rows; the
  // row stage reads row i of what the header stage prepared. Both return
  // true on success.
  bool HtmOnly_HeaderRead();
  bool HtmOnly_RecordRead(int i);
  // HTML genealogy report, upper-case tag style, in one call on *html.
  bool HtmDataRead();

 private:
  // Where the row pieces of the text prepared by the header stage lie, so
  // that each row step reads only its own piece. The cache belongs to the
  // text object, buffer and size it was built from; a row step checks all
  // three (and the piece's bounds) and splits afresh when they differ.
  struct RowPiece {
    std::size_t begin;
    std::size_t end;
  };
  static constexpr int rowPieceMax = 101;
  const WSCstring* rowCacheText = nullptr;
  const char* rowCacheData = nullptr;
  std::size_t rowCacheBytes = 0;
  int rowCacheTotal = 0;  // pieces of the prepared text
  int rowCacheKept = 0;   // pieces whose bounds are kept below
  RowPiece rowPieces[rowPieceMax] = {};

  void ForgetRowPieces();
  void RememberRowPieces();
};

extern HtmDataSet dat;
extern WSCstring* html;
extern std::atomic<bool> dialog_vis_status;
