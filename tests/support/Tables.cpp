/*
 * Reads the global associate table dat back as UTF-8 text and resets the reader's shared globals
 * between cases. field and title call outText on dat with one Out_ accessor. recordFields lists 44
 * name and accessor pairs, and filledFields and recordLine walk that list in order for one record.
 * resetReadState deletes the html text and formats dat and qeld.
 */
#include "support/Tables.h"

#include "app/TessimoMain.h"

namespace support {

std::string field(RecordOut out, int i) {
  // Reads dat as it is at call time, so the result shows whatever the last read or tree build left
  // there.
  return outText(dat, out, i);
}

std::string title(int i) {
  // Column titles are read through Out_item_name, the same way as the record fields.
  return outText(dat, &HtmDataSet::Out_item_name, i);
}

const std::vector<RecordField>& recordFields() {
  // The list is made once on the first call, and each entry pairs a name with the In_ and Out_
  // accessors of the same field.
  static const std::vector<RecordField> fields = {
      {"cNo", &HtmDataSet::In_cNo, &HtmDataSet::Out_cNo},
      {"country", &HtmDataSet::In_country, &HtmDataSet::Out_country},
      {"name", &HtmDataSet::In_name, &HtmDataSet::Out_name},
      {"familyName", &HtmDataSet::In_familyName, &HtmDataSet::Out_familyName},
      {"firstName", &HtmDataSet::In_firstName, &HtmDataSet::Out_firstName},
      {"companyName", &HtmDataSet::In_companyName, &HtmDataSet::Out_companyName},
      {"cNo_country", &HtmDataSet::In_cNo_country, &HtmDataSet::Out_cNo_country},
      {"name_area", &HtmDataSet::In_name_area, &HtmDataSet::Out_name_area},
      {"name_address", &HtmDataSet::In_name_address, &HtmDataSet::Out_name_address},
      {"sName", &HtmDataSet::In_sName, &HtmDataSet::Out_sName},
      {"sNo", &HtmDataSet::In_sNo, &HtmDataSet::Out_sNo},
      {"sCountry", &HtmDataSet::In_sCountry, &HtmDataSet::Out_sCountry},
      {"eName", &HtmDataSet::In_eName, &HtmDataSet::Out_eName},
      {"eNo", &HtmDataSet::In_eNo, &HtmDataSet::Out_eNo},
      {"eCountry", &HtmDataSet::In_eCountry, &HtmDataSet::Out_eCountry},
      {"level", &HtmDataSet::In_level, &HtmDataSet::Out_level},
      {"term", &HtmDataSet::In_term, &HtmDataSet::Out_term},
      {"eDate", &HtmDataSet::In_eDate, &HtmDataSet::Out_eDate},
      {"firstEnrLvl", &HtmDataSet::In_firstEnrLvl, &HtmDataSet::Out_firstEnrLvl},
      {"enrLvl", &HtmDataSet::In_enrLvl, &HtmDataSet::Out_enrLvl},
      {"topEnrLvl", &HtmDataSet::In_topEnrLvl, &HtmDataSet::Out_topEnrLvl},
      {"ldrLvl", &HtmDataSet::In_ldrLvl, &HtmDataSet::Out_ldrLvl},
      {"highLdrLvl", &HtmDataSet::In_highLdrLvl, &HtmDataSet::Out_highLdrLvl},
      {"starLvl", &HtmDataSet::In_starLvl, &HtmDataSet::Out_starLvl},
      {"starLeg", &HtmDataSet::In_starLeg, &HtmDataSet::Out_starLeg},
      {"ao", &HtmDataSet::In_ao, &HtmDataSet::Out_ao},
      {"pcPpv", &HtmDataSet::In_pcPpv, &HtmDataSet::Out_pcPpv},
      {"pcUplineGpv", &HtmDataSet::In_pcUplineGpv, &HtmDataSet::Out_pcUplineGpv},
      {"pcPqc", &HtmDataSet::In_pcPqc, &HtmDataSet::Out_pcPqc},
      {"p1Ppv", &HtmDataSet::In_p1Ppv, &HtmDataSet::Out_p1Ppv},
      {"p1UplineGpv", &HtmDataSet::In_p1UplineGpv, &HtmDataSet::Out_p1UplineGpv},
      {"p1Pqc", &HtmDataSet::In_p1Pqc, &HtmDataSet::Out_p1Pqc},
      {"p2Ppv", &HtmDataSet::In_p2Ppv, &HtmDataSet::Out_p2Ppv},
      {"p2Pqc", &HtmDataSet::In_p2Pqc, &HtmDataSet::Out_p2Pqc},
      {"p3Ppv", &HtmDataSet::In_p3Ppv, &HtmDataSet::Out_p3Ppv},
      {"p3Pqc", &HtmDataSet::In_p3Pqc, &HtmDataSet::Out_p3Pqc},
      {"p4Ppv", &HtmDataSet::In_p4Ppv, &HtmDataSet::Out_p4Ppv},
      {"p4Pqc", &HtmDataSet::In_p4Pqc, &HtmDataSet::Out_p4Pqc},
      {"lastUpdateBp", &HtmDataSet::In_lastUpdateBp, &HtmDataSet::Out_lastUpdateBp},
      {"aoDate", &HtmDataSet::In_aoDate, &HtmDataSet::Out_aoDate},
      {"aoAmount", &HtmDataSet::In_aoAmount, &HtmDataSet::Out_aoAmount},
      {"nfrAmount", &HtmDataSet::In_nfrAmount, &HtmDataSet::Out_nfrAmount},
      {"nfrDate", &HtmDataSet::In_nfrDate, &HtmDataSet::Out_nfrDate},
      {"pbFlag", &HtmDataSet::In_pbFlag, &HtmDataSet::Out_pbFlag},
  };
  return fields;
}

std::string filledFields(int i) {
  std::string s;
  for (const RecordField& f : recordFields()) {
    const std::string v = field(f.out, i);
    // Empty fields are skipped, so a record whose only filled field is level "3" gives just
    // "level=3\n".
    if (!v.empty()) s += std::string(f.name) + "=" + v + "\n";
  }
  return s;
}

std::string recordLine(int i) {
  std::string s;
  for (const RecordField& f : recordFields())
    s += field(f.out, i) + '\x1F';
  return s;
}

void resetReadState() {
  // After html is deleted it is set to null, so a later loadReport or resetReadState can delete it
  // again safely.
  delete html;
  html = nullptr;
  dialog_vis_status = false;
  // fileName is cleared here, and dat and qeld are then formatted, so no data from an earlier case
  // remains.
  dat.fileName.clear();
  dat.Format();
  qeld.Format();
}

}  // namespace support
