#include "WorkingFolder.h"

#include <climits>
#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

namespace quenlark::testing {

WorkingFolder::WorkingFolder()
{
    char cwd[PATH_MAX];
    if (::getcwd(cwd, sizeof cwd) == nullptr) throw std::runtime_error("getcwd failed");
    previousCwd_ = cwd;
    if (::chdir(Path().c_str()) != 0) throw std::runtime_error("cannot enter " + Path());
}

WorkingFolder::~WorkingFolder()
{
    // Later tests must not run inside a removed folder.
    if (::chdir(previousCwd_.c_str()) != 0) std::abort();
}

}  // namespace quenlark::testing
