/*
 * Reads a file and decodes it to text whose line breaks are all "\n". Çöz tries the encodings in a
 * fixed order: marked UTF-16, UTF-8, then the Turkish code page; Oku feeds it the bytes from
 * Baytlar, and both report failure by throwing Hata.
 */
#include "text/MetinDosyası.h"

#include "startup/Hata.h"
#include "text/KodSayfası.h"

#include <QFile>
#include <QStringDecoder>

namespace {

Hata MetinDeğil()
{
    return Hata(MetinDosyası::GeçersizDosyaBiçimi, QStringLiteral("Geçersiz dosya biçimi: dosya bir metin dosyası değil."));
}

} // namespace

QString MetinDosyası::SatırSonlarınıBirleştir(QString metin)
{
    // The pair goes first: with lone CRs replaced before it, "a\r\nb" would get two breaks.
    metin.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    metin.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return metin;
}

QString MetinDosyası::Çöz(const QByteArray &veri)
{
    if (veri.startsWith("\xFF\xFE") || veri.startsWith("\xFE\xFF")) {
        QStringDecoder çözücü(veri.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                              QStringConverter::Flag::Default);
        QString metin = çözücü(veri.mid(2));
        if (çözücü.hasError() || metin.contains(QChar(0)))
            throw MetinDeğil();
        return SatırSonlarınıBirleştir(std::move(metin));
    }
    // This must follow the UTF-16 branch, since UTF-16 text holds NUL bytes by nature.
    if (veri.contains('\0'))
        throw MetinDeğil();
    const QByteArray gövde = veri.startsWith("\xEF\xBB\xBF") ? veri.mid(3) : veri;
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString metin = utf8(gövde);
    // One invalid sequence is enough for the whole body to be decoded again.
    if (utf8.hasError())
        metin = KodSayfası::Çöz(gövde, KodSayfası::Türkçe);
    return SatırSonlarınıBirleştir(std::move(metin));
}

QByteArray MetinDosyası::Baytlar(const QString &yol)
{
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly))
        throw Hata(dosya.exists() ? 75 : HataNumarası::DosyaBulunamadı,
                   QStringLiteral("'%1' dosyası açılamadı: %2").arg(yol, dosya.errorString()));
    return dosya.readAll();
}

QString MetinDosyası::Oku(const QString &yol)
{
    return Çöz(Baytlar(yol));
}
