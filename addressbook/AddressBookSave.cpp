// The address book's save: the one place that decides what is kept beside
// the book, when the user is told, and whether the book is replaced whole or
// written over in place.
//
// Replacing it whole (a new file renamed over it) means a crash or a full
// disk never leaves half a book; it is chosen whenever the new file can be
// everything the old one was. It cannot when the book has a second name (a
// hard link would keep the old list), when the path is a symbolic link to
// nothing (the link's target is created), when the new file cannot be given
// the book's owner, group, mode, ACL or extended attributes, or when the
// folder takes no new file while the book itself may be written. The book is
// then written over in place, as the plain save does. Which way is decided
// before anything is written.
#include "AddressBookFile.h"
#include "AddressBookPath.h"

#include "platform/Application.h"
#include "platform/ContentDigest.h"
#include "platform/Exceptions.h"
#include "platform/FileSave.h"
#include "platform/SysUtils.h"

#include <cerrno>
#include <ctime>
#include <future>
#include <system_error>

namespace quenlark {

namespace {

// How often a save starts again when another program created the book in
// the moment between this save's look and its rename.
constexpr int kAttempts = 100;

// The local time, to the second, as the kept book's name shows it.
std::string TimeStampNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char text[32];
    const size_t length = std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return std::string(text, length);
}

uint64_t DigestOf(std::string_view bytes)
{
    vcl::ContentDigest digest;
    digest.Add(bytes);
    return digest.Value();
}

// The digest of the text, worked out on a helper thread while the save waits
// for the disk: the bytes do not change meanwhile, and nothing else is shared.
std::future<uint64_t> DigestMeanwhile(std::string_view bytes)
{
    try {
        return std::async(std::launch::async, DigestOf, bytes);
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, DigestOf, bytes);  // no thread to be had: at the end
    }
}

// The load failed or took the book only in part, and the user changed
// nothing since: the end of a session has nothing of the user's to save, and
// must not replace a book no one read. Where there is no book at all, it
// creates one, as a close does.
bool NothingToSaveAtSessionEnd(const vcl::TStrings& items, const std::string& path)
{
    const vcl::TStrings::Origin& origin = items.FileOrigin();
    return origin.path == path && !origin.content && !items.Modified() && vcl::FileExists(path);
}

// The book holds bytes this window neither read nor is about to write: it
// changed since the list was loaded from it or saved to it (its status says
// so, and its bytes confirm it), and it is not already what this save
// writes. A list that never met this book keeps nothing of it.
bool HoldsUnknownBytes(const vcl::FileUnderSave& book, const vcl::TStrings::Origin& origin,
                       std::string_view text)
{
    if (origin.path != book.Path() || !book.Exists() || book.Identity().size == 0) return false;
    const std::optional<vcl::FileContent>& known = origin.content;
    if (known && book.Identity() == known->file) return false;
    const std::optional<vcl::FileUnderSave::Comparison> now = book.Compare(text);
    if (!now) return true;  // cannot be read, so cannot be told apart: keep it
    if (now->holds) return false;
    return !(known && now->digest == known->digest && book.Identity().size == known->file.size);
}

// A new file can stand for the book only where the book has no other name.
bool MayReplace(const vcl::FileUnderSave& book)
{
    return !book.IsLinkToNothing() && (!book.Exists() || book.Links() == 1);
}

}  // namespace

void SaveAddressBook(const std::string& path, vcl::TListBox& addresses)
{
    vcl::TStrings& items = addresses.Items();
    if (vcl::Application->EndingSession() && NothingToSaveAtSessionEnd(items, path)) return;
    const vcl::LineStore::Text text = items.WrittenForm();
    const std::string stamp = TimeStampNow();
    std::future<uint64_t> digest = DigestMeanwhile(text.View());
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        vcl::FileUnderSave book(path);
        std::optional<vcl::Replacement> replacement;
        if (MayReplace(book)) replacement = vcl::Replacement::Prepare(book, text.View());
        // Kept once the new file is ready, before the book changes; a save
        // that fails after it removes it again. A link would change with a
        // book written in place, so then it is a copy.
        vcl::FileNameGuard kept;
        if (HoldsUnknownBytes(book, items.FileOrigin(), text.View())) {
            kept = book.KeepAside([&](int n) { return KeptBookPathFor(book.Target(), stamp, n); },
                                  replacement.has_value());
        }
        const std::optional<vcl::FileIdentity> written =
            replacement ? replacement->PutInPlace() : book.WriteInPlace(text.View());
        if (!written) continue;  // another program created the book meanwhile: that is the one to save over
        items.SetFileOrigin({path, vcl::FileContent{*written, digest.get()}});
        if (!kept.Name().empty()) vcl::Application->ShowWarning(KeptBookWarning(path, kept.Release()));
        return;
    }
    throw vcl::EFCreateError(path, vcl::SysErrorMessage(EEXIST));
}

}  // namespace quenlark
