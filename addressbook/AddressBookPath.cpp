#include "AddressBookPath.h"

namespace quenlark {

std::string AddressBookPathFor(std::string_view executablePath)
{
    const size_t last = executablePath.find_last_of("./");
    if (last != std::string_view::npos && executablePath[last] == '.')
        executablePath = executablePath.substr(0, last);
    return std::string(executablePath) + ".txt";
}

std::string KeptBookPathFor(std::string_view bookPath, std::string_view timeStamp, int attempt)
{
    const size_t last = bookPath.find_last_of("./");
    const size_t extension = last != std::string_view::npos && bookPath[last] == '.' ? last : bookPath.size();
    std::string kept(bookPath.substr(0, extension));
    kept.append(".kept-").append(timeStamp);
    if (attempt > 1) kept.append("-").append(std::to_string(attempt));
    return kept.append(bookPath.substr(extension));
}

}  // namespace quenlark
