/*
 * Makes the content of new collections: an empty one with its database and account file, sample
 * articles from a resource, and made-up articles in bulk. BoşKoleksiyonOluştur builds both files
 * under temporary names and renames them last, taking the first back if the second fails. The
 * made-up articles come from a seeded generator that is passed down from YapayMakaleler through
 * Metin, Cümle and Sözcük; each draw moves it on, so adding, dropping or reordering draws changes
 * what a seed gives. YapayMakaleleriEkle requests them in batches and adds each batch at once.
 */
#include "store/KoleksiyonKurulumu.h"
#include "base/Hata.h"

#include "base/Dosyaİşlemleri.h"
#include "store/Veritabanı.h"
#include "store/VeritabanıModülü.h"
#include "store/ÇalışmaAlanı.h"
#include "text/TürkçeMetin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A fresh owner-only temporary file beside the target.
QString GeçiciDosya(const QString &hedef)
{
    QByteArray kalıp = QFile::encodeName(Dosyaİşlemleri::GeçiciAdKalıbı(hedef));
    const int fd = ::mkostemp(kalıp.data(), O_CLOEXEC);
    if (fd < 0)
        throw Dosyaİşlemleri::SistemHatası(errno, hedef);
    ::close(fd);
    // mkostemp has written the chosen name over the template, so the name is read back from kalıp.
    return QFile::decodeName(kalıp);
}

