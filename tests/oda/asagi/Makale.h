#pragma once
// A store header that uses only the rooms below it.
#include "base/Hata.h"
#include "search/JetBenzeri.h"
#include "store/Makale.h"
#include <QString>
