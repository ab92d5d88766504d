#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "DumpTreeCommand.h"

int main(int argc, char** argv) {
  std::string_view command = argc > 1 ? argv[1] : "--help";
  if (command == "dump-tree") {
    return tresslo::runDumpTree(std::vector<std::string>(argv + 2, argv + argc), std::cout, std::cerr);
  }
  if (command == "--version") {
    std::cout << "tresslo " << TRESSLO_VERSION << "\n";
    return 0;
  }
  std::cout << "usage: tresslo <command> [options] [paths]\n";
  return command == "--help" ? 0 : 2;
}
