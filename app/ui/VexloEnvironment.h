#pragma once

namespace vexlo {

class FileChooser;
class ProjectStore;
class Workspace;

// The services the window's views reach, handed down from the app: tests put their own in.
struct VexloEnvironment {
  ProjectStore& store;
  FileChooser& fileChooser;
  Workspace& workspace;
};

}  // namespace vexlo
