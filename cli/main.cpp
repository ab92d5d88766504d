#include <iostream>
#include <string_view>

int main(int argc, char** argv) {
  std::string_view command = argc > 1 ? argv[1] : "--help";
  if (command == "--version") {
    std::cout << "tresslo " << TRESSLO_VERSION << "\n";
    return 0;
  }
  std::cout << "usage: tresslo <command> [options] [paths]\n";
  return command == "--help" ? 0 : 2;
}
