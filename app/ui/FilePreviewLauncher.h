#pragma once

class QWidget;

namespace vexlo {

class FileChooser;
class FilePreviewWindow;
class XcodeProject;

// "Preview a File…": asks for a Swift file, starting in the project's folder, and opens its preview window
// over `parent`, which the window does not outlive. A file that cannot be read is reported instead.
void choosePreviewFile(XcodeProject& project, FileChooser& fileChooser, QWidget* parent);

}  // namespace vexlo
