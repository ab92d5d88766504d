#pragma once

#include "model/ConfigKey.h"

class QWidget;

namespace vexlo {

class VexloContentProjectTressloConfigEditor;
class XcodeProject;

// The editor for the class of the option's entry; null for a class no editor edits (the card then stays empty).
VexloContentProjectTressloConfigEditor* makeConfigEditor(XcodeProject& project, ConfigKey key,
                                                         QWidget* parent);

}  // namespace vexlo
