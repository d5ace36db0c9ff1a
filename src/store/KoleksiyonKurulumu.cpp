/*
 * Creates a new collection on disk and supplies articles to fill one, either a bundled sample or
 * invented texts. An empty collection is a database and an account file, both made under temporary
 * names; if the second cannot be put in place, the first is taken away again. An invented article
 * draws its words, title, place and date from one random generator seeded by the seed and the
 * article's number, so the order of the draws is part of the result. Large runs reach the database
 * in batches of at most 2000.
 */
#include "store/KoleksiyonKurulumu.h"
#include "base/DizgeTablosu.h"
#include "base/Hata.h"

#include "base/DosyaIslemleri.h"
#include "store/Veritabani.h"
#include "store/VeritabaniModulu.h"
#include "store/CalismaAlani.h"
#include "text/TurkceMetin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A fresh owner-only temporary file beside the target.
QString GeciciDosya(const QString &hedef)
{
    // mkostemp replaces the end of kalip in place and creates the file with mode 0600, so the name
    // returned below is read from the changed buffer.
    QByteArray kalip = QFile::encodeName(DosyaIslemleri::GeciciAdKalibi(hedef));
    const int fd = ::mkostemp(kalip.data(), O_CLOEXEC);
    if (fd < 0)
        throw DosyaIslemleri::SistemHatasi(errno, hedef);
    ::close(fd);
    return QFile::decodeName(kalip);
}

