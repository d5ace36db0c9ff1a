#include "search/MetinDizini.h"

#include "search/JetBenzeri.h"
#include "text/TürkçeMetin.h"

#include <QStringList>
#include <unordered_set>
#include <vector>

namespace {

// Calls `her` with each run of three letters or digits of a folded text,
// packed into one number (three code points of 21 bits).
template <typename F>
void ÜçlüleriGez(QStringView metin, F &&her)
{
    quint64 pencere = 0;
    int dolu = 0;
    const qsizetype n = metin.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = metin[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < n && metin[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), metin[++i].unicode());
        if (!QChar::isLetterOrNumber(c)) {
            dolu = 0;
            continue;
        }
        pencere = ((pencere << 21) | c) & ((quint64(1) << 63) - 1);
        if (++dolu >= 3)
            her(pencere);
    }
}

void ÜçlüYaz(quint64 üçlü, QByteArray &çıktı)
{
    for (int kayma : {42, 21, 0}) {
        const char32_t c = char32_t((üçlü >> kayma) & 0x1FFFFF);
        if (c < 0x80) {
            çıktı += char(c);
        } else if (c < 0x800) {
            çıktı += char(0xC0 | (c >> 6));
            çıktı += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            çıktı += char(0xE0 | (c >> 12));
            çıktı += char(0x80 | ((c >> 6) & 0x3F));
            çıktı += char(0x80 | (c & 0x3F));
        } else {
            çıktı += char(0xF0 | (c >> 18));
            çıktı += char(0x80 | ((c >> 12) & 0x3F));
            çıktı += char(0x80 | ((c >> 6) & 0x3F));
            çıktı += char(0x80 | (c & 0x3F));
        }
    }
}

} // namespace

QByteArray MetinDizini::Sözcükler(const QString &gövde)
{
    const QString katlanmış = TürkçeMetin::Katla(gövde);
    QByteArray çıktı;
    çıktı.reserve(katlanmış.size());
    std::unordered_set<quint64> görülen;
    görülen.reserve(size_t(katlanmış.size() / 2));
    ÜçlüleriGez(katlanmış, [&](quint64 ü) {
        if (görülen.insert(ü).second) {
            ÜçlüYaz(ü, çıktı);
            çıktı += ' ';
        }
    });
    return çıktı;
}

QByteArray MetinDizini::Sorgu(const JetDeseni &desen)
{
    std::vector<QByteArray> üçlüler;
    std::unordered_set<quint64> görülen;
    for (const QString &parça : desen.SabitParçalar())
        ÜçlüleriGez(parça, [&](quint64 ü) {
            if (görülen.insert(ü).second) {
                QByteArray s;
                ÜçlüYaz(ü, s);
                üçlüler.push_back(std::move(s));
            }
        });
    QByteArray sorgu;
    for (const QByteArray &ü : üçlüler) {
        if (!sorgu.isEmpty())
            sorgu += " AND ";
        sorgu += '"' + ü + '"';
    }
    return sorgu;
}
