// Bounds on what each popup of Qt's own file dialog leaves behind, seen on
// Qt 6.4 (Debian 12's 6.4.2). Each is a workaround for Qt, not a rule of the
// toolkit: it can go once a Qt release no longer needs it, which
// bench_memory's "dialog" cases tell (their growth per open stays under
// 0.4 KB with the bounds; it was above 2 KB without them) and, for the focus
// links, the test FileDialogAnnouncesAFocusChangeOnceAfterManyPopups (one
// announcement per Tab after many popups).
#pragma once

class QFileDialog;

namespace tk::qtfix {

// The file-system model answers the detail view's header, asked for its
// first column's decoration (a blank 16x1 spacer that lines the title up
// with the names after their icons), with a new image each time. The header
// makes a new pixmap of it, and the icon engine files a copy in the
// application's pixmap cache under that pixmap's own key: every paint of the
// header (one or more per popup) adds an entry that no later paint finds,
// let go only at the cache's limit or a quarter of a minute once the program
// is idle. Puts a proxy between the model and the views that hands out one
// spacer, made once. Once per dialog.
void steadyHeaderSpacer(QFileDialog* dialog);

// Qt links a window's focus changes to the application when the window
// becomes the active one, and unlinks them when another one does; but a
// window whose platform window is destroyed, as a dialog's is each time it
// closes, stops being the active one without being unlinked, and its next
// activation links it once more: one more link per popup, each run on every
// focus change in the dialog. Drops the dialog's links; call it before each
// popup, while the dialog is surely not the active window.
void dropStaleFocusLinks(QFileDialog* dialog);

}  // namespace tk::qtfix
