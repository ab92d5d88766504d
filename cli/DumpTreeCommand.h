#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tresslo {

// `tresslo dump-tree [--folded] [path]`: parses a file (standard input when
// no path is given) and prints its syntax tree; parse diagnostics go to `err`
// as `path:line:column: error: message`. Returns 0 on a clean parse, 1 when
// there were diagnostics, 2 on a usage or read error.
int runDumpTree(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace tresslo
