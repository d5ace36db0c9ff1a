// A room below the windows that calls the citation module's title reader
// through a declaration of its own, without an include and without
// linking it.
#include <QString>

namespace CslAtif {
QString Basligi(const QString &stilDosyasi);
}

QString Cagir()
{
    return CslAtif::Basligi(QStringLiteral("apa.csl"));
}
