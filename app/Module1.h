// The shared procedures of the tree application.
#pragma once
#include <string>

#include "app/ports.h"
#include "forms/controls.h"

class Program;

namespace Module1 {

// The entry point: sets AppFolder and shows the tree window.
void Main(Program& program);

// The window outline: every pixel of the picture box's image that differs from its
// top-left pixel, as one-pixel-high row runs. 0 when no pixel differs. The caller owns it.
ports::Handle MakeRegion(Program& program, forms::PictureBox& picture);

// Writes the settings file from the tree window and the options window.
void SaveSettingsFile(Program& program);

// The start-with-Windows value.
void SaveRegString(Program& program, ports::Handle root, const std::string& keyPath, const std::string& name,
                   const std::string& data);
void DeleteRegValue(Program& program, ports::Handle root, const std::string& keyPath, const std::string& name);

}  // namespace Module1
