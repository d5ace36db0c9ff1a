#pragma once
// A store header that reaches up to the main window.
#include "base/Hata.h"
#include "mainwindow/AnaForm.h"
