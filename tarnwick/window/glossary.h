#pragma once

namespace tarnwick::window {

class Form;

// Loads the fastener glossary into txtSource and wires Find and Find next to it.
void connectGlossary(Form& form);

}  // namespace tarnwick::window
