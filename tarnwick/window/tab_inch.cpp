// Tab: 英制螺纹 (controls and handler still to come).
#include "window/form.h"

namespace tarnwick::window {

const TabSpec kInchTab{"英制螺纹", {}};

}  // namespace tarnwick::window
