// The yardstick of the start-up benchmark: a bare Qt program that opens one
// window, draws one text and ends once that frame is painted.
#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <cstdlib>

namespace {

class OneText : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Tessimo"));
    painter.end();
    std::_Exit(0);
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  OneText window;
  window.resize(768, 500);
  window.show();
  return app.exec();
}
