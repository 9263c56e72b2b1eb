// <windows.h> for the Win32 layer. The portable headers that use names Windows
// defines as macros (RGB, HKEY_CURRENT_USER) are read first, so their declarations
// stand; after this, write (forms::RGB)(r, g, b) to call the portable one.
#pragma once
#include "app/ports.h"
#include "forms/colour.h"

#include <windows.h>
