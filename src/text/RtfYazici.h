#pragma once
#include "text/RtfOkuyucu.h"

// Writes a document as RTF that LibreOffice and Word read: a Turkish font
// table, the colours in use, and non-ASCII text as \uN with a cp1254 fallback.
namespace RtfYazici {
QByteArray Yaz(const RtfBelge &belge);
}
