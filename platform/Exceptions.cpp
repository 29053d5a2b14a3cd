/*
 * Formats the message texts of the error classes; the factories return the error rather than throw
 * it, so the caller writes the throw.
 */
#include "Exceptions.h"

#include "SysUtils.h"

namespace vcl {

// Only the path is converted here; the reason is appended as it comes, so it must already be in
// the message's encoding.
EFOpenError::EFOpenError(const std::string& path, const std::string& reason)
    : Exception("Cannot open file \"" + NativePathToAnsi(path) + "\". " + reason) {}

EFCreateError::EFCreateError(const std::string& path, const std::string& reason)
    : Exception("Cannot create file \"" + NativePathToAnsi(path) + "\". " + reason) {}

EWriteError::EWriteError() : Exception("Stream write error") {}

EStringListError EStringListError::IndexOutOfBounds(long long index)
{
    return EStringListError("List index out of bounds (" + std::to_string(index) + ")");
}

EStringListError EStringListError::InsertRefused()
{
    return EStringListError("Unable to insert a line");
}

EInvalidGraphic EInvalidGraphic::UnknownExtension(const std::string& extension)
{
    // The dot is added here: "xyz" gives "(.xyz)".
    return EInvalidGraphic("Unknown picture file extension (." + extension + ")");
}

EJPEG::EJPEG(int messageCode) : Exception("JPEG error #" + std::to_string(messageCode)) {}

}  // namespace vcl
