#pragma once
// A fresh temporary folder that is the working directory for the length of
// one test: face files are named relative to the working directory.
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

#include <string>

namespace quenlark::testing {

class WorkingFolder {
public:
    WorkingFolder();
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;
    ~WorkingFolder();

    std::string Path() const { return folder_.Path().string(); }

private:
    TempFolder folder_;
    std::string previousCwd_;
};

}  // namespace quenlark::testing
