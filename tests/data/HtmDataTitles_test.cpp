// Which record field receives the cells of a column, by the column's title,
// in both tag styles.
#include <gtest/gtest.h>

#include <string>

#include "data/HtmData.h"
#include "data/ReaderTest.h"
#include "support/ReportText.h"
#include "support/Tables.h"

namespace {

using support::filledFields;
using support::HtmlReport;
using support::loadReport;
using support::readReport;
using support::renderReport;
using support::TagStyle;

// field is the member name as filledFields prints it.
struct TitleCase {
  const char* title;
  const char* field;  // "" when the column is ignored
};

// Matching is mostly exact: "アクチュアル・レベル" without its colon, "（空白3）" and similar near-misses land
// nowhere. "\n氏名" still reaches name, while "\nコントロール番号" does not.
const TitleCase kTitleCases[] = {
    {"コントロール番号", "cNo"},
    {"\nコントロール番号", ""},  // a line feed spoils the equality test
    {"エンローラー コントロール番号", "eNo"},
    {"コントロール番号と国名", "cNo_country"},
    {"登録国", "country"},
    {"氏名", "name"},
    {"\n氏名", "name"},
    {"姓", "familyName"},
    {"名", "firstName"},
    {"スポンサー名", "sName"},
    {"法人登録名", "companyName"},
    {"名前と地域", "name_area"},
    {"名前と住所", "name_address"},
    {"住所1", ""},
    {"住所2", ""},
    {"市区郡名", ""},
    {"都道府県名", ""},
    {"郵便番号", ""},
    {"（空白1）", "sNo"},
    {"（空白2）", "sCountry"},
    {"（空白3）", ""},
    {"エンローラー名", "eName"},
    {"エンローラー 国名", "eCountry"},
    {"アクチュアル・レベル:", "level"},
    {"アクチュアル・レベル", ""},
    {"電話番号", ""},
    {"昼間の電話番号", ""},
    {"Term", "term"},
    {"登録日", "eDate"},
    {"最初の登録レベル", "firstEnrLvl"},
    {"登録レベル", "enrLvl"},
    {"過去最高登録レベル", "topEnrLvl"},
    {"リーダーシップ・レベル", "ldrLvl"},
    {"過去最高のリーダーシップ・レベル", "highLdrLvl"},
    {"スター・レベル", "starLvl"},
    {"アップラインのスターレッグ", "starLeg"},
    {"AO（オート・オーダー）", "ao"},
    {"今ピリオドのPPV", "pcPpv"},
    {"今ピリオドのアップラインGPV", "pcUplineGpv"},
    {"今ピリオドのPQC", "pcPqc"},
    {"今ピリオドのアップラインパワー・ボーナス対象PQC", ""},
    {"前ピリオドのPPV", "p1Ppv"},
    {"前ピリオドのアップラインGPV", "p1UplineGpv"},
    {"前ピリオドのPQC", "p1Pqc"},
    {"前ピリオドのアップラインパワー・ボーナス対象PQC", ""},
    {"前々ピリオドのPPV", "p2Ppv"},
    {"前々ピリオドのPQC", "p2Pqc"},
    {"3ピリオド前のPPV", "p3Ppv"},
    {"3ピリオド前のPQC", "p3Pqc"},
    {"4ピリオド前のPPV", "p4Ppv"},
    {"4ピリオド前のPQC", "p4Pqc"},
    {"登録時からのQV累計", ""},
    {"Last Order Period", ""},
    {"最後に地位の更新をしてからの総PPV", ""},
    {"更新ピリオド", "lastUpdateBp"},
    {"次回のAMO", "aoDate"},
    {"次回のAMOのPPV", "aoAmount"},
    {"次回のAMO（NFR）のPPV", "nfrAmount"},
    {"次回のAMO（NFR）", "nfrDate"},
    {"最新のチーム・ボーナス獲得BP", ""},
    {"パワーボーナス獲得済", "pbFlag"},
    {"オーダー番号", ""},
    {"パワー・ボーナス対象パック購入ピリオド（年／BP）", ""},
    {"Signup Pack Name", ""},
    {"Renewal Pack Name", ""},
    {"電子メール", ""},
    {"Order(s) in prior 6 BP's", ""},
    {"Unknown column", ""},
};

// These are the fields whose cell has its first double blank made single by the lower-case reader.
bool IsNameField(const std::string& field) {
  return field == "name" || field == "companyName" || field == "name_area" ||
         field == "name_address";
}

class TitleDispatchTest : public ReaderTest, public ::testing::WithParamInterface<TagStyle> {};

// Each title gets a one-column report with the cell "A  B". A title that fills a field must leave
// exactly that one field set, and an ignored title must leave none.
TEST_P(TitleDispatchTest, EachTitleFillsItsField) {
  const TagStyle style = GetParam();
  for (const TitleCase& c : kTitleCases) {
    dat.Format();
    HtmlReport r;
    r.style = style;
    r.titles = {c.title};
    r.rows = {{"A  B"}};
    ASSERT_TRUE(readReport(renderReport(r))) << c.title;
    ASSERT_EQ(dat.OutItemNameNum(), 1) << c.title;
    const std::string field = c.field;
    // Only the lower-case style makes the first double blank of a name single.
    const std::string value = IsNameField(field) && style == TagStyle::Lower ? "A B" : "A  B";
    EXPECT_EQ(filledFields(0), field.empty() ? "" : field + "=" + value + "\n") << c.title;
  }
}

// Cells go to fields by column position. A row with fewer cells fills only its leading columns,
// and empty cells store nothing. filledFields lists fields in member order, not column order.
TEST_P(TitleDispatchTest, CellsFollowTheirTitlesByPosition) {
  HtmlReport r;
  r.style = GetParam();
  r.titles = {"Term", "姓", "名", "コントロール番号"};
  r.rows = {{"Y", "YAMADA", "HANAKO", "C1"}, {"", "", "", "C2"}, {"はい"}};
  ASSERT_TRUE(readReport(renderReport(r)));
  EXPECT_EQ(filledFields(0), "cNo=C1\nfamilyName=YAMADA\nfirstName=HANAKO\nterm=Y\n");
  EXPECT_EQ(filledFields(1), "cNo=C2\n");
  EXPECT_EQ(filledFields(2), "term=はい\n");
  EXPECT_EQ(dat.OutDataNum(), 3);
}

// Cells past the last title are dropped instead of being given to some field.
TEST_P(TitleDispatchTest, CellsBeyondTheTitlesAreSkipped) {
  HtmlReport r;
  r.style = GetParam();
  r.titles = {"コントロール番号"};
  r.rows = {{"C1", "extra", "more"}};
  ASSERT_TRUE(readReport(renderReport(r)));
  EXPECT_EQ(filledFields(0), "cNo=C1\n");
}

// Same two-style instantiation as the row-limit test, with Lower and Upper as suffixes.
INSTANTIATE_TEST_SUITE_P(BothStyles, TitleDispatchTest,
                         ::testing::Values(TagStyle::Lower, TagStyle::Upper), [](const auto& info) {
                           return info.param == TagStyle::Lower ? "Lower" : "Upper";
                         });

}  // namespace
