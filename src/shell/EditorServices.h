// Wires the editor window to the subsystems above it (pins, the privacy review) and the pins
// back to the editor. Called once at start, before any window opens.
#pragma once

void installEditorServices();
