#pragma once
// The editor of the eight user-defined protective devices.

// Opens the editor modally on slot `slot` (1 to 8); `met_keuze` shows the slot chooser. True when the
// user saved the devices.
bool edit_userveiligheid(int slot, bool met_keuze);
