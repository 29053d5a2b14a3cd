/*
 * Turns a stat result into plain numbers that can be compared, each time as one nanosecond count:
 * 2 s and 5 ns give 2000000005.
 */
#include "FileIdentity.h"

#include <sys/stat.h>

namespace vcl {

namespace {

long long Nanoseconds(const struct timespec& time)
{
    return static_cast<long long>(time.tv_sec) * 1'000'000'000LL + time.tv_nsec;
}

}  // namespace

FileIdentity IdentityOf(const struct stat& info)
{
    return {static_cast<unsigned long long>(info.st_dev), static_cast<unsigned long long>(info.st_ino),
            static_cast<long long>(info.st_size), Nanoseconds(info.st_mtim), Nanoseconds(info.st_ctim)};
}

}  // namespace vcl
