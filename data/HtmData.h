// The associate table: up to 100 associates of 44 text fields each, the
// column titles of an HTML genealogy report, the report's header texts and
// the counters that say how much of it is filled. The HTML report readers are
// operations of the table itself.
#pragma once

#include <atomic>
#include <cstddef>
#include <utility>

#include "data/SlotTable.h"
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

// The fields of HtmRecord by name, in record order, for code that treats
// every field alike (Format, tests, fuzz targets).
struct HtmRecordField {
  const char* name;
  WSCstring HtmRecord::*member;
};

inline constexpr HtmRecordField kHtmRecordFields[] = {
    {"cNo", &HtmRecord::cNo},
    {"country", &HtmRecord::country},
    {"name", &HtmRecord::name},
    {"familyName", &HtmRecord::familyName},
    {"firstName", &HtmRecord::firstName},
    {"companyName", &HtmRecord::companyName},
    {"cNo_country", &HtmRecord::cNo_country},
    {"name_area", &HtmRecord::name_area},
    {"name_address", &HtmRecord::name_address},
    {"sName", &HtmRecord::sName},
    {"sNo", &HtmRecord::sNo},
    {"sCountry", &HtmRecord::sCountry},
    {"eName", &HtmRecord::eName},
    {"eNo", &HtmRecord::eNo},
    {"eCountry", &HtmRecord::eCountry},
    {"level", &HtmRecord::level},
    {"term", &HtmRecord::term},
    {"eDate", &HtmRecord::eDate},
    {"firstEnrLvl", &HtmRecord::firstEnrLvl},
    {"enrLvl", &HtmRecord::enrLvl},
    {"topEnrLvl", &HtmRecord::topEnrLvl},
    {"ldrLvl", &HtmRecord::ldrLvl},
    {"highLdrLvl", &HtmRecord::highLdrLvl},
    {"starLvl", &HtmRecord::starLvl},
    {"starLeg", &HtmRecord::starLeg},
    {"ao", &HtmRecord::ao},
    {"pcPpv", &HtmRecord::pcPpv},
    {"pcUplineGpv", &HtmRecord::pcUplineGpv},
    {"pcPqc", &HtmRecord::pcPqc},
    {"p1Ppv", &HtmRecord::p1Ppv},
    {"p1UplineGpv", &HtmRecord::p1UplineGpv},
    {"p1Pqc", &HtmRecord::p1Pqc},
    {"p2Ppv", &HtmRecord::p2Ppv},
    {"p2Pqc", &HtmRecord::p2Pqc},
    {"p3Ppv", &HtmRecord::p3Ppv},
    {"p3Pqc", &HtmRecord::p3Pqc},
    {"p4Ppv", &HtmRecord::p4Ppv},
    {"p4Pqc", &HtmRecord::p4Pqc},
    {"lastUpdateBp", &HtmRecord::lastUpdateBp},
    {"aoDate", &HtmRecord::aoDate},
    {"aoAmount", &HtmRecord::aoAmount},
    {"nfrAmount", &HtmRecord::nfrAmount},
    {"nfrDate", &HtmRecord::nfrDate},
    {"pbFlag", &HtmRecord::pbFlag},
};

// Where one piece of the prepared row part of a report lies, in bytes.
struct HtmRowPiece {
  std::size_t begin;
  std::size_t end;
};

// One column title of the report.
struct HtmColumnTitle {
  WSCstring text;
};

class HtmDataSet {
 private:
  using Rec = HtmRecord;
  SlotTable<HtmRecord, 100> records;
  SlotTable<HtmColumnTitle, 100> item_name;

 public:
  HtmDataSet();
  ~HtmDataSet();
  HtmDataSet(const HtmDataSet&) = delete;
  HtmDataSet& operator=(const HtmDataSet&) = delete;

  // Empties the table for a new read; fileName stays.
  void Format();

  int OutDataNum() const;
  int OutItemNameNum() const;
  // Changes whenever a column title may have changed.
  unsigned long long titleVersion() const { return item_name.version(); }

  // The accessors follow the storage rule of SlotTable: a store lands below
  // the capacity (100) and raises the count; a read answers below the count
  // in UTF-8 and clears the destination otherwise.
  void In_item_name(int i, WSCstring v) { item_name.store(i, &HtmColumnTitle::text, std::move(v)); }
  void Out_item_name(int i, WSCstring* d) const { item_name.readText(i, &HtmColumnTitle::text, d); }

