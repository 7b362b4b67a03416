#pragma once
// The program's own version numbers, from the build's project version.

namespace vh::platform {

struct Version {
    int Major = 0;
    int Minor = 0;
    int Revision = 0;
};

Version programVersion();

} // namespace vh::platform
