/*
 * Hands out the TRESSLO_VERSION macro's text as a string view.
 */
#include "tresslo/Version.h"

namespace tresslo {

std::string_view version() { return TRESSLO_VERSION; }

}  // namespace tresslo
