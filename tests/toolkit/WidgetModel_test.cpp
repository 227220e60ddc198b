/*
 * Checks how WSCvariant converts a stored value when read as a number or a text. It also checks
 * how a WSCbase widget reads properties, runs bound procedures by trigger, and owns and deletes
 * its children. Procedure calls are recorded in g_calls so their order can be compared.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "support/ToolkitApp.h"
#include "toolkit/WSCbase.h"
#include "toolkit/WSCstring.h"
#include "toolkit/WSCvariant.h"

namespace {

// A text reads as a number from its leading digits: " 42abc" gives 42, while "abc" and a
// full-width digit give 0. 2.75 is cut to 2, and -1e300 reads as the lowest long.
TEST(WSCvariantTest, ConvertsOnReading) {
  struct Case {
    WSCvariant v;
    long number;
    std::string text;
  };
  const std::vector<Case> cases = {
      {WSCvariant(), 0, ""},
      {WSCvariant(static_cast<short>(-5)), -5, "-5"},
      {WSCvariant(static_cast<unsigned short>(65535)), 65535, "65535"},
      {WSCvariant(static_cast<unsigned char>(200)), 200, "200"},
      {WSCvariant(true), 1, "1"},
      {WSCvariant(" 42abc"), 42, " 42abc"},
      {WSCvariant("abc"), 0, "abc"},
      {WSCvariant(static_cast<const char*>(nullptr)), 0, ""},
      {WSCvariant(WSCstring("７")), 0, "７"},
      {WSCvariant(2.75), 2, "2.75"},
      {WSCvariant(-1e300), std::numeric_limits<long>::min(), ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<long>(c.v), c.number) << c.text;
    // The text check is skipped where no text is expected.
    if (!c.text.empty()) {
      EXPECT_EQ(c.v.toText(), c.text);
    }
  }
  // Unset and an empty text differ. 4L equals "4", but 0L does not equal an unset variant.
  EXPECT_FALSE(WSCvariant().isSet());
  EXPECT_TRUE(WSCvariant("").isSet());
  EXPECT_EQ(WSCvariant(4L), WSCvariant("4"));
  EXPECT_FALSE(WSCvariant(0L) == WSCvariant());
}

std::vector<std::string> g_calls;
void first(WSCbase* w) {
  g_calls.push_back(std::string("first ") + w->getInstanceName());
}
void second(WSCbase* w) {
  g_calls.push_back(std::string("second ") + w->getInstanceName());
}

// An unset property reads as 0 and as unset. "name" reads the instance name, visibility starts out
// true, and a second set replaces the first.
TEST(WSCbaseTest, PropertiesReadStoredThenClassDefaultThenUnset) {
  support::toolkitApp();
  WSCbase w(nullptr, "panel");
  w.initialize();
  EXPECT_EQ(w.getProperty("userValue").toLong(), 0);
  EXPECT_FALSE(w.getProperty("userValue").isSet());
  EXPECT_EQ(w.getProperty("name").toText(), "panel");
  EXPECT_TRUE(w.getVisible());
  w.setPropertyV("userValue", 810L);
  w.setPropertyV("userValue", 820L);
  EXPECT_EQ(static_cast<long>(w.getProperty("userValue")), 820);
  w.setSensitive(false);
  EXPECT_FALSE(w.getSensitive());
}

// Only procedures bound to the run trigger are called, in binding order. Binding a null function
// returns 0, and it is never called.
TEST(WSCbaseTest, ProceduresRunByTriggerInBindingOrder) {
  WSCbase w(nullptr, "btn");
  w.addProcedureV("b1", "first", first, WSEV_ACTIVATE);
  w.addProcedureV("b2", "second", second, WSEV_VALUE_CH);
  w.addProcedureV("b3", "second", second, WSEV_ACTIVATE);
  EXPECT_EQ(w.addProcedureV("b4", "none", nullptr, WSEV_ACTIVATE), 0);
  g_calls.clear();
  w.runProcedures(WSEV_ACTIVATE);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"first btn", "second btn"}));
  EXPECT_TRUE(w.hasProcedure(WSEV_VALUE_CH));
  EXPECT_FALSE(w.hasProcedure(WSEV_EXPOSE));
}

// Children are listed in creation order, and deleting one takes it out of the list. Deleting top
// must also delete a and a1, which nothing else frees.
TEST(WSCbaseTest, ParentOwnsItsChildren) {
  support::toolkitApp();
  auto* top = new WSCbase(nullptr, "top");
  top->initialize();
  auto* a = new WSCbase(top, "a");
  auto* b = new WSCbase(top, "b");
  a->initialize();
  b->initialize();
  new WSCbase(a, "a1");
  EXPECT_EQ(top->getChildren(), (std::vector<WSCbase*>{a, b}));
  delete b;
  EXPECT_EQ(top->getChildren(), (std::vector<WSCbase*>{a}));
  delete top;  // a and a1 go with it (the sanitizer build sees any leak)
}

}  // namespace
