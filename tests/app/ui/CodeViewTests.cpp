/*
 * Drives the code view through its two checkboxes. It opens on the first text with invisibles
 * drawn. The formatted box switches it to the second text, and the invisibles box then shows plain
 * text with the final newline trimmed.
 */
#include "ui/VexloContentProjectTressloCodeView.h"

#include <QApplication>
#include <QCheckBox>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace vexlo {
namespace {

TEST(CodeView, SwitchesBetweenTheSampleAndTheFormattedText) {
  VexloContentProjectTressloCodeView view(u"let  a=1\n"_s, u"let a = 1\n"_s, QSizeF(400, 300));
  view.show();
  EXPECT_EQ(view.textView()->toPlainText(), u"let··a=1¬"_s);

  view.showFormattedBox()->click();
  EXPECT_TRUE(view.showFormatted());
  EXPECT_EQ(view.textView()->toPlainText(), u"let·a·=·1¬"_s);

  view.showInvisiblesBox()->click();
  EXPECT_EQ(view.textView()->toPlainText(), u"let a = 1"_s);
  // Lets pending events run before the view is destroyed at the end of the test.
  QApplication::processEvents();
}

}  // namespace
}  // namespace vexlo
