// Through a macro.
#define YUKARI "mainwindow/AnaForm.h"
#include YUKARI
