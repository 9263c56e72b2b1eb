// The toolbar's layout, keep-alive and commands, and the tree window's auto-hide tick.
#include "app/Form2.h"
#include "app/Form7.h"

void Form2::Form_Load() {}
void Form2::Form_MouseMove(int, int, float, float) {}
void Form2::ImageClose_Click() {}
void Form2::ImageClose_MouseMove(int, int, float, float) {}
void Form2::Picture1_Click() {}
void Form2::Picture1_DblClick() {}
void Form2::Picture1_MouseMove(int, int, float, float) {}
void Form2::Picture2_Click() {}
void Form2::Picture2_MouseMove(int, int, float, float) {}
void Form7::Timer3_Timer() {}
