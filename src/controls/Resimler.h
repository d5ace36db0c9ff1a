#pragma once
#include <QIcon>
#include <QPixmap>

// The program's pictures, painted at the screen's pixel ratio so that they
// stay sharp on HiDPI screens. Each is 32 x 32 logical pixels.
namespace Resimler {
QPixmap Zarf(qreal pikselOrani);          // the envelope of the report-errors window
QPixmap NotDefteri(qreal pikselOrani);    // the ruled notepad with a pencil
QIcon ProgramSimgesi();
}
