/*
 * Gives the program's version from the build's version numbers.
 */
#include "Version.h"

namespace vh::platform {

Version programVersion() { return {VH_VERSION_MAJOR, VH_VERSION_MINOR, VH_VERSION_REVISION}; }

} // namespace vh::platform
