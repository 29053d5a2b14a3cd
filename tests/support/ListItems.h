#pragma once
// The items of a list, as plain strings, to compare with what a case expects.
#include "platform/LineStore.h"
#include "platform/StdCtrls.h"
#include "platform/Strings.h"

#include <string>
#include <vector>

namespace quenlark::testing {

inline std::vector<std::string> ItemsOf(const vcl::TStrings& items)
{
    std::vector<std::string> lines;
    for (int i = 0; i < items.Count(); ++i) lines.push_back(items.Get(i));
    return lines;
}

inline std::vector<std::string> ItemsOf(const vcl::TListBox& list) { return ItemsOf(list.Items()); }

inline std::vector<std::string> ItemsOf(const vcl::LineStore& store)
{
    std::vector<std::string> lines;
    for (size_t i = 0; i < store.Count(); ++i) lines.emplace_back(store.At(i));
    return lines;
}

}  // namespace quenlark::testing
