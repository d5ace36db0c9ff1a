// What the room may use, in both spellings.
#include "base/Hata.h"
#include <text/TurkceMetin.h>
