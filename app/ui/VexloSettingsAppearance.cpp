/*
 * Maps each appearance to its stored text, its shown label and a picture name, and maps stored
 * text back to an appearance.
 */
#include "ui/VexloSettingsAppearance.h"

using namespace Qt::StringLiterals;

namespace vexlo {

QString appearanceSettingsKey() { return u"VexloSettingsAppearance"_s; }

QString rawValue(VexloSettingsAppearance appearance) {
  switch (appearance) {
    case VexloSettingsAppearance::automatic:
      return u"auto"_s;
    case VexloSettingsAppearance::light:
      return u"light"_s;
    case VexloSettingsAppearance::dark:
      return u"dark"_s;
  }
  // Reached only with a value outside the enum, which is stored as automatic.
  return u"auto"_s;
}

VexloSettingsAppearance appearanceFromRawValue(const QString& text) {
  // Matching through rawValue keeps both directions in step; "auto", empty and unknown text all
  // give automatic.
  for (VexloSettingsAppearance appearance : allAppearances)
    if (rawValue(appearance) == text) return appearance;
  return VexloSettingsAppearance::automatic;
}

QString label(VexloSettingsAppearance appearance) {
  switch (appearance) {
    case VexloSettingsAppearance::automatic:
      return u"Auto"_s;
    case VexloSettingsAppearance::light:
      return u"Light"_s;
    case VexloSettingsAppearance::dark:
      return u"Dark"_s;
  }
  return {};
}

QString pictureName(VexloSettingsAppearance appearance) {
  // For example, dark gives "settings-appearance-dark".
  return u"settings-appearance-"_s + rawValue(appearance);
}

}  // namespace vexlo
