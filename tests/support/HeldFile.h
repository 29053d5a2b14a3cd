#pragma once
// Another process's hold on a file, as its own open file description: a
// shared (F_RDLCK) or exclusive (F_WRLCK) lock on the whole file.
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace quenlark::testing {

class HeldFile {
public:
    HeldFile(const std::string& path, short lockType)
        : fd_(::open(path.c_str(), lockType == F_WRLCK ? O_RDWR : O_RDONLY))
    {
        struct flock lock {};
        lock.l_type = lockType;
        lock.l_whence = SEEK_SET;
        locked_ = fd_ >= 0 && ::fcntl(fd_, F_OFD_SETLK, &lock) == 0;
    }
    ~HeldFile()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;
    bool Locked() const { return locked_; }

private:
    int fd_;
    bool locked_ = false;
};

}  // namespace quenlark::testing
