#include "AddressBookPath.h"

namespace quenlark {

std::string AddressBookPathFor(std::string_view executablePath)
{
    const size_t last = executablePath.find_last_of("./");
    if (last != std::string_view::npos && executablePath[last] == '.')
        executablePath = executablePath.substr(0, last);
    return std::string(executablePath) + ".txt";
}

}  // namespace quenlark
