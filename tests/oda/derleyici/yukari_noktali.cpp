// Through a room it may use, then up.
#include "base/../mainwindow/AnaForm.h"
