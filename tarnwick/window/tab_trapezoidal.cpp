// Tab: 梯形螺纹 (controls and handler still to come).
#include "window/form.h"

namespace tarnwick::window {

const TabSpec kTrapezoidalTab{"梯形螺纹", {}};

}  // namespace tarnwick::window
