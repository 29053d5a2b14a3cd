#pragma once
// Where the pictures built into the program are found. The files themselves
// are compiled into the quenlark_assets library as Qt resources; these are
// the names to open them by (":/quenlark/..."). No Qt header is needed to use
// them.

namespace quenlark::assets {

extern const char skinPath[];
extern const char addFacePath[];
extern const char findFacePath[];
extern const char deleteFacePath[];
extern const char sendFacePath[];

// The program icon in every size it ships in, smallest first.
inline constexpr int iconSizes[] = {16, 24, 32, 48, 64, 72, 96, 128};
inline constexpr int iconSizeCount = sizeof iconSizes / sizeof iconSizes[0];

// ":/quenlark/icon/quenlark-<size>.png" for a size from iconSizes, or null.
const char* iconPath(int size);

}  // namespace quenlark::assets