// SplitMix64: small, fast and the same on every machine.
class Uretec {
public:
    explicit Uretec(quint64 tohum) : durum_(tohum) {}
    quint64 Sonraki()
    {
        quint64 z = (durum_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    int Aralik(int alt, int ust)   // both ends included
    {
        // alt must not exceed ust: a span of zero would divide by zero. Aralik(1, 4) takes the
        // remainder by 4, which is 0 to 3, and adds 1.
        return alt + int(Sonraki() % quint64(ust - alt + 1));
    }
    // 53 bits are what a double holds exactly, so the result is at least 0 and always below 1.
    double Oran() { return double(Sonraki() >> 11) / double(1ULL << 53); }

private:
    quint64 durum_;
};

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
const std::array Sozcukler = {u"ve", u"bir", u"bu", u"için", u"ile", u"da", u"de", u"çok", u"daha", u"gibi",
    u"olarak", u"kadar", u"sonra", u"ama", u"her", u"en", u"ne", u"o", u"şey", u"zaman", u"insan", u"kitap",
    u"kitaplar", u"kitapçılar", u"yazı", u"dergi", u"gazete", u"şehir", u"dünya", u"hayat", u"gün", u"yıl",
    u"söz", u"dil", u"tarih", u"okur", u"yazar", u"sokak", u"deniz", u"ağaç", u"köy", u"ülke", u"düşünce",
    u"sanat", u"müzik", u"şiir", u"roman", u"öykü", u"eleştiri", u"kültür", u"toplum", u"bilgi", u"ışık"};
// Twenty consonants, matching the range 0 to 19 that UydurmaSozcuk draws; the vowel strings hold
// four each for 0 to 3. A letter added to one of them needs a wider range there.
const char16_t *const Unsuzler = u"bcçdfghjklmnprsştvyz";
const char16_t *const KalinUnluler = u"aıou";
const char16_t *const InceUnluler = u"eiöü";

// A made-up word with Turkish vowel harmony.
QString UydurmaSozcuk(Uretec &u)
{
    // Chosen once for the word, so that back and front vowels do not mix in it.
    const bool kalin = u.Oran() < 0.5;
    const char16_t *unluler = kalin ? KalinUnluler : InceUnluler;
    const int hece = u.Aralik(1, 4);
    QString s;
    for (int i = 0; i < hece; ++i) {
        if (i > 0 || u.Oran() < 0.8)
            s += QChar(Unsuzler[u.Aralik(0, 19)]);
        s += QChar(unluler[u.Aralik(0, 3)]);
        if (u.Oran() < 0.4) {
            QChar son = QChar(Unsuzler[u.Aralik(0, 19)]);
            s += son;
        }
        if (i > 0 && u.Oran() < 0.05)
            s += QChar(u'ğ'), s += QChar(unluler[u.Aralik(0, 3)]);
    }
    return s;
}

QString Sozcuk(Uretec &u)
{
    if (u.Oran() < 0.45)
        return QString::fromUtf16(Sozcukler[size_t(u.Aralik(0, int(Sozcukler.size()) - 1))]);
    return UydurmaSozcuk(u);
}

QString BuyukHarfle(const QString &s)
{
    return s.isEmpty() ? s : TurkceMetin::Buyut(s.left(1)) + s.mid(1);
}

QString Cumle(Uretec &u)
{
    const int n = u.Aralik(6, 15);
    QString c = BuyukHarfle(Sozcuk(u));
    for (int i = 1; i < n; ++i) {
        c += (u.Oran() < 0.08) ? QStringLiteral(", ") : QStringLiteral(" ");
        c += Sozcuk(u);
    }
    c += (u.Oran() < 0.1) ? QLatin1Char('?') : QLatin1Char('.');
    return c;
}

QString Metin(Uretec &u)
{
    const int hedef = u.Aralik(500, 5500);
    QString m;
    m.reserve(hedef + 200);
    // Whole paragraphs are added until the target is reached, so a text is never shorter than
    // hedef and may pass it by most of a paragraph.
    while (m.size() < hedef) {
        if (!m.isEmpty())
            m += QLatin1Char('\n');
        const int cumleler = u.Aralik(3, 8);
        for (int i = 0; i < cumleler; ++i) {
            if (i > 0)
                m += QLatin1Char(' ');
            m += Cumle(u);
        }
    }
    return m;
}

// Counts through given names first, then surnames: with 48 and 46 of them, sira 50 takes given
// name 2 and surname 1, both counted from 0. From 2208, which is 48 times 46, a second given name
// tells the authors apart; names repeat only from 108192 on.
QString YazarAdiUret(int sira)
{
    const int a = int(Adlar.size()), s = int(Soyadlar.size());
    QString ad = QString::fromUtf16(Adlar[size_t(sira % a)]);
    const int kalan = sira / a;
    if (kalan >= s)   // more authors than pairs: add a second given name
        ad += QLatin1Char(' ') + QString::fromUtf16(Adlar[size_t((kalan / s - 1) % a)]);
    return ad + QLatin1Char(' ') + QString::fromUtf16(Soyadlar[size_t(kalan % s)]);
}

const std::array Yerler = {u"Cumhuriyet", u"Milliyet", u"Varlık", u"Yeni Dergi", u"Kitap-lık", u"Radikal",
    u"Türk Dili", u"Adam Sanat", u"Virgül", u"Hürriyet Gösteri"};
const std::array Aylar = {u"Ocak", u"Şubat", u"Mart", u"Nisan", u"Mayıs", u"Haziran", u"Temmuz", u"Ağustos",
    u"Eylül", u"Ekim", u"Kasım", u"Aralık"};

} // namespace

void KoleksiyonKurulumu::BosKoleksiyonOlustur(const QString &klasor, const Kimlikler &kimlikler)
{
    const QDir k(klasor);
    if (!k.exists())
        throw Hata(76, Dizge(Dz::KlasoruBulunamadi).arg(klasor));
    const QString vt = k.filePath(VeritabaniModulu::VeritabaniDosyasi);
    const QString hesap = k.filePath(VeritabaniModulu::HesapDosyasi);
    for (const QString &yol : {vt, hesap})
        if (QFileInfo::exists(yol))
            throw Hatalar::DosyaZatenVar(yol);

    // Both files are written under temporary names and only then named,
    // so a failure leaves no half-made collection behind.
    const QString geciciVt = GeciciDosya(vt);
    const QString geciciHesap = GeciciDosya(hesap);
    try {
        QFile::remove(geciciVt);   // the creators want a name that is free
        QFile::remove(geciciHesap);
        Veritabani::Olustur(geciciVt, kimlikler.VeritabaniParolasi);
        CalismaAlani::HesapDosyasiOlustur(geciciHesap, kimlikler.SahipParolasi);
        // The removal above took mkostemp's owner-only files away, so the rights are set again on
        // the new ones, before they get their final names.
        for (const QString &yol : {geciciVt, geciciHesap}) {
            QFile f(yol);
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
        DosyaIslemleri::YeniAdVer(geciciVt, vt);
        try {
            DosyaIslemleri::YeniAdVer(geciciHesap, hesap);
        } catch (...) {
            // The database is already in place by now; left without its account file, it would
            // make the next attempt stop at the check for existing files.
            QFile::remove(vt);
            throw;
        }
    } catch (...) {
        QFile::remove(geciciVt);
        QFile::remove(geciciHesap);
        throw;
    }
}

std::vector<Makale> KoleksiyonKurulumu::OrnekMakaleler()
{
    QFile dosya(QStringLiteral(":/ornek_makaleler.txt"));
    if (!dosya.open(QIODevice::ReadOnly))
        throw Hata(HataNumarasi::IcHata, Dizge(Dz::OrnekMakalelerBulunamadi));
    const QString metin = QString::fromUtf8(dosya.readAll());
    std::vector<Makale> sonuc;
    // Records are parted by a line holding only @@, and a record's headings from its body by the
    // first blank line. Both searches expect bare line feeds, without carriage returns.
    const QStringList kayitlar = metin.split(QStringLiteral("\n@@\n"), Qt::SkipEmptyParts);
    for (const QString &kayit : kayitlar) {
        const qsizetype bosluk = kayit.indexOf(QStringLiteral("\n\n"));
        if (bosluk < 0)
            continue;
        Makale m;
        const QStringList basliklar = kayit.left(bosluk).split(QLatin1Char('\n'));
        for (const QString &satir : basliklar) {
            // Only the first colon divides, so "Başlık: A: B" gives the title "A: B". Names other
            // than the four below are ignored.
            const qsizetype iki = satir.indexOf(QLatin1Char(':'));
            const QString ad = satir.left(iki).trimmed(), deger = satir.mid(iki + 1).trimmed();
            if (ad == QStringLiteral("Yazar")) m.YazarAdi = deger;
            else if (ad == QStringLiteral("Başlık")) m.MakaleBasligi = deger;
            else if (ad == QStringLiteral("Yer")) m.YayimYeri = deger;
            else if (ad == QStringLiteral("Tarih")) m.YayimTarihi = deger;
        }
        m.MakaleMetni = kayit.mid(bosluk + 2).trimmed();
        sonuc.push_back(m);
    }
    return sonuc;
}

// Returns at most 2000 articles, from number baslangic up to adet - 1. adet is the size of the
// whole run and not of the batch, since the authors' shares are worked out from it.
std::vector<Makale> KoleksiyonKurulumu::YapayMakaleler(int adet, quint64 tohum, int baslangic)
{
    // The whole run is one stream: batch k starts where batch k-1 ended,
    // so the articles do not depend on the batch size.
    const int yazarSayisi = std::max(1, adet / 2);
    const int ilkYazarinkiler = std::min(1000, adet / 10);
    std::vector<Makale> sonuc;
    for (int i = baslangic; i < adet && i < baslangic + 2000; ++i) {
        Uretec u(tohum * 0x100000001B3ULL + quint64(i));
        int yazar;
        // With adet 100 there are 50 authors: articles 0 to 9 go to author 0, 10 to 58 to authors
        // 1 to 49 in turn, and 59 to 99 to a random one of those. The product of two draws leans
        // towards 0, so low numbers get more of them.
        if (i < ilkYazarinkiler)
            yazar = 0;
        else if (i - ilkYazarinkiler < yazarSayisi - 1)
            yazar = 1 + (i - ilkYazarinkiler);   // every author has at least one
        else
            yazar = 1 + int(u.Oran() * u.Oran() * (yazarSayisi - 1)) % std::max(1, yazarSayisi - 1);
        Makale m;
        m.YazarAdi = YazarAdiUret(yazar);
        const int baslikSozcukleri = u.Aralik(2, 6);
        for (int s = 0; s < baslikSozcukleri; ++s)
            m.MakaleBasligi += (s ? QStringLiteral(" ") : QString()) + BuyukHarfle(Sozcuk(u));
        m.MakaleMetni = Metin(u);
        m.YayimYeri = QString::fromUtf16(Yerler[size_t(u.Aralik(0, int(Yerler.size()) - 1))]);
        // About 60 in 100 get a month and year, 25 a full date and the rest none. Days stop at 28,
        // which every month has.
        const double t = u.Oran();
        if (t < 0.6)
            m.YayimTarihi = QString::fromUtf16(Aylar[size_t(u.Aralik(0, 11))]) + QLatin1Char(' ')
                + QString::number(u.Aralik(1950, 2025));
        else if (t < 0.85)
            m.YayimTarihi = QStringLiteral("%1.%2.%3").arg(u.Aralik(1, 28), 2, 10, QLatin1Char('0'))
                                .arg(u.Aralik(1, 12), 2, 10, QLatin1Char('0')).arg(u.Aralik(1950, 2025));
        sonuc.push_back(std::move(m));
    }
    return sonuc;
}

void KoleksiyonKurulumu::YapayMakaleleriEkle(Veritabani &vt, int adet, quint64 tohum)
{
    // The step must equal the 2000 in YapayMakaleler: a longer one would leave articles out, a
    // shorter one would add some twice. For 4500 the batches start at 0, 2000 and 4000, and the
    // last holds 500.
    for (int i = 0; i < adet; i += 2000)
        vt.TopluEkle(YapayMakaleler(adet, tohum, i));
}
