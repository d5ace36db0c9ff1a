// The same with angle brackets.
#include <mainwindow/AnaForm.h>
