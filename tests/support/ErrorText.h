#pragma once
// The message of the error an action raises, or "(no error)".
#include "platform/Exceptions.h"

#include <functional>
#include <string>

namespace quenlark::testing {

inline std::string MessageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const vcl::Exception& error) {
        return error.Message();
    }
    return "(no error)";
}

}  // namespace quenlark::testing
