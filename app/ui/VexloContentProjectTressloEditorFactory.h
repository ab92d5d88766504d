#pragma once

#include "model/ConfigKey.h"

class QWidget;

namespace vexlo {

class VexloContentProjectTressloConfigEditor;
class XcodeProject;

// The editor that fits the option's entry, or null when the entry is not of the class the option's editor
// edits (the card then stays empty).
VexloContentProjectTressloConfigEditor* makeConfigEditor(XcodeProject& project, ConfigKey key,
                                                         QWidget* parent);

}  // namespace vexlo
