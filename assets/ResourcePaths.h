#pragma once
// Where the pictures of the window description are found. The files
// themselves are compiled in as Qt resources, which every program linking
// quenlark_assets gets; these are the names to open them by (":/quenlark/...").
// No Qt header is needed to use them.

namespace quenlark::assets {

extern const char skinPath[];
extern const char addFacePath[];
extern const char findFacePath[];
extern const char deleteFacePath[];
extern const char sendFacePath[];

}  // namespace quenlark::assets
