#pragma once

#include "../platform/IsolatedSettings.h"
#include "platform/UserDefaults.h"
#include "xcode/XcodeShortcut.h"

#include <gtest/gtest.h>

namespace vexlo {

// Starts and ends every test without Xcode's defaults and without our own settings.
class XcodeDefaultsFixture : public testing::Test {
 protected:
  static UserDefaults xcodeDefaults() { return *UserDefaults::suite(XcodeShortcut::xcodeBundleIdentifier); }
  static void writeXcodeKeyEquivalents(const QVariant& equivalents) {
    ASSERT_TRUE(xcodeDefaults().setValue(XcodeShortcut::userKeyEquivalentsKey, equivalents));
  }
  static QVariant xcodeKeyEquivalents() {
    return xcodeDefaults().value(XcodeShortcut::userKeyEquivalentsKey);
  }

 private:
  IsolatedSettings settings_;
};

}  // namespace vexlo
