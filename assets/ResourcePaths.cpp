/*
 * Defines the pictures' initial paths; the header's extern declarations give these const arrays
 * the external linkage other files need.
 */
#include "ResourcePaths.h"

namespace quenlark::assets {

const char skinPath[] = ":/quenlark/skin.jpg";
const char addFacePath[] = ":/quenlark/initial/add.jpg";
const char findFacePath[] = ":/quenlark/initial/find.jpg";
const char deleteFacePath[] = ":/quenlark/initial/delete.jpg";
const char sendFacePath[] = ":/quenlark/initial/send.jpg";

}  // namespace quenlark::assets
