#pragma once

// The windows ask for the families of DesignFonts.h by name; where those
// are not installed, these give the look of the free families instead.
// Needs the application object.
void RegisterFontSubstitutes();
