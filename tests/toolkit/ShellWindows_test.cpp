// Windows and forms: anchors, the scrolled form, focus links, arrow buttons
// and the application device's start-up order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ToolkitApp.h"
#include "toolkit/WSCform.h"
#include "toolkit/WSCfunctionRegister.h"
#include "toolkit/WSCscrForm.h"
#include "toolkit/WSCtform.h"
#include "toolkit/WSCvarrow.h"
#include "toolkit/WSCwindow.h"
#include "toolkit/WSDappDev.h"
#include "toolkit/WSDthread.h"
#include "toolkit/WStestSeam.h"

namespace {

// Holds one widget placement; the defaulted == compares all four fields, so EXPECT_EQ can check a
// whole placement at once.
struct Geometry {
  long x, y, w, h;
  bool operator==(const Geometry&) const = default;
};

// Reads the four placement properties back as longs, in the same order that place writes them.
Geometry geometryOf(const WSCbase* w) {
  return {w->getProperty("x").toLong(), w->getProperty("y").toLong(),
          w->getProperty("width").toLong(), w->getProperty("height").toLong()};
}

// Sets x, y, width and height one property at a time, in that order.
void place(WSCbase* w, Geometry g) {
  w->setPropertyV("x", g.x);
  w->setPropertyV("y", g.y);
  w->setPropertyV("width", g.w);
  w->setPropertyV("height", g.h);
}

// The growth is 132 across and 100 down. With "tblr" the child keeps 199 on the left and 27 on the
// right, so its width goes from 768 - 199 - 27 = 542 to 900 - 199 - 27 = 674. With "blr" and no
// top flag it keeps its height and moves from y 475 to 600 - 25 = 575. With "tbr" and no left flag
// it moves from x 743 to 900 - 25 = 875.
TEST(ShellWindowsTest, ChildrenFollowTheAnchoredEdgesWhenTheWindowIsResized) {
  support::toolkitApp();
  // The window grows from 768 x 500 to 900 x 600.
  struct Case {
    // Each letter present switches on one anchor flag. The four numbers are the distances to the
    // matching window edges.
    const char* flags;  // t, b, l, r
    long top, bottom, left, right;
    Geometry before;
    Geometry after;
  };
  // Every before placement already fits its distances inside the 768 x 500 window. For example,
  // "tb" has height 337 = 500 - 140 - 23.
  const std::vector<Case> cases = {
      {"tblr", 24, 24, 199, 27, {199, 24, 542, 452}, {199, 24, 674, 552}},  // stretches both ways
      {"lr", 0, 0, 199, 27, {199, 0, 542, 25}, {199, 0, 674, 25}},          // stretches across
      {"blr", 0, 0, 199, 27, {199, 475, 542, 25}, {199, 575, 674, 25}},  // and keeps to the bottom
      {"tb", 140, 23, 0, 0, {175, 140, 25, 337}, {175, 140, 25, 437}},   // stretches down
      {"tbr", 22, 23, 0, 0, {743, 22, 25, 455}, {875, 22, 25, 555}},     // and keeps to the right
      {"tl", 5, 0, 5, 0, {5, 5, 140, 72}, {5, 5, 140, 72}},              // stays
      {"", 0, 0, 0, 0, {58, 286, 111, 32}, {58, 286, 111, 32}},          // no flags: stays
  };
  // A new window and child are made for each case, so no anchor or size carries over from the case
  // before.
  for (const Case& c : cases) {
    WSCmainWindow win(nullptr, "win");
    win.initialize();
    place(&win, {100, 100, 768, 500});
    WSCform child(&win, "child");
    child.initialize();
    place(&child, c.before);
    const std::string flags = c.flags;
    child.setPropertyV("anchorTop", c.top);
    child.setPropertyV("anchorBottom", c.bottom);
    child.setPropertyV("anchorLeft", c.left);
    child.setPropertyV("anchorRight", c.right);
    child.setPropertyV("anchorTopFlag", flags.find('t') != std::string::npos ? 1L : 0L);
    child.setPropertyV("anchorBottomFlag", flags.find('b') != std::string::npos ? 1L : 0L);
    child.setPropertyV("anchorLeftFlag", flags.find('l') != std::string::npos ? 1L : 0L);
    child.setPropertyV("anchorRightFlag", flags.find('r') != std::string::npos ? 1L : 0L);
    // Width is set before height. The expected placement is the one after both changes.
    win.setPropertyV("width", 900L);
    win.setPropertyV("height", 600L);
    EXPECT_EQ(geometryOf(&child), c.after) << "flags " << c.flags;
  }
}

// The window grows to 1000 x 700. The form keeps its distances of 199, 27, 24 and 24, so it
// becomes 1000 - 199 - 27 = 774 wide and 700 - 48 = 652 high.
TEST(ShellWindowsTest, NestedFormsStretchTogetherAndAFixedChildKeepsItsSize) {
  support::toolkitApp();
  WSCmainWindow win(nullptr, "win");
  win.initialize();
  place(&win, {100, 100, 768, 500});
  WSCform form(&win, "form");
  form.initialize();
  place(&form, {199, 24, 542, 452});
  for (const char* f : {"anchorTopFlag", "anchorBottomFlag", "anchorLeftFlag", "anchorRightFlag"})
    form.setPropertyV(f, 1L);
  form.setPropertyV("anchorTop", 24L);
  form.setPropertyV("anchorBottom", 24L);
  form.setPropertyV("anchorLeft", 199L);
  form.setPropertyV("anchorRight", 27L);
  WSCscrForm scr(&form, "scr");
  scr.initialize();
  place(&scr, {0, 0, 542, 452});
  // The scrolled form gets all four flags but no distances. Its expected placement equals the
  // form's new size, so it fills the form.
  for (const char* f : {"anchorTopFlag", "anchorBottomFlag", "anchorLeftFlag", "anchorRightFlag"})
    scr.setPropertyV(f, 1L);
  scr.setPropertyV("workWidth", 1536L);
  scr.setPropertyV("workHeight", 1024L);
  // The work form has no anchor flags, so it keeps 1448 x 1024 while everything around it
  // stretches.
  WSCform work(&scr, "work");
  work.initialize();
  place(&work, {0, 0, 1448, 1024});

  win.setPropertyV("width", 1000L);
  win.setPropertyV("height", 700L);
  EXPECT_EQ(geometryOf(&scr), (Geometry{0, 0, 774, 652}));
  EXPECT_EQ(geometryOf(&work), (Geometry{0, 0, 1448, 1024}));
}

// The vertical value is set before the window is shown and read after. Values inside the range are
// kept as set. A value past the range ends up at least 1024 - 452 = 572, which is the work height
// less the view height, and below the 5000 asked for.
TEST(ShellWindowsTest, ScrolledFormTakesItsVerticalPositionOnceShown) {
  support::toolkitApp();
  struct Case {
    long wanted;
    long shown;  // -1: the end of the range
  };
  for (const Case& c : std::vector<Case>{{270, 270}, {0, 0}, {5000, -1}}) {
    WSCmainWindow win(nullptr, "win");
    win.initialize();
    place(&win, {0, 0, 600, 500});
    WSCscrForm scr(&win, "scr");
    scr.initialize();
    place(&scr, {0, 0, 542, 452});
    scr.setPropertyV("workWidth", 1536L);
    scr.setPropertyV("workHeight", 1024L);
    scr.setPropertyV("vbarValue", c.wanted);
    win.setVisible(true);
    if (c.shown >= 0) {
      EXPECT_EQ(scr.getVbarValue(), c.shown) << c.wanted;
    } else {
      EXPECT_GT(scr.getVbarValue(), 1024 - 452 - 1) << "scrolled to the end";
      EXPECT_LT(scr.getVbarValue(), c.wanted);
    }
    // The horizontal bar is never set, so it reads 0 in every case.
    EXPECT_EQ(scr.getHbarValue(), 0);
  }
}

// Collects the instance name of every sender, in call order. Tests clear it before use.
std::vector<std::string> g_pressed;
void pressed(WSCbase* sender) {
  g_pressed.push_back(sender->getInstanceName());
}

// A key follows only the link set for it on the focused arrow. Down on a, Right on b and Left on c
// have no link, so the focus stays where it is.
TEST(ShellWindowsTest, KeysMoveTheFocusAlongTheLinksOnly) {
  support::toolkitApp();
  WSCmainWindow win(nullptr, "win");
  win.initialize();
  place(&win, {0, 0, 300, 200});
  WSCtform panel(&win, "panel");
  panel.initialize();
  place(&panel, {0, 0, 300, 200});
  panel.setPropertyV("titleString", "etc");
  // Three arrows in a tab cycle; a and b linked across, c down to a.
  WSCvarrow a(&panel, "a"), b(&panel, "b"), c(&panel, "c");
  for (WSCvarrow* arrow : {&a, &b, &c})
    arrow->initialize();
  place(&a, {10, 20, 15, 15});
  place(&b, {40, 20, 15, 15});
  place(&c, {10, 50, 15, 15});
  a.setPropertyV("tab", "b");
  b.setPropertyV("tab", "c");
  c.setPropertyV("tab", "a");
  a.setPropertyV("backtab", "c");
  b.setPropertyV("backtab", "a");
  c.setPropertyV("backtab", "b");
  a.setPropertyV("rightward", "b");
  b.setPropertyV("leftward", "a");
  c.setPropertyV("upward", "a");
  win.setVisible(true);

  struct Case {
    WSCbase* from;
    const char* key;
    const char* to;
  };
  const std::vector<Case> cases = {
      {&a, "Tab", "b"},     {&b, "Tab", "c"},   {&c, "Tab", "a"},  {&a, "Backtab", "c"},
      {&b, "Backtab", "a"}, {&a, "Right", "b"}, {&b, "Left", "a"}, {&c, "Up", "a"},
      {&a, "Down", "a"},    {&b, "Right", "b"}, {&c, "Left", "c"},  // no link: stays
  };
  for (const Case& k : cases) {
    // The focus is set afresh for each case. ASSERT_EQ stops the test if that did not take, since
    // the key result would mean nothing.
    tk::seam::setFocus(k.from);
    ASSERT_EQ(tk::seam::focusWidget(), k.from);
    tk::seam::pressKey(k.key);
    WSCbase* now = tk::seam::focusWidget();
    // Checked for null before getInstanceName is called on it.
    ASSERT_NE(now, nullptr);
    EXPECT_STREQ(now->getInstanceName(), k.to) << k.from->getInstanceName() << " " << k.key;
  }
}

// The procedure is bound to the activate trigger. A single press must call it once, with the arrow
// itself as sender. The default arrowDirection is checked to read 3.
TEST(ShellWindowsTest, ArrowPressRunsItsActivateProceduresWithItselfAsSender) {
  support::toolkitApp();
  WSCmainWindow win(nullptr, "win");
  win.initialize();
  WSCvarrow up(&win, "up");
  up.initialize();
  up.addProcedureV("TopUpBtnOn", "pressed", pressed, WSEV_ACTIVATE);
  EXPECT_EQ(up.getProperty("arrowDirection").toLong(), 3);
  g_pressed.clear();
  up.press();
  EXPECT_EQ(g_pressed, std::vector<std::string>{"up"});
}

// find gives null before the register object exists, the bound function's address while it lives,
// and null again once it leaves scope.
TEST(ShellWindowsTest, FunctionRegisterFindsByNameUntilDestroyed) {
  EXPECT_EQ(WSCfunctionRegister::find("ShellTestProc"), nullptr);
  {
    WSCfunctionRegister op("ShellTestProc", pressed);
    EXPECT_EQ(WSCfunctionRegister::find("ShellTestProc"), &pressed);
  }
  EXPECT_EQ(WSCfunctionRegister::find("ShellTestProc"), nullptr);
}

// The start-up order: handlers in queue order, then the initialize
// procedures, then the loop until the main window is closed.
std::vector<std::string> g_startup;
// Set by the third init handler. The closer thread reads it, and the test deletes it at the end.
WSCmainWindow* g_main = nullptr;

// Runs on the second thread and holds the device lock while it closes the main window, which ends
// the main loop.
void* closeMainWindow(WSDthread*, void*) {
  WSGIappDev()->lock();
  tk::seam::closeWindow(g_main);
  WSGIappDev()->unlock();
  return nullptr;
}

WSDthread* g_closer = nullptr;
// Bound to the initialize trigger, so it runs after all three handlers. It starts the closer
// thread, which the test joins and deletes.
void onInitialize(WSCbase*) {
  g_startup.push_back("initialize");
  // Close the window from a second thread once the loop runs.
  g_closer = WSDthread::getNewInstance();
  g_closer->setFunction(closeMainWindow);
  g_closer->createThread(nullptr);
}

// The handlers run in the order they were set. The window they create runs its initialize
// procedure next, and mainLoop returns 0 once the closer shuts the window.
TEST(ShellWindowsTest, MainLoopRunsHandlersThenInitializeThenEndsWithZeroWhenTheWindowCloses) {
  support::toolkitApp();
  WSDappDev* dev = WSGIappDev();
  dev->setInitHandler([] { g_startup.push_back("fonts"); });
  dev->setInitHandler([] { g_startup.push_back("cursors"); });
  dev->setInitHandler([] {
    g_startup.push_back("window");
    g_main = new WSCmainWindow(nullptr, "tessimo_win");
    g_main->initialize();
    g_main->addProcedureV("InitializeWin", "onInitialize", onInitialize, WSEV_INITIALIZE);
    g_main->setVisible(true);
  });
  // A writable array, because argv takes char* and not const char*.
  char program[] = "/opt/tessimo/bin/tessimo";
  char* argv[] = {program, nullptr};
  EXPECT_EQ(dev->mainLoop(1, argv), 0);
  // Joined before deleting the thread and before reading g_startup, so the closer has finished.
  g_closer->join();
  delete g_closer;
  EXPECT_EQ(g_startup, (std::vector<std::string>{"fonts", "cursors", "window", "initialize"}));
  EXPECT_STREQ(dev->getArgv()[0], "/opt/tessimo/bin/tessimo");
  EXPECT_EQ(dev->getArgv()[1], nullptr);
  // The closed window reads as not visible. It is still the test's to delete.
  EXPECT_FALSE(g_main->getVisible());
  delete g_main;
}

}  // namespace
