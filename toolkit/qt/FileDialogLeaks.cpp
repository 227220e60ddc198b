/*
 * Carries out the two bounds on a file dialog's popups: a proxy model answers the header's image
 * decoration with one transparent pixmap made once, and the dialog window's focus links are
 * disconnected whenever it is not the focus window.
 */
#include "toolkit/qt/FileDialogLeaks.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QIdentityProxyModel>
#include <QPixmap>
#include <QWindow>

namespace tk::qtfix {
namespace {

// The file-system model as the views see it, with the header's spacer made
// once.
class SteadyHeaderSpacer : public QIdentityProxyModel {
 public:
  explicit SteadyHeaderSpacer(QObject* parent) : QIdentityProxyModel(parent) {
    spacer_.fill(Qt::transparent);
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    const QVariant answer = QIdentityProxyModel::headerData(section, orientation, role);
    // Only an image decoration is replaced; every other role and answer passes through as the
    // model gave it.
    if (role == Qt::DecorationRole && answer.typeId() == QMetaType::QImage) return spacer_;
    return answer;
  }

 private:
  QPixmap spacer_{16, 1};
};

}  // namespace

void steadyHeaderSpacer(QFileDialog* dialog) {
  // An existing proxy is kept, so repeated calls add no second one.
  if (!dialog->proxyModel()) dialog->setProxyModel(new SteadyHeaderSpacer(dialog));
}

void dropStaleFocusLinks(QFileDialog* dialog) {
  QWindow* window = dialog->windowHandle();
  if (window && window != QGuiApplication::focusWindow())
    QObject::disconnect(window, &QWindow::focusObjectChanged, QCoreApplication::instance(),
                        nullptr);
}

}  // namespace tk::qtfix
