// The message dialog's windows (toolkit/qt/MessageWindow.cpp) as the rest of
// the toolkit's Qt side reaches them.
#pragma once

#include <vector>

#include "toolkit/WSdialogAnswers.h"

class QDialog;
class QPushButton;

namespace tk {

// A message window on the screen: the window, its OK button and the message
// it shows, with where it stands.
struct MessageOnScreen {
  QDialog* window;
  QPushButton* ok;
  answers::ShownMessage message;
};
// The message windows on the screen, oldest first.
std::vector<MessageOnScreen> messageWindowsOnScreen();

// Deletes every message window left, shown or waiting to be deleted (see
// endWindows() of toolkit/qt/EventLoops.h).
void deleteMessageWindows();

}  // namespace tk
