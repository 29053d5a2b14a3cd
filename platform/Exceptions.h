#pragma once
// The error classes of the layer. Every error carries its message as
// Windows-1251 bytes, ready for the standard error box.
#include <stdexcept>
#include <string>

namespace vcl {

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// "Cannot open file "%s". %s", naming the file by its system path.
class EFOpenError : public Exception {
public:
    EFOpenError(const std::string& path, const std::string& reason);
};

// "Cannot create file "%s". %s", naming the file by its system path.
class EFCreateError : public Exception {
public:
    EFCreateError(const std::string& path, const std::string& reason);
};

// "Stream write error"
class EWriteError : public Exception {
public:
    EWriteError();
};

// "List index out of bounds (%d)" or "Unable to insert a line"
class EStringListError : public Exception {
public:
    using Exception::Exception;
    static EStringListError IndexOutOfBounds(long long index);
    static EStringListError InsertRefused();
};

// "Unknown picture file extension (.%s)"
class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
    static EInvalidGraphic UnknownExtension(const std::string& extension);
};

// "JPEG error #%d"
class EJPEG : public Exception {
public:
    explicit EJPEG(int messageCode);
};

}  // namespace vcl
