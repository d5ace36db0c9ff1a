/*
 * Nothing needs registering here, so it just reports success.
 */
#include "startup/XPModulu.h"

bool OrtakDenetimleriBaslat()
{
    return true;
}
