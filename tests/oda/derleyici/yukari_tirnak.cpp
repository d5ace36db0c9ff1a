// A room below the windows reaching up, plainly.
#include "mainwindow/AnaForm.h"