  void In_cNo(int i, WSCstring v) { records.store(i, &Rec::cNo, std::move(v)); }
  void Out_cNo(int i, WSCstring* d) const { records.readText(i, &Rec::cNo, d); }
  void In_country(int i, WSCstring v) { records.store(i, &Rec::country, std::move(v)); }
  void Out_country(int i, WSCstring* d) const { records.readText(i, &Rec::country, d); }
  void In_name(int i, WSCstring v) { records.store(i, &Rec::name, std::move(v)); }
  void Out_name(int i, WSCstring* d) const { records.readText(i, &Rec::name, d); }
  void In_familyName(int i, WSCstring v) { records.store(i, &Rec::familyName, std::move(v)); }
  void Out_familyName(int i, WSCstring* d) const { records.readText(i, &Rec::familyName, d); }
  void In_firstName(int i, WSCstring v) { records.store(i, &Rec::firstName, std::move(v)); }
  void Out_firstName(int i, WSCstring* d) const { records.readText(i, &Rec::firstName, d); }
  void In_companyName(int i, WSCstring v) { records.store(i, &Rec::companyName, std::move(v)); }
  void Out_companyName(int i, WSCstring* d) const { records.readText(i, &Rec::companyName, d); }
  void In_cNo_country(int i, WSCstring v) { records.store(i, &Rec::cNo_country, std::move(v)); }
  void Out_cNo_country(int i, WSCstring* d) const { records.readText(i, &Rec::cNo_country, d); }
  void In_name_area(int i, WSCstring v) { records.store(i, &Rec::name_area, std::move(v)); }
  void Out_name_area(int i, WSCstring* d) const { records.readText(i, &Rec::name_area, d); }
  void In_name_address(int i, WSCstring v) { records.store(i, &Rec::name_address, std::move(v)); }
  void Out_name_address(int i, WSCstring* d) const { records.readText(i, &Rec::name_address, d); }
  void In_sName(int i, WSCstring v) { records.store(i, &Rec::sName, std::move(v)); }
  void Out_sName(int i, WSCstring* d) const { records.readText(i, &Rec::sName, d); }
  void In_sNo(int i, WSCstring v) { records.store(i, &Rec::sNo, std::move(v)); }
  void Out_sNo(int i, WSCstring* d) const { records.readText(i, &Rec::sNo, d); }
  void In_sCountry(int i, WSCstring v) { records.store(i, &Rec::sCountry, std::move(v)); }
  void Out_sCountry(int i, WSCstring* d) const { records.readText(i, &Rec::sCountry, d); }
  void In_eName(int i, WSCstring v) { records.store(i, &Rec::eName, std::move(v)); }
  void Out_eName(int i, WSCstring* d) const { records.readText(i, &Rec::eName, d); }
  void In_eNo(int i, WSCstring v) { records.store(i, &Rec::eNo, std::move(v)); }
  void Out_eNo(int i, WSCstring* d) const { records.readText(i, &Rec::eNo, d); }
  void In_eCountry(int i, WSCstring v) { records.store(i, &Rec::eCountry, std::move(v)); }
  void Out_eCountry(int i, WSCstring* d) const { records.readText(i, &Rec::eCountry, d); }
  void In_level(int i, WSCstring v) { records.store(i, &Rec::level, std::move(v)); }
  void Out_level(int i, WSCstring* d) const { records.readText(i, &Rec::level, d); }
  void In_term(int i, WSCstring v) { records.store(i, &Rec::term, std::move(v)); }
  void Out_term(int i, WSCstring* d) const { records.readText(i, &Rec::term, d); }
  void In_eDate(int i, WSCstring v) { records.store(i, &Rec::eDate, std::move(v)); }
  void Out_eDate(int i, WSCstring* d) const { records.readText(i, &Rec::eDate, d); }
  void In_firstEnrLvl(int i, WSCstring v) { records.store(i, &Rec::firstEnrLvl, std::move(v)); }
  void Out_firstEnrLvl(int i, WSCstring* d) const { records.readText(i, &Rec::firstEnrLvl, d); }
  void In_enrLvl(int i, WSCstring v) { records.store(i, &Rec::enrLvl, std::move(v)); }
  void Out_enrLvl(int i, WSCstring* d) const { records.readText(i, &Rec::enrLvl, d); }
  void In_topEnrLvl(int i, WSCstring v) { records.store(i, &Rec::topEnrLvl, std::move(v)); }
  void Out_topEnrLvl(int i, WSCstring* d) const { records.readText(i, &Rec::topEnrLvl, d); }
  void In_ldrLvl(int i, WSCstring v) { records.store(i, &Rec::ldrLvl, std::move(v)); }
  void Out_ldrLvl(int i, WSCstring* d) const { records.readText(i, &Rec::ldrLvl, d); }
  void In_highLdrLvl(int i, WSCstring v) { records.store(i, &Rec::highLdrLvl, std::move(v)); }
  void Out_highLdrLvl(int i, WSCstring* d) const { records.readText(i, &Rec::highLdrLvl, d); }
  void In_starLvl(int i, WSCstring v) { records.store(i, &Rec::starLvl, std::move(v)); }
  void Out_starLvl(int i, WSCstring* d) const { records.readText(i, &Rec::starLvl, d); }
  void In_starLeg(int i, WSCstring v) { records.store(i, &Rec::starLeg, std::move(v)); }
  void Out_starLeg(int i, WSCstring* d) const { records.readText(i, &Rec::starLeg, d); }
  void In_ao(int i, WSCstring v) { records.store(i, &Rec::ao, std::move(v)); }
  void Out_ao(int i, WSCstring* d) const { records.readText(i, &Rec::ao, d); }
  void In_pcPpv(int i, WSCstring v) { records.store(i, &Rec::pcPpv, std::move(v)); }
  void Out_pcPpv(int i, WSCstring* d) const { records.readText(i, &Rec::pcPpv, d); }
  void In_pcUplineGpv(int i, WSCstring v) { records.store(i, &Rec::pcUplineGpv, std::move(v)); }
  void Out_pcUplineGpv(int i, WSCstring* d) const { records.readText(i, &Rec::pcUplineGpv, d); }
  void In_pcPqc(int i, WSCstring v) { records.store(i, &Rec::pcPqc, std::move(v)); }
  void Out_pcPqc(int i, WSCstring* d) const { records.readText(i, &Rec::pcPqc, d); }
  void In_p1Ppv(int i, WSCstring v) { records.store(i, &Rec::p1Ppv, std::move(v)); }
  void Out_p1Ppv(int i, WSCstring* d) const { records.readText(i, &Rec::p1Ppv, d); }
  void In_p1UplineGpv(int i, WSCstring v) { records.store(i, &Rec::p1UplineGpv, std::move(v)); }
  void Out_p1UplineGpv(int i, WSCstring* d) const { records.readText(i, &Rec::p1UplineGpv, d); }
  void In_p1Pqc(int i, WSCstring v) { records.store(i, &Rec::p1Pqc, std::move(v)); }
  void Out_p1Pqc(int i, WSCstring* d) const { records.readText(i, &Rec::p1Pqc, d); }
  void In_p2Ppv(int i, WSCstring v) { records.store(i, &Rec::p2Ppv, std::move(v)); }
  void Out_p2Ppv(int i, WSCstring* d) const { records.readText(i, &Rec::p2Ppv, d); }
  void In_p2Pqc(int i, WSCstring v) { records.store(i, &Rec::p2Pqc, std::move(v)); }
  void Out_p2Pqc(int i, WSCstring* d) const { records.readText(i, &Rec::p2Pqc, d); }
  void In_p3Ppv(int i, WSCstring v) { records.store(i, &Rec::p3Ppv, std::move(v)); }
  void Out_p3Ppv(int i, WSCstring* d) const { records.readText(i, &Rec::p3Ppv, d); }
  void In_p3Pqc(int i, WSCstring v) { records.store(i, &Rec::p3Pqc, std::move(v)); }
  void Out_p3Pqc(int i, WSCstring* d) const { records.readText(i, &Rec::p3Pqc, d); }
  void In_p4Ppv(int i, WSCstring v) { records.store(i, &Rec::p4Ppv, std::move(v)); }
  void Out_p4Ppv(int i, WSCstring* d) const { records.readText(i, &Rec::p4Ppv, d); }
  void In_p4Pqc(int i, WSCstring v) { records.store(i, &Rec::p4Pqc, std::move(v)); }
  void Out_p4Pqc(int i, WSCstring* d) const { records.readText(i, &Rec::p4Pqc, d); }
  void In_lastUpdateBp(int i, WSCstring v) { records.store(i, &Rec::lastUpdateBp, std::move(v)); }
  void Out_lastUpdateBp(int i, WSCstring* d) const { records.readText(i, &Rec::lastUpdateBp, d); }
  void In_aoDate(int i, WSCstring v) { records.store(i, &Rec::aoDate, std::move(v)); }
  void Out_aoDate(int i, WSCstring* d) const { records.readText(i, &Rec::aoDate, d); }
  void In_aoAmount(int i, WSCstring v) { records.store(i, &Rec::aoAmount, std::move(v)); }
  void Out_aoAmount(int i, WSCstring* d) const { records.readText(i, &Rec::aoAmount, d); }
  void In_nfrAmount(int i, WSCstring v) { records.store(i, &Rec::nfrAmount, std::move(v)); }
  void Out_nfrAmount(int i, WSCstring* d) const { records.readText(i, &Rec::nfrAmount, d); }
  void In_nfrDate(int i, WSCstring v) { records.store(i, &Rec::nfrDate, std::move(v)); }
  void Out_nfrDate(int i, WSCstring* d) const { records.readText(i, &Rec::nfrDate, d); }
  void In_pbFlag(int i, WSCstring v) { records.store(i, &Rec::pbFlag, std::move(v)); }
  void Out_pbFlag(int i, WSCstring* d) const { records.readText(i, &Rec::pbFlag, d); }
  // Any text field of record i, named by its entry in kHtmRecordFields.
  void In_field(int i, WSCstring HtmRecord::*field, WSCstring v) {
    records.store(i, field, std::move(v));
  }
  void Out_field(int i, WSCstring HtmRecord::*field, WSCstring* d) const {
    records.readText(i, field, d);
  }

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
  static constexpr int rowPieceMax = 101;
  const WSCstring* rowCacheText = nullptr;
  const char* rowCacheData = nullptr;
  std::size_t rowCacheBytes = 0;
  int rowCacheTotal = 0;  // pieces of the prepared text
  int rowCacheKept = 0;   // pieces whose bounds are kept below
  HtmRowPiece rowPieces[rowPieceMax] = {};

  void forgetRowPieces();
  void rememberRowPieces();
};

extern HtmDataSet dat;
extern WSCstring* html;
extern std::atomic<bool> dialog_vis_status;
