#pragma once
// Which file a path named when it was read or written, and what it held:
// enough to tell, at a later save, whether the file now at that path still
// holds those bytes.
//
// The status alone says "unchanged" only while the device, inode, size and
// both times are the same: a writer that rewrites the file in place and sets
// the modification time back still moves the change time, which no program
// can set. The change time also moves when nothing was written (a chmod, a
// new hard link); the digest of the bytes then tells.
#include <cstdint>

struct stat;

namespace vcl {

struct FileIdentity {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    long long size = 0;
    long long modifiedNs = 0;  // last write of the content, in nanoseconds
    long long changedNs = 0;   // last change of the inode, in nanoseconds

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

FileIdentity IdentityOf(const struct stat& info);

// A file, and a digest of every byte it held then.
struct FileContent {
    FileIdentity file;
    uint64_t digest = 0;

    friend bool operator==(const FileContent&, const FileContent&) = default;
};

}  // namespace vcl
