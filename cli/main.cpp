#include <unistd.h>

#include <cstring>
#include <iostream>

#include "cli/Commands.h"
#include "cli/DescriptorOutput.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  tresslo::cli::DescriptorOutput standardOutput(STDOUT_FILENO);
  std::ostream out(&standardOutput);
  int exitCode =
      tresslo::cli::run(tresslo::cli::Arguments(argv + 1, argv + argc), {std::cin, out, std::cerr});
  // A result cut short by a full disk or a closed pipe must not look like success to `format x > y && mv y
  // x`.
  if (!out.flush() || standardOutput.error() != 0) {
    std::cerr << "error: cannot write to standard output: " << std::strerror(standardOutput.error()) << '\n';
    return tresslo::cli::failure;
  }
  return exitCode;
}
