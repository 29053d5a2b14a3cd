#include "AddressBookReadAhead.h"

#include "AddressBookPath.h"
#include "platform/ExecutablePath.h"

#include <exception>
#include <memory>
#include <mutex>

namespace quenlark {

namespace {

// The one read ahead: which book, and its lines once read. The path is the
// one the window's load will ask for: both come from the executable's path
// as the system gives it (the application object takes its name from the
// same call); a load of any other path never takes these lines.
struct ReadAhead {
    std::mutex mutex;
    std::string path;
    std::unique_ptr<vcl::LinesReading> reading;  // its destructor waits for the thread
};

ReadAhead& TheReadAhead()
{
    static ReadAhead readAhead;
    return readAhead;
}

}  // namespace

void ReadAddressBookAhead()
{
    const std::string executable = vcl::ExecutablePathFromSystem();
    if (!executable.empty()) ReadAddressBookAhead(AddressBookPathFor(executable));
}

void ReadAddressBookAhead(const std::string& path)
{
    ReadAhead& ahead = TheReadAhead();
    const std::lock_guard<std::mutex> hold(ahead.mutex);
    try {
        std::string copy = path;
        ahead.reading = std::make_unique<vcl::LinesReading>(path);
        ahead.path = std::move(copy);
    } catch (const std::exception&) {
        // No thread to be had (std::system_error), or no memory for one: the
        // load reads the book itself, and meets any error there.
    }
}

vcl::LinesRead ReadAddressBook(const std::string& path)
{
    std::unique_ptr<vcl::LinesReading> reading;
    {
        ReadAhead& ahead = TheReadAhead();
        const std::lock_guard<std::mutex> hold(ahead.mutex);
        if (ahead.reading && ahead.path == path) reading = std::move(ahead.reading);
    }
    // Taking the lines joins the helper in the read: this thread has nothing
    // else to do until they are in.
    return reading ? reading->Take() : vcl::ReadLines(path);
}

}  // namespace quenlark