// SplitMix64: small, fast and the same on every machine.
class Üreteç {
public:
    explicit Üreteç(quint64 tohum) : durum_(tohum) {}
    quint64 Sonraki()
    {
        // The state merely steps by a constant, wrapping at 64 bits; the mixing below makes
        // neighbouring states give unlike numbers. YapayMakaleler relies on that, as it seeds
        // neighbouring articles with neighbouring values.
        quint64 z = (durum_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    int Aralık(int alt, int üst)   // both ends included
    {
        // Needs üst >= alt. For 6 and 15 the remainder by 10 is 0 to 9, which gives 6 to 15.
        return alt + int(Sonraki() % quint64(üst - alt + 1));
    }
    // Keeps the upper 53 bits, as many as a double holds exactly, so the result is at least 0 and
    // always below 1.
    double Oran() { return double(Sonraki() >> 11) / double(1ULL << 53); }

private:
    quint64 durum_;
};

// The order and size of these tables are part of the result: a change to them gives other articles
// for the same seed.
const std::array Adlar = {u"Ahmet", u"Ayşe", u"Mehmet", u"Fatma", u"Mustafa", u"Emine", u"Ali", u"Hatice",
    u"Hüseyin", u"Zeynep", u"Hasan", u"Elif", u"İbrahim", u"Şule", u"İsmail", u"Özlem", u"Osman", u"Gül",
    u"Yusuf", u"Ümran", u"Ömer", u"Çiğdem", u"Murat", u"Işıl", u"Kemal", u"Sevgi", u"Orhan", u"Nilüfer",
    u"Cem", u"Derya", u"Tarık", u"Gökçe", u"Erdal", u"Selin", u"Burak", u"Aslı", u"Tuncay", u"Pınar",
    u"Oğuz", u"Dilek", u"Serkan", u"Ebru", u"Levent", u"Şebnem", u"Cengiz", u"Tülay", u"Yavuz", u"Nesrin"};
const std::array Soyadlar = {u"Yılmaz", u"Kaya", u"Demir", u"Şahin", u"Çelik", u"Yıldız", u"Yıldırım",
    u"Öztürk", u"Aydın", u"Özdemir", u"Arslan", u"Doğan", u"Kılıç", u"Aslan", u"Çetin", u"Kara", u"Koç",
    u"Kurt", u"Özkan", u"Şimşek", u"Polat", u"Korkmaz", u"Erdoğan", u"Güneş", u"Akın", u"Uçar", u"Işık",
    u"Tekin", u"Ünal", u"Gündüz", u"Başaran", u"Ekinci", u"Sönmez", u"Bulut", u"Çakır", u"Tuna", u"Güler",
    u"Ilgaz", u"Erten", u"Karaca", u"Oral", u"Bozkurt", u"Ağaoğlu", u"Dinçer", u"Toprak", u"İnce"};
const std::array Sözcükler = {u"ve", u"bir", u"bu", u"için", u"ile", u"da", u"de", u"çok", u"daha", u"gibi",
    u"olarak", u"kadar", u"sonra", u"ama", u"her", u"en", u"ne", u"o", u"şey", u"zaman", u"insan", u"kitap",
    u"kitaplar", u"kitapçılar", u"yazı", u"dergi", u"gazete", u"şehir", u"dünya", u"hayat", u"gün", u"yıl",
    u"söz", u"dil", u"tarih", u"okur", u"yazar", u"sokak", u"deniz", u"ağaç", u"köy", u"ülke", u"düşünce",
    u"sanat", u"müzik", u"şiir", u"roman", u"öykü", u"eleştiri", u"kültür", u"toplum", u"bilgi", u"ışık"};
// UydurmaSözcük draws indexes 0 to 19 here and 0 to 3 in the vowels, so its bounds must follow any
// change of length. The letter ğ is left out because it is added there separately, after the first
// syllable.
const char16_t *const Ünsüzler = u"bcçdfghjklmnprsştvyz";
const char16_t *const KalınÜnlüler = u"aıou";
const char16_t *const İnceÜnlüler = u"eiöü";

// A made-up word with Turkish vowel harmony.
QString UydurmaSözcük(Üreteç &ü)
{
    // Drawn once for the whole word: all its vowels come from the same set, which is what keeps
    // the harmony.
    const bool kalın = ü.Oran() < 0.5;
    const char16_t *ünlüler = kalın ? KalınÜnlüler : İnceÜnlüler;
    const int hece = ü.Aralık(1, 4);
    QString s;
    for (int i = 0; i < hece; ++i) {
        // Later syllables always start with a consonant, and the short circuit spends no draw on
        // them; the first one starts with a vowel one time in five.
        if (i > 0 || ü.Oran() < 0.8)
            s += QChar(Ünsüzler[ü.Aralık(0, 19)]);
        s += QChar(ünlüler[ü.Aralık(0, 3)]);
        if (ü.Oran() < 0.4) {
            QChar son = QChar(Ünsüzler[ü.Aralık(0, 19)]);
            s += son;
        }
        if (i > 0 && ü.Oran() < 0.05)
            s += QChar(u'ğ'), s += QChar(ünlüler[ü.Aralık(0, 3)]);
    }
    return s;
}

QString Sözcük(Üreteç &ü)
{
    if (ü.Oran() < 0.45)
        return QString::fromUtf16(Sözcükler[size_t(ü.Aralık(0, int(Sözcükler.size()) - 1))]);
    return UydurmaSözcük(ü);
}

QString BüyükHarfle(const QString &s)
{
    // One UTF-16 unit is a whole letter for every word made from the tables above.
    return s.isEmpty() ? s : TürkçeMetin::Büyüt(s.left(1)) + s.mid(1);
}

QString Cümle(Üreteç &ü)
{
    const int n = ü.Aralık(6, 15);
    QString c = BüyükHarfle(Sözcük(ü));
    for (int i = 1; i < n; ++i) {
        c += (ü.Oran() < 0.08) ? QStringLiteral(", ") : QStringLiteral(" ");
        c += Sözcük(ü);
    }
    c += (ü.Oran() < 0.1) ? QLatin1Char('?') : QLatin1Char('.');
    return c;
}

QString Metin(Üreteç &ü)
{
    const int hedef = ü.Aralık(500, 5500);
    QString m;
    m.reserve(hedef + 200);
    // The length is checked between paragraphs, so the text ends with a full sentence and may run
    // past hedef by part of a paragraph.
    while (m.size() < hedef) {
        if (!m.isEmpty())
            m += QLatin1Char('\n');
        const int cümleler = ü.Aralık(3, 8);
        for (int i = 0; i < cümleler; ++i) {
            if (i > 0)
                m += QLatin1Char(' ');
            m += Cümle(ü);
        }
    }
    return m;
}

QString YazarAdı(int sıra)
{
    // With 48 given names and 46 surnames, number 50 takes given name 2 and surname 1. The 2208
    // pairs are used up at number 2207; number 2208 has kalan = 46 and is the first to get a
    // second given name.
    const int a = int(Adlar.size()), s = int(Soyadlar.size());
    QString ad = QString::fromUtf16(Adlar[size_t(sıra % a)]);
    const int kalan = sıra / a;
    if (kalan >= s)   // more authors than pairs: add a second given name
        ad += QLatin1Char(' ') + QString::fromUtf16(Adlar[size_t((kalan / s - 1) % a)]);
    return ad + QLatin1Char(' ') + QString::fromUtf16(Soyadlar[size_t(kalan % s)]);
}

const std::array Yerler = {u"Cumhuriyet", u"Milliyet", u"Varlık", u"Yeni Dergi", u"Kitap-lık", u"Radikal",
    u"Türk Dili", u"Adam Sanat", u"Virgül", u"Hürriyet Gösteri"};
const std::array Aylar = {u"Ocak", u"Şubat", u"Mart", u"Nisan", u"Mayıs", u"Haziran", u"Temmuz", u"Ağustos",
    u"Eylül", u"Ekim", u"Kasım", u"Aralık"};

} // namespace

void KoleksiyonKurulumu::BoşKoleksiyonOluştur(const QString &klasör, const Kimlikler &kimlikler)
{
    const QDir k(klasör);
    if (!k.exists())
        throw Hata(76, QStringLiteral("'%1' klasörü bulunamadı.").arg(klasör));
    const QString vt = k.filePath(VeritabanıModülü::VeritabanıDosyası);
    const QString hesap = k.filePath(VeritabanıModülü::HesapDosyası);
    for (const QString &yol : {vt, hesap})
        if (QFileInfo::exists(yol))
            throw Hatalar::DosyaZatenVar(yol);

    // Both files are written under temporary names and only then named,
    // so a failure leaves no half-made collection behind.
    const QString geçiciVt = GeçiciDosya(vt);
    const QString geçiciHesap = GeçiciDosya(hesap);
    try {
        QFile::remove(geçiciVt);   // the creators want a name that is free
        QFile::remove(geçiciHesap);
        Veritabanı::Oluştur(geçiciVt, kimlikler.VeritabanıParolası);
        ÇalışmaAlanı::HesapDosyasıOluştur(geçiciHesap, kimlikler.SahipParolası);
        // The creators made these files anew, so the owner-only mode of the temporary files is
        // gone. It is set again before the files get their final names.
        for (const QString &yol : {geçiciVt, geçiciHesap}) {
            QFile f(yol);
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
        Dosyaİşlemleri::YeniAdVer(geçiciVt, vt);
        try {
            Dosyaİşlemleri::YeniAdVer(geçiciHesap, hesap);
        } catch (...) {
            // This call has just named vt. Left alone it would be a database without its account
            // file, and would stop the next attempt with DosyaZatenVar.
            QFile::remove(vt);
            throw;
        }
    } catch (...) {
        // A file that already has its final name is no longer found here; remove then just returns
        // false.
        QFile::remove(geçiciVt);
        QFile::remove(geçiciHesap);
        throw;
    }
}

std::vector<Makale> KoleksiyonKurulumu::ÖrnekMakaleler()
{
    QFile dosya(QStringLiteral(":/ornek_makaleler.txt"));
    if (!dosya.open(QIODevice::ReadOnly))
        throw Hata(HataNumarası::İçHata, QStringLiteral("Örnek makaleler bulunamadı."));
    const QString metin = QString::fromUtf8(dosya.readAll());
    std::vector<Makale> sonuç;
    // Records are parted by a line holding only @@. Within one, header lines come first, then an
    // empty line, then the text.
    const QStringList kayıtlar = metin.split(QStringLiteral("\n@@\n"), Qt::SkipEmptyParts);
    for (const QString &kayıt : kayıtlar) {
        // The first empty line ends the headers; later ones belong to the text. A record without
        // one is skipped.
        const qsizetype boşluk = kayıt.indexOf(QStringLiteral("\n\n"));
        if (boşluk < 0)
            continue;
        Makale m;
        const QStringList başlıklar = kayıt.left(boşluk).split(QLatin1Char('\n'));
        for (const QString &satır : başlıklar) {
            const qsizetype iki = satır.indexOf(QLatin1Char(':'));
            // Cut at the first colon, so a value may hold more of them: "Başlık: A: B" gives "A:
            // B".
            const QString ad = satır.left(iki).trimmed(), değer = satır.mid(iki + 1).trimmed();
            if (ad == QStringLiteral("Yazar")) m.YazarAdi = değer;
            else if (ad == QStringLiteral("Başlık")) m.MakaleBasligi = değer;
            else if (ad == QStringLiteral("Yer")) m.YayimYeri = değer;
            else if (ad == QStringLiteral("Tarih")) m.YayimTarihi = değer;
        }
        m.MakaleMetni = kayıt.mid(boşluk + 2).trimmed();
        sonuç.push_back(m);
    }
    return sonuç;
}

std::vector<Makale> KoleksiyonKurulumu::YapayMakaleler(int adet, quint64 tohum, int başlangıç)
{
    // The whole run is one stream: batch k starts where batch k-1 ended,
    // so the articles do not depend on the batch size.
    const int yazarSayısı = std::max(1, adet / 2);
    // For adet = 5000 there are 2500 authors: articles 0 to 499 go to author 0, 500 to 2998 give
    // authors 1 to 2499 one each, and the rest are drawn.
    const int ilkYazarınkiler = std::min(1000, adet / 10);
    std::vector<Makale> sonuç;
    for (int i = başlangıç; i < adet && i < başlangıç + 2000; ++i) {
        // A generator for each article, seeded by its index in the whole run, makes it the same
        // whatever başlangıç the batch has. The multiplier keeps the index ranges of neighbouring
        // seeds apart.
        Üreteç ü(tohum * 0x100000001B3ULL + quint64(i));
        // The product of two draws in the last branch leans towards low numbers, so some authors
        // gather many articles. The max there keeps the modulo from dividing by zero when there is
        // a single author.
        int yazar;
        if (i < ilkYazarınkiler)
            yazar = 0;
        else if (i - ilkYazarınkiler < yazarSayısı - 1)
            yazar = 1 + (i - ilkYazarınkiler);   // every author has at least one
        else
            yazar = 1 + int(ü.Oran() * ü.Oran() * (yazarSayısı - 1)) % std::max(1, yazarSayısı - 1);
        Makale m;
        m.YazarAdi = YazarAdı(yazar);
        const int başlıkSözcükleri = ü.Aralık(2, 6);
        for (int s = 0; s < başlıkSözcükleri; ++s)
            m.MakaleBasligi += (s ? QStringLiteral(" ") : QString()) + BüyükHarfle(Sözcük(ü));
        m.MakaleMetni = Metin(ü);
        m.YayimYeri = QString::fromUtf16(Yerler[size_t(ü.Aralık(0, int(Yerler.size()) - 1))]);
        // About 60 in 100 get a month and year, 25 a full date and 15 none. Days stop at 28, so
        // each date exists in every month.
        const double t = ü.Oran();
        if (t < 0.6)
            m.YayimTarihi = QString::fromUtf16(Aylar[size_t(ü.Aralık(0, 11))]) + QLatin1Char(' ')
                + QString::number(ü.Aralık(1950, 2025));
        else if (t < 0.85)
            m.YayimTarihi = QStringLiteral("%1.%2.%3").arg(ü.Aralık(1, 28), 2, 10, QLatin1Char('0'))
                                .arg(ü.Aralık(1, 12), 2, 10, QLatin1Char('0')).arg(ü.Aralık(1950, 2025));
        sonuç.push_back(std::move(m));
    }
    return sonuç;
}

void KoleksiyonKurulumu::YapayMakaleleriEkle(Veritabanı &vt, int adet, quint64 tohum)
{
    // The step must equal the batch limit of 2000 in YapayMakaleler, or articles would be skipped
    // or added twice. The full adet is passed each time because the spread of authors is worked
    // out from it.
    for (int i = 0; i < adet; i += 2000)
        vt.TopluEkle(YapayMakaleler(adet, tohum, i));
}
