// Mouse handling of the tree picture: drag, toolbar, settings on release.
#include "app/Form7.h"

void Form7::PictureTree_MouseDown(int, int, float, float) {}
void Form7::PictureTree_MouseMove(int, int, float, float) {}
void Form7::PictureTree_MouseUp(int, int, float, float) {}
