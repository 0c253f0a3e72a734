// Tab: 阿基米德蜗杆 (controls and handler still to come).
#include "window/form.h"

namespace tarnwick::window {

const TabSpec kWormTab{"阿基米德蜗杆", {}};

}  // namespace tarnwick::window
