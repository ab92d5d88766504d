#include <iostream>

#include "cli/Commands.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  return tresslo::cli::run(tresslo::cli::Arguments(argv + 1, argv + argc), {std::cin, std::cout, std::cerr});
}
