#pragma once
#include <string>

namespace vcl {

// The running executable's full path in the file system's own bytes, as the
// system reports it (/proc/self/exe), never passed through a text
// conversion; empty when the system does not say.
std::string ExecutablePathFromSystem();

}  // namespace vcl
