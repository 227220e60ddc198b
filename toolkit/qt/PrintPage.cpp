// The Qt side of the printable form: one page through the system print
// dialog (or to a PDF file a test answered), painted by the form's
// drawing areas.
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "toolkit/WSCprform.h"
#include "toolkit/WSCvdrawingArea.h"
#include "toolkit/private/DialogAnswers.h"
#include "toolkit/qt/Convert.h"
#include "toolkit/qt/Frames.h"
#include "toolkit/qt/PainterSink.h"

namespace {

long prop(const WSCbase* w, const char* name) {
  return w->getProperty(name).toLong();
}

// Every drawing area in the tree of `w`, with its offset from the form.
void drawingAreas(WSCbase* w, long dx, long dy,
                  std::vector<std::pair<WSCvdrawingArea*, QPoint>>* out) {
  for (WSCbase* child : w->getChildren()) {
    const long x = dx + prop(child, "x");
    const long y = dy + prop(child, "y");
    if (auto* area = dynamic_cast<WSCvdrawingArea*>(child))
      out->emplace_back(area, QPoint(static_cast<int>(x), static_cast<int>(y)));
    drawingAreas(child, x, y, out);
  }
}

}  // namespace

long WSCprform::printPage(long workW, long workH) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(prop(this, "orientation") == 1 ? QPageLayout::Portrait
                                                            : QPageLayout::Landscape);
  printer.setFromTo(1, 1);
  const std::string pdf = tk::answers::printToPdf();
  if (!pdf.empty()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(tk::toQString(pdf));
  } else {
    QPrintDialog dialog(&printer);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    tk::belongToMainWindow(&dialog);
    if (dialog.exec() != QDialog::Accepted) return 0;
  }

  QPainter painter;
  if (!painter.begin(&printer)) return 0;
  // The work area stretched to the printable area, each axis on its own.
  const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
  painter.scale(static_cast<double>(page.width()) / static_cast<double>(workW),
                static_cast<double>(page.height()) / static_cast<double>(workH));
  painter.translate(-static_cast<double>(prop(this, "workX")),
                    -static_cast<double>(prop(this, "workY")));

  std::vector<std::pair<WSCvdrawingArea*, QPoint>> areas;
  drawingAreas(this, 0, 0, &areas);
  for (const auto& [area, at] : areas) {
    painter.save();
    painter.translate(at);
    tk::PainterSink sink(&painter);
    area->exposeInto(&sink);
    painter.restore();
  }
  return painter.end() ? 1 : 0;
}
