// Tab: ACME螺纹 (controls and handler still to come).
#include "window/form.h"

namespace tarnwick::window {

const TabSpec kAcmeTab{"ACME螺纹", {}};

}  // namespace tarnwick::window
