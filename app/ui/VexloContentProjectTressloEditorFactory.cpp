/*
 * Builds the editor widget for one configuration key by checking the run-time class of that key's
 * entry against each editor kind in turn, and returns the first match.
 */
#include "ui/VexloContentProjectTressloEditorFactory.h"

#include "ui/VexloContentProjectTressloConfigBoolView.h"
#include "ui/VexloContentProjectTressloConfigChoiceView.h"
#include "ui/VexloContentProjectTressloConfigKeyListView.h"
#include "ui/VexloContentProjectTressloConfigNumView.h"
#include "ui/VexloContentProjectTressloConfigOptionsNumView.h"
#include "ui/VexloContentProjectTressloConfigRulesView.h"

namespace vexlo {

namespace {
// Returns null when the entry is not an Entry, so the caller falls through to the next kind.
// Otherwise it constructs the Editor from the project and the forwarded arguments.
template <typename Editor, typename Entry, typename... Arguments>
VexloContentProjectTressloConfigEditor* editorFor(const ConfigValue& entry, XcodeProject& project,
                                                  Arguments&&... arguments) {
  if (!dynamic_cast<const Entry*>(&entry)) return nullptr;
  return new Editor(project, std::forward<Arguments>(arguments)...);
}
}  // namespace

// The entry's value class, which the engine's type of the option fixed, picks the editor.
VexloContentProjectTressloConfigEditor* makeConfigEditor(XcodeProject& project, ConfigKey key,
                                                         QWidget* parent) {
  // at() throws std::out_of_range for a key that has no entry, and the stored pointer is
  // dereferenced without a check.
  const ConfigValue& entry = *project.config().entries().at(key);
  using Bool = VexloContentProjectTressloConfigBoolView;
  using Num = VexloContentProjectTressloConfigNumView;
  using Options = VexloContentProjectTressloConfigOptionsView;
  using OptionsNum = VexloContentProjectTressloConfigOptionsNumView;
  using KeyList = VexloContentProjectTressloConfigKeyListView;
  using Set = VexloContentProjectTressloConfigSetView;
  using Rules = VexloContentProjectTressloConfigRulesView;
  // dynamic_cast also accepts derived classes, so when a value class derives from one listed
  // earlier, the earlier editor wins; the order of these lines matters.
  if (auto* editor = editorFor<Bool, ConfigValueBool>(entry, project, key, parent)) return editor;
  if (auto* editor = editorFor<Num, ConfigValueNum>(entry, project, key, parent)) return editor;
  if (auto* editor = editorFor<Options, ConfigValueOptions>(entry, project, key, parent)) return editor;
  if (auto* editor = editorFor<OptionsNum, ConfigValueOptionsNum>(entry, project, key, parent)) return editor;
  if (auto* editor = editorFor<KeyList, ConfigValueKeyList>(entry, project, key, parent)) return editor;
  if (auto* editor = editorFor<Set, ConfigValueSet>(entry, project, key, parent)) return editor;
  // The rules editor is given no key, because its constructor always binds itself to
  // ConfigKey::rules. When this last check also fails, the result is null.
  return editorFor<Rules, ConfigValueRules>(entry, project, parent);
}

}  // namespace vexlo
