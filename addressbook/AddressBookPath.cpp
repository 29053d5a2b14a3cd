#include "AddressBookPath.h"

namespace quenlark {

namespace {

// Where the file name's extension starts: at the last dot after the last
// '/', or at the end when there is none.
size_t ExtensionStart(std::string_view path)
{
    const size_t last = path.find_last_of("./");
    return last != std::string_view::npos && path[last] == '.' ? last : path.size();
}

}  // namespace

std::string AddressBookPathFor(std::string_view executablePath)
{
    return std::string(executablePath.substr(0, ExtensionStart(executablePath))) + ".txt";
}

std::string KeptBookPathFor(std::string_view bookPath, std::string_view timeStamp, int attempt)
{
    const size_t extension = ExtensionStart(bookPath);
    std::string kept(bookPath.substr(0, extension));
    kept.append(".kept-").append(timeStamp);
    if (attempt > 1) kept.append("-").append(std::to_string(attempt));
    return kept.append(bookPath.substr(extension));
}

}  // namespace quenlark
