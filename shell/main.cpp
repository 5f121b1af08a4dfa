// The main program's process entry; everything else is in tulmaMain.
#include "shell/main.h"

int main() { return tulmaMain(); }
