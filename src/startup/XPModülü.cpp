/*
 * A start-up step that does no work and reports success at once.
 */
#include "startup/XPModülü.h"

bool OrtakDenetimleriBaşlat()
{
    return true;
}
