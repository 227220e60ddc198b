/*
 * Records each paint call as one text line: the call name and its numbers, followed by the paint
 * state appended by add(). Tests can then compare or filter whole expose runs as strings.
 */
#include "support/DrawRecorder.h"

#include <cstdio>

#include "toolkit/WSCvdrawingArea.h"

namespace support {

namespace {

std::string color(unsigned long rgb) {
  char buf[8];
  // Keeps only the low 24 bits, as six hex digits with leading zeros, so 0xff gives #0000ff; the
  // buffer holds # plus six digits plus NUL.
  std::snprintf(buf, sizeof buf, "#%06lx", rgb & 0xffffffUL);
  return buf;
}

std::string numbers(std::initializer_list<long> values) {
  std::string out;
  for (long v : values) {
    out += ' ';
    out += std::to_string(v);
  }
  return out;
}

}  // namespace

// Lines are not cleared here, so a recorder reused across expose runs keeps every run's lines
// until clear() is called.
void DrawRecorder::begin(int width, int height) {
  width_ = width;
  height_ = height;
}

void DrawRecorder::add(std::string call, const PaintState& s) {
  call += " fore=" + color(s.fore) + " back=" + color(s.back) +
          " width=" + std::to_string(s.lineWidth) + " hatch=" + std::to_string(s.hatch);
  if (s.clipped) {
    call += " clip=" + std::to_string(s.clipX) + "," + std::to_string(s.clipY) + "," +
            std::to_string(s.clipW) + "," + std::to_string(s.clipH);
  }
  lines_.push_back(std::move(call));
}

void DrawRecorder::line(const PaintState& s, int x1, int y1, int x2, int y2) {
  add("line" + numbers({x1, y1, x2, y2}), s);
}

void DrawRecorder::rect(const PaintState& s, int x, int y, int w, int h, bool fill) {
  add((fill ? "fillRect" : "rect") + numbers({x, y, w, h}), s);
}

void DrawRecorder::arc(const PaintState& s, int x, int y, int w, int h, int start, int extent,
                       bool fill) {
  add((fill ? "fillArc" : "arc") + numbers({x, y, w, h, start, extent}), s);
}

void DrawRecorder::poly(const PaintState& s, const WSCpoint* points, long count, bool fill) {
  std::string call = (fill ? "fillPoly " : "poly ") + std::to_string(count);
  for (long i = 0; i < count; ++i)
    call += ' ' + std::to_string(points[i].x) + ',' + std::to_string(points[i].y);
  add(std::move(call), s);
}

void DrawRecorder::text(const PaintState& s, long x, long y, long w, long h, int font, int align,
                        const std::string& utf8, bool fillBox) {
  std::string call = (fillBox ? "fillString" : "string") + numbers({x, y, w, h}) +
                     " font=" + std::to_string(font) + " align=" + std::to_string(align) + " \"";
  for (char c : utf8) {
    // Only newlines are escaped, which keeps each call on one line.
    if (c == '\n') {
      call += "\\n";
    } else {
      call += c;
    }
  }
  call += '"';
  add(std::move(call), s);
}

std::vector<std::string> DrawRecorder::filtered(std::string_view op) const {
  std::vector<std::string> out;
  for (const std::string& l : lines_) {
    // The space required after the op makes the match exact: "fill" selects nothing, because
    // "fillRect" continues with R.
    if (l.size() > op.size() && l.compare(0, op.size(), op) == 0 && l[op.size()] == ' ')
      out.push_back(l);
  }
  return out;
}

std::vector<std::string> recordExpose(WSCvdrawingArea& area) {
  DrawRecorder recorder;
  area.exposeInto(&recorder);
  return recorder.lines();
}

}  // namespace support
