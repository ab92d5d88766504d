#pragma once

#include "platform/UserDefaults.h"
#include "xcode/XcodeShortcut.h"

#include <QFile>

#include <gtest/gtest.h>

namespace vexlo {

// Starts and ends every test without Xcode's defaults and without our own settings.
class XcodeDefaultsFixture : public testing::Test {
 protected:
  void SetUp() override { removeDomains(); }
  void TearDown() override { removeDomains(); }

  static UserDefaults xcodeDefaults() { return *UserDefaults::suite(XcodeShortcut::xcodeBundleIdentifier); }
  static void writeXcodeKeyEquivalents(const QVariant& equivalents) {
    ASSERT_TRUE(xcodeDefaults().setValue(XcodeShortcut::userKeyEquivalentsKey, equivalents));
  }
  static QVariant xcodeKeyEquivalents() { return xcodeDefaults().value(XcodeShortcut::userKeyEquivalentsKey); }

 private:
  static void removeDomains() {
    QFile::remove(xcodeDefaults().filePath());
    QFile::remove(UserDefaults::standard().filePath());
  }
};

}  // namespace vexlo
