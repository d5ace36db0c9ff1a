// A room below the windows that calls the main window's matcher through a
// declaration of its own, without an include and without linking it.
#include <QStringView>
#include <utility>
#include <vector>

namespace AramaModulu {
std::vector<std::pair<qsizetype, qsizetype>> SozcukYerleri(QStringView metin, QStringView sozcuk);
}

qsizetype Cagir()
{
    return qsizetype(AramaModulu::SozcukYerleri(u"kitap", u"kitap").size());
}
