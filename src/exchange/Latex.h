#pragma once
#include <QString>

namespace AktarimBicimleri {
// A BibTeX value's LaTeX as the text it shows: accents, escapes, the
// commands for letters and dashes, braces dropped.
QString LatexCoz(const QString &s);
}
