#pragma once
// Standard three-wire diameters, mm, offered in the wire lists of the trapezoidal, unified
// and inch 55° tabs, and the ACME tab's own: the catalogue's, which the command line lists too.
#include "tarnwick/catalog/wires.h"

namespace tarnwick::window {

using catalog::kAcmeWires;
using catalog::kStandardWires;

}  // namespace tarnwick::window
