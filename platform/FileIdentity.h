#pragma once
// Which file a path named when it was read: enough to tell it, at a later
// save, from any other file at that path (another one renamed there, or this
// one rewritten in place), from the file's status alone.
//
// The inode's change time is left out on purpose: making a read-only file
// writable again, or a hard link to it, changes it, and neither changes what
// the file holds.
struct stat;

namespace vcl {

struct FileIdentity {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    long long size = 0;
    long long modifiedNs = 0;  // last write of the content, in nanoseconds

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

FileIdentity IdentityOf(const struct stat& info);

}  // namespace vcl
