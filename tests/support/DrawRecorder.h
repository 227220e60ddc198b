// A paint sink for tests: one text line per drawing call, in pixels, with the
// state in force, e.g.
//   line 10 20 30 40 fore=#000000 back=#ffffff width=1 hatch=0
//   string 5 6 100 20 font=0 align=2 "a\nb" fore=#ff0000 back=#ffffff width=1 hatch=0
//   clip=0,0,50,50
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/PaintSink.h"

class WSCvdrawingArea;

namespace support {

class DrawRecorder : public PaintSink {
 public:
  void begin(int width, int height) override;
  void end() override {}
  void line(const PaintState& s, int x1, int y1, int x2, int y2) override;
  void rect(const PaintState& s, int x, int y, int w, int h, bool fill) override;
  void arc(const PaintState& s, int x, int y, int w, int h, int start, int extent,
           bool fill) override;
  void poly(const PaintState& s, const WSCpoint* points, long count, bool fill) override;
  void text(const PaintState& s, long x, long y, long w, long h, int font, int align,
            const std::string& utf8, bool fillBox) override;

  const std::vector<std::string>& lines() const { return lines_; }
  // The lines whose op is `op` ("line", "fillRect", "string", ...).
  std::vector<std::string> filtered(std::string_view op) const;
  void clear() { lines_.clear(); }

  // Size of the area of the last expose run.
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  void add(std::string call, const PaintState& s);

  std::vector<std::string> lines_;
  int width_ = 0;
  int height_ = 0;
};

// Runs an expose run of `area` into a fresh recorder and returns its lines.
std::vector<std::string> recordExpose(WSCvdrawingArea& area);

}  // namespace support
