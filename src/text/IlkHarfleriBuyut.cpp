// Kept apart from the entry sequence so that it can be built on its own.
#include "text/IlkHarfleriBuyut.h"

QString IlkHarfleriBuyut(const QString &metin)
{
    QString s = metin;
    while (s.startsWith(QLatin1Char(' ')))
        s.remove(0, 1);
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    for (QChar &c : s) {
        if (c == u'I')
            c = u'\u0131';
        else if (c == u'\u0130')
            c = u'i';
    }
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (i == 0 || s[i - 1] == u' ') {
            if (s[i] == u'\u0131')
                s[i] = u'I';
            else if (s[i] == u'i')
                s[i] = u'\u0130';
        }
    }
    // Proper case with the language-neutral mapping; the Turkish letters
    // that need care are already in place.
    bool sozcukBasi = true;
    for (QChar &c : s) {
        const char16_t u = c.unicode();
        if (u == u' ' || u == u'\t' || u == u'\n' || u == u'\v' || u == u'\f' || u == u'\r' || u == 0) {
            sozcukBasi = true;
            continue;
        }
        c = sozcukBasi ? c.toUpper() : c.toLower();
        sozcukBasi = false;
    }
    return s;
}
