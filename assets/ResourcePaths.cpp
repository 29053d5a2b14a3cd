#include "ResourcePaths.h"

namespace quenlark::assets {

const char skinPath[] = ":/quenlark/skin.jpg";
const char addFacePath[] = ":/quenlark/initial/add.jpg";
const char findFacePath[] = ":/quenlark/initial/find.jpg";
const char deleteFacePath[] = ":/quenlark/initial/delete.jpg";
const char sendFacePath[] = ":/quenlark/initial/send.jpg";

const char* iconPath(int size)
{
    switch (size) {
    case 16: return ":/quenlark/icon/quenlark-16.png";
    case 24: return ":/quenlark/icon/quenlark-24.png";
    case 32: return ":/quenlark/icon/quenlark-32.png";
    case 48: return ":/quenlark/icon/quenlark-48.png";
    case 64: return ":/quenlark/icon/quenlark-64.png";
    case 72: return ":/quenlark/icon/quenlark-72.png";
    case 96: return ":/quenlark/icon/quenlark-96.png";
    case 128: return ":/quenlark/icon/quenlark-128.png";
    default: return nullptr;
    }
}

}  // namespace quenlark::assets
