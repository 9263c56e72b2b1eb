// The program's pictures, drawn from scratch.
#pragma once
#include "forms/surface.h"
#include "tools/art/icons.h"
#include "tools/art/raster.h"

namespace art {

constexpr int kTreeWidth = 397, kTreeHeight = 519;
// Pixels of exactly this colour are cut out of the tree window.
constexpr Rgb kCutAway = rgb(9, 49, 15);
// Transparent pixels of the small pictures.
constexpr forms::Colour kKey = forms::RGB(255, 0, 255);
// Where the music picture is shown over the tree.
constexpr int kMusicX = 112, kMusicY = 482;

// The decorated tree on a see-through layer, and that layer on the cut-away colour.
// `small`: the rendition for the icon, with the fine detail left out.
Layer drawTree(bool small = false);
forms::Surface treePicture(const Layer& tree);
IconImage treeIcon(const Layer& tree);

forms::Surface musicPicture(const forms::Surface& tree);
forms::Surface toolbarClose();
forms::Surface toolbarOptions();
forms::Surface toolbarMelody();
forms::Surface optionsClose();

IconImage moveCursor();
IconImage musicCursor();
IconImage handCursor();

}  // namespace art
