#pragma once
// The steps a save is made of, for the program to put together: the file at
// the path, held open and locked for writing until the save ends; what it
// holds, compared with other bytes; a copy of it kept beside it; and the two
// ways to write it: a new file that replaces it whole, or the file itself
// written over in place.
#include "FileDescriptor.h"
#include "FileIdentity.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <utility>

namespace vcl {

// A file name that is removed again when it goes out of scope, unless it is
// released: a temporary or a kept copy of a save that did not complete.
class FileNameGuard {
public:
    FileNameGuard() = default;
    explicit FileNameGuard(std::string name) : name_(std::move(name)) {}
    FileNameGuard(FileNameGuard&& other) noexcept : name_(other.Release()) {}
    FileNameGuard& operator=(FileNameGuard&& other) noexcept;
    ~FileNameGuard() { Remove(); }
    const std::string& Name() const { return name_; }
    std::string Release() { return std::exchange(name_, std::string()); }

private:
    void Remove();

    std::string name_;
};

// The file a save writes. A symbolic link is followed to the name at its
// end, so that the link itself survives the save.
class FileUnderSave {
public:
    // Opens the regular file at `path` for writing and locks it against every
    // reader and writer until the save ends. Holding it open for writing
    // gives the answers the in-place save gives: a read-only or busy file
    // cannot be written. Throws EFCreateError(path, system text) when it
    // cannot be opened or locked, or is a folder, FIFO, socket or device.
    explicit FileUnderSave(const std::string& path);

    const std::string& Path() const { return path_; }
    // The name the bytes go to: the end of any symbolic links from the path.
    const std::string& Target() const { return target_; }
    // A regular file is there (else nothing is, or a symbolic link to nothing).
    bool Exists() const { return fd_.valid(); }
    bool IsLinkToNothing() const { return !Exists() && target_ != path_; }
    unsigned long Links() const { return static_cast<unsigned long>(info_.st_nlink); }
    FileIdentity Identity() const { return IdentityOf(info_); }

    // Reads the file through: the digest of its bytes, and whether they are
    // exactly `bytes`. None when it cannot be read.
    struct Comparison {
        uint64_t digest = 0;
        bool holds = false;
    };
    std::optional<Comparison> Compare(std::string_view bytes) const;

    // Keeps the file under the first free one of name(1), name(2), ...: as
    // a hard link when `mayLink` (atomic, and it copies nothing; right only
    // when the file is about to be replaced, not written over), else or
    // where links are refused as a copy. Throws EFCreateError(kept name,
    // system text) when it cannot be kept.
    FileNameGuard KeepAside(const std::function<std::string(int attempt)>& name, bool mayLink) const;

    // Writes `bytes` over the file itself, cuts it to their length and
    // flushes it to disk; where there is no file (or a symbolic link to
    // nothing) it creates one. Keeps everything the file has; not atomic: a
    // crash in the middle leaves the new bytes over the old ones, in part.
    // A full disk is found before the first byte is written where the file
    // system can reserve the room. Throws EFCreateError(path, system text)
    // when the file cannot be created, EWriteError when the bytes cannot all
    // be written.
    FileIdentity WriteInPlace(std::string_view bytes);

private:
    friend class Replacement;

    std::string path_;
    std::string target_;
    FileDescriptor fd_;
    struct stat info_ {};
};

// A new file that is to replace a FileUnderSave whole: written beside it,
// given its owner, group, mode, ACL and extended attributes, and flushed to
// disk, so that a crash at any moment leaves the old file or the new one.
class Replacement {
public:
    // None when the new file cannot have everything the old one has (the
    // owner cannot be given away, an attribute is refused) or the folder
    // takes no new file: then nothing is left behind and nothing changed.
    // Throws EWriteError when the bytes cannot all be written (a full disk),
    // EFCreateError(path, system text) for any other failure.
    static std::optional<Replacement> Prepare(const FileUnderSave& file, std::string_view bytes);

    // Renames the new file over the old one (or into the empty place) and
    // makes the rename durable. None when the place was empty and another
    // program created a file there meanwhile: nothing is replaced then.
    // Throws EFCreateError(path, system text).
    std::optional<FileIdentity> PutInPlace();

private:
    Replacement(const FileUnderSave& file, FileNameGuard name, FileDescriptor fd);

    std::string path_;
    std::string target_;
    bool replaces_;
    FileNameGuard name_;
    FileDescriptor fd_;
};

}  // namespace vcl
