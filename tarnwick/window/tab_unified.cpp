// Tab: 美制统一螺纹 (controls and handler still to come).
#include "window/form.h"

namespace tarnwick::window {

const TabSpec kUnifiedTab{"美制统一螺纹", {}};

}  // namespace tarnwick::window
