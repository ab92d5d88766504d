#include "ui/VexloContentProjectTressloEditorFactory.h"

#include "ui/VexloContentProjectTressloConfigBoolView.h"
#include "ui/VexloContentProjectTressloConfigChoiceView.h"
#include "ui/VexloContentProjectTressloConfigKeyListView.h"
#include "ui/VexloContentProjectTressloConfigNumView.h"
#include "ui/VexloContentProjectTressloConfigOptionsNumView.h"
#include "ui/VexloContentProjectTressloConfigRulesView.h"

namespace vexlo {

namespace {
template <typename Editor, typename Entry, typename... Arguments>
VexloContentProjectTressloConfigEditor* editorFor(XcodeProject& project, ConfigKey key,
                                                  Arguments&&... arguments) {
  if (!project.config().entry<Entry>(key)) return nullptr;
  return new Editor(project, std::forward<Arguments>(arguments)...);
}
}  // namespace

VexloContentProjectTressloConfigEditor* makeConfigEditor(XcodeProject& project, ConfigKey key,
                                                         QWidget* parent) {
  switch (key) {
    case ConfigKey::fileScopedDeclarationPrivacy:
      return editorFor<VexloContentProjectTressloConfigOptionsView, ConfigValueOptions>(project, key, key,
                                                                                        parent);
    case ConfigKey::indentation:
      return editorFor<VexloContentProjectTressloConfigOptionsNumView, ConfigValueOptionsNum>(project, key,
                                                                                              key, parent);
    case ConfigKey::lineLength:
    case ConfigKey::maximumBlankLines:
    case ConfigKey::spacesBeforeEndOfLineComments:
    case ConfigKey::tabWidth:
      return editorFor<VexloContentProjectTressloConfigNumView, ConfigValueNum>(project, key, key, parent);
    case ConfigKey::noAssignmentInExpressions:
      return editorFor<VexloContentProjectTressloConfigKeyListView, ConfigValueKeyList>(project, key, key,
                                                                                        parent);
    case ConfigKey::reflowMultilineStringLiterals:
      return editorFor<VexloContentProjectTressloConfigSetView, ConfigValueSet>(project, key, key, parent);
    case ConfigKey::rules:
      return editorFor<VexloContentProjectTressloConfigRulesView, ConfigValueRules>(project, key, parent);
    default:
      return editorFor<VexloContentProjectTressloConfigBoolView, ConfigValueBool>(project, key, key, parent);
  }
}

}  // namespace vexlo
