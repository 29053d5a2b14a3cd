// Compiled with a program library's own include paths and definitions by the
// layer_rule tests, which pass only when the Qt header named by QT_HEADER
// cannot be found. The layer's header comes first, so the probe also shows
// that program code still reaches the layer.
#include "platform/StdCtrls.h"

#include QT_HEADER
