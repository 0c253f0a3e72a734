#pragma once
// Standard three-wire diameters, mm, offered in the wire lists of the trapezoidal, unified
// and inch 55° tabs (the ACME tab keeps its own).
namespace tarnwick::window {

inline constexpr const char* kStandardWires[] = {
    "0.511", "0.572", "0.724", "0.796", "0.866", "1.008", "1.047", "1.157",
    "1.302", "1.441", "1.553", "1.591", "1.732", "1.833", "2.020", "2.071",
    "2.217", "2.311", "2.595", "2.886", "3.106", "3.177", "3.287", "3.310",
    "3.468", "3.580", "3.666", "4.091", "4.141", "4.211", "4.400", "4.773",
};

}  // namespace tarnwick::window
