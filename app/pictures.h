// The program's pictures, loaded from its bitmap resources.
#pragma once
#include "app/program.h"
#include "forms/surface.h"

// The bitmap resource as a surface; an empty surface when it cannot be loaded.
forms::Surface loadPicture(Program& program, int id);
