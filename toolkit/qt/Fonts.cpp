#include "toolkit/qt/Fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QString>
#include <QStringList>
#include <cstdlib>
#include <vector>

#include "toolkit/WSGFdeviceInitialize.h"
#include "toolkit/WSGFloadFontData.h"
#include "toolkit/qt/Convert.h"

namespace {

constexpr int kFallbackHeight = 13;

// Face names of font specifications and the installed faces that stand in
// for them.
struct FaceMap {
  const char* name;
  const char* installed;
};
constexpr FaceMap kFaces[] = {
    {"ＭＳ ゴシック", "IPAGothic"},
};

struct AppFont {
  QFont font;
  int height = kFallbackHeight;
  mutable int metricsHeight = -1;  // measured on first use
};

std::vector<AppFont>& fonts() {
  static std::vector<AppFont> table;
  return table;
}

QString installedFace(const QString& face) {
  for (const FaceMap& m : kFaces)
    if (face == tk::toQString(m.name)) return tk::toQString(m.installed);
  return face;
}

QFont makeFont(const QString& face, int height, int weight, bool italic, bool underline,
               bool strikeOut, bool fixedPitch) {
  QFont font(installedFace(face));
  font.setPixelSize(height > 0 ? height : kFallbackHeight);
  font.setWeight(weight >= 600 ? QFont::Bold : QFont::Normal);
  font.setItalic(italic);
  font.setUnderline(underline);
  font.setStrikeOut(strikeOut);
  font.setFixedPitch(fixedPitch);
  font.setStyleHint(fixedPitch ? QFont::Monospace : QFont::AnyStyle);
  // Every other attribute keeps Qt's default rather than the desktop's.
  font.setResolveMask(QFont::AllPropertiesResolved);
  return font;
}

const AppFont& fallback() {
  static const AppFont f{
      makeFont(tk::toQString(kFaces[0].name), kFallbackHeight, 400, false, false, false, true),
      kFallbackHeight};
  return f;
}

// Reads one specification; false when it does not have its fourteen fields.
bool parseSpec(const char* spec, AppFont* out) {
  const QStringList fields = tk::toQString(spec).split(QLatin1Char(','));
  if (fields.size() < 14) return false;
  const auto number = [&](int i) { return std::abs(fields[i].trimmed().toInt()); };
  const int height = number(0);
  if (height == 0) return false;
  // The face name is the rest of the text: it may hold commas of its own.
  const QString face = fields.mid(13).join(QLatin1Char(',')).trimmed();
  const bool fixedPitch = (number(12) & 3) == 1;
  out->font =
      makeFont(face, height, number(4), number(5) != 0, number(6) != 0, number(7) != 0, fixedPitch);
  out->height = height;
  out->metricsHeight = -1;
  return true;
}

}  // namespace

namespace tk {

const QFont& applicationFont(long n) {
  const auto& table = fonts();
  if (n >= 0 && static_cast<size_t>(n) < table.size()) return table[static_cast<size_t>(n)].font;
  return fallback().font;
}

const QFont& defaultFont() {
  return fallback().font;
}

int applicationFontHeight(long n) {
  const auto& table = fonts();
  if (n >= 0 && static_cast<size_t>(n) < table.size()) return table[static_cast<size_t>(n)].height;
  return fallback().height;
}

int applicationFontMetricsHeight(long n) {
  const auto& table = fonts();
  const AppFont& f =
      n >= 0 && static_cast<size_t>(n) < table.size() ? table[static_cast<size_t>(n)] : fallback();
  if (f.metricsHeight < 0) f.metricsHeight = QFontMetrics(f.font).height();
  return f.metricsHeight;
}

}  // namespace tk

long WSGFloadFontData(const char* const* table) {
  WSGFdeviceInitialize();  // fonts need the application object
  auto& loaded = fonts();
  loaded.clear();
  if (!table) return 0;
  long ok = 1;
  for (const char* const* spec = table; *spec; ++spec) {
    AppFont f = fallback();
    if (!parseSpec(*spec, &f)) ok = 0;
    loaded.push_back(f);
  }
  return ok;
}

WSGFfontFace WSGFfontFaceOf(long n) {
  WSGFdeviceInitialize();
  const QFont& font = tk::applicationFont(n);
  const QFontInfo info(font);
  // Measured rather than read from the face's flags: a Japanese face with
  // half- and full-width cells declares itself "dual", not fixed.
  const QFontMetrics metrics(font);
  const bool fixed =
      metrics.horizontalAdvance(QLatin1Char('i')) == metrics.horizontalAdvance(QLatin1Char('W'));
  return {tk::toUtf8(info.family()), tk::applicationFontHeight(n), fixed};
}
