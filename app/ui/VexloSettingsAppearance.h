#pragma once

#include <QString>

#include <array>

namespace vexlo {

// The appearance the user chose. `automatic` is stored as "auto" and follows the desktop.
enum class VexloSettingsAppearance { automatic, light, dark };
inline constexpr std::array allAppearances{VexloSettingsAppearance::automatic, VexloSettingsAppearance::light,
                                           VexloSettingsAppearance::dark};

// The settings key the choice is stored under.
QString appearanceSettingsKey();
QString rawValue(VexloSettingsAppearance appearance);
// Any text but "light" and "dark" means automatic.
VexloSettingsAppearance appearanceFromRawValue(const QString& rawValue);
QString label(VexloSettingsAppearance appearance);
QString pictureName(VexloSettingsAppearance appearance);

}  // namespace vexlo
