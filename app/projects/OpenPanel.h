#pragma once

#include "projects/XcodeProject.h"

#include <functional>
#include <memory>

namespace vexlo {

class FileChooser;

// Asks the user for an Xcode project or workspace to add.
class OpenPanel {
 public:
  using Completion = std::function<void(std::unique_ptr<XcodeProject>)>;

  explicit OpenPanel(FileChooser& chooser) : chooser_(chooser) {}

  // The completion, when present, receives a new project that is not in the store yet, or null when the
  // user cancelled or chose nothing.
  void open(Completion completion);

 private:
  FileChooser& chooser_;
};

}  // namespace vexlo
