#include "exchange/AktarimBicimleri.h"
#include "base/DizgeTablosu.h"
#include "exchange/BicimOrtaklari.h"

#include "base/Hata.h"
#include "text/KodSayfasi.h"
#include "text/TarihTanima.h"
#include "text/TurkceMetin.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <vector>

using namespace AktarimBicimleri::Ortak;

namespace {

void CsvAlani(std::string_view s, QByteArray &o)
{
    o += '"';
    for (size_t tirnak; (tirnak = s.find('"')) != std::string_view::npos; s.remove_prefix(tirnak + 1)) {
        Ekle(o, s.substr(0, tirnak + 1));
        o += '"';
    }
    Ekle(o, s);
    o += '"';
}

const QStringList &SutunAdlari(const QString &alan)
{
    static const QMap<QString, QStringList> adlar = {
        {QStringLiteral("yazar"), {QStringLiteral("YazarAdi"), QStringLiteral("Yazar"), QStringLiteral("Yazar Adı"), QStringLiteral("author")}},
        {QStringLiteral("baslik"), {QStringLiteral("MakaleBasligi"), QStringLiteral("Başlık"), QStringLiteral("Makale Başlığı"), QStringLiteral("title")}},
        {QStringLiteral("metin"), {QStringLiteral("MakaleMetni"), QStringLiteral("Metin"), QStringLiteral("Makale Metni"), QStringLiteral("text")}},
        {QStringLiteral("yer"), {QStringLiteral("YayimYeri"), QStringLiteral("Yer"), QStringLiteral("Yayım Yeri"), QStringLiteral("journal")}},
        {QStringLiteral("tarih"), {QStringLiteral("YayimTarihi"), QStringLiteral("Tarih"), QStringLiteral("Yayım Tarihi"), QStringLiteral("date")}},
    };
    return *adlar.find(alan);
}

const QMap<QString, QString> &AlaninGorunenAdi()
{
    static const QMap<QString, QString> a = {
        {QStringLiteral("yazar"), QStringLiteral("yazar adı")}, {QStringLiteral("baslik"), QStringLiteral("makale başlığı")},
        {QStringLiteral("metin"), QStringLiteral("makale metni")}, {QStringLiteral("yer"), QStringLiteral("yayım yeri")},
        {QStringLiteral("tarih"), QStringLiteral("yayım tarihi")}};
    return a;
}

// Splits CSV bytes into records of fields; `her` gets each record with
// the offset just past it.
template <typename F>
void CsvKayitlari(std::string_view v, char ayrac, const QString &dosya, F &&her)
{
    std::vector<std::string> alanlar;
    std::string alan;
    size_t i = 0;
    const size_t n = v.size();
    while (i < n) {
        alanlar.clear();
        for (;;) {
            alan.clear();
            if (i < n && v[i] == '"') {
                const size_t acilis = i++;
                for (;;) {
                    const size_t q = v.find('"', i);
                    if (q == std::string_view::npos)
                        throw BicimHatasi(dosya, Dizge(Dz::SatirdaKapanmayanBirTirnak)
                                                     .arg(std::count(v.begin(), v.begin() + ptrdiff_t(acilis), '\n') + 1));
                    alan.append(v.data() + i, q - i);
                    i = q + 1;
                    if (i < n && v[i] == '"') {
                        alan += '"';
                        ++i;
                        continue;
                    }
                    break;
                }
                // Text after the closing quote is kept, as spreadsheets do.
                while (i < n && v[i] != ayrac && v[i] != '\n' && v[i] != '\r')
                    alan += v[i++];
            } else {
                while (i < n && v[i] != ayrac && v[i] != '\n' && v[i] != '\r')
                    alan += v[i++];
            }
            // Line breaks inside a quoted field stay as they are, CRLF too.
            alanlar.push_back(alan);
            if (i < n && v[i] == ayrac) {
                ++i;
                continue;
            }
            if (i < n && v[i] == '\r')
                ++i;
            if (i < n && v[i] == '\n')
                ++i;
            break;
        }
        // Blank lines between records are no records.
        if (alanlar.size() == 1 && alanlar[0].empty())
            continue;
        her(alanlar, qint64(i));
    }
}

// The separator the header uses most: comma, semicolon or tab.
char Ayrac(std::string_view v)
{
    int virgul = 0, noktaliVirgul = 0, sekme = 0;
    bool tirnakta = false;
    for (const char c : v) {
        if (c == '"')
            tirnakta = !tirnakta;
        else if (!tirnakta && (c == '\n' || c == '\r'))
            break;
        else if (!tirnakta && c == ',')
            ++virgul;
        else if (!tirnakta && c == ';')
            ++noktaliVirgul;
        else if (!tirnakta && c == '\t')
            ++sekme;
    }
    if (sekme > virgul && sekme > noktaliVirgul)
        return '\t';
    return noktaliVirgul > virgul ? ';' : ',';
}

// A column's name as the header may spell it: case ignored both the
// Turkish way (BAŞLIK, METİN) and the English way (YAZARADI).
bool AyniSutun(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0 || TurkceMetin::Katla(a) == TurkceMetin::Katla(b);
}

} // namespace

QByteArray AktarimBicimleri::CsvBasligi()
{
    return QByteArrayLiteral("\xEF\xBB\xBF" "YazarAdi,MakaleBasligi,MakaleMetni,YayimYeri,YayimTarihi\r\n");
}

void AktarimBicimleri::CsvKaydi(const MakaleBaytlari &m, QByteArray &o)
{
    for (const std::string_view alan : {m.YazarAdi, m.MakaleBasligi, m.MakaleMetni, m.YayimYeri}) {
        CsvAlani(alan, o);
        o += ',';
    }
    CsvAlani(m.YayimTarihi, o);
    o += "\r\n";
}

void AktarimBicimleri::CsvOku(const Baytlar &baytlar, const QString &dosya, const QMap<QString, QString> &alanlar, const Alici &al)
{
    const std::string_view veri = baytlar.veri;
    const std::string_view v = BOMsuz(veri);
    const Cozucu coz{baytlar.utf8};
    const char ayrac = Ayrac(v);
    std::vector<int> sutunu(AlanAdlari.size(), -1);
    qint64 sira = 0;
    qsizetype sutunSayisi = 0;
    const qint64 basi = qint64(veri.size() - v.size());
    CsvKayitlari(v, ayrac, dosya, [&](const std::vector<std::string> &kayit, qint64 konum) {
        ++sira;
        if (sira == 1) {
            QStringList baslik;
            for (const std::string &a : kayit)
                baslik << coz(a).trimmed();
            sutunSayisi = baslik.size();
            for (qsizetype i = 0; i < AlanAdlari.size(); ++i) {
                const QString &alan = AlanAdlari[i];
                const QStringList adaylar = alanlar.contains(alan) ? QStringList{alanlar[alan]} : SutunAdlari(alan);
                for (qsizetype s = 0; s < baslik.size() && sutunu[size_t(i)] < 0; ++s)
                    for (const QString &ad : adaylar)
                        if (AyniSutun(baslik[s], ad))
                            sutunu[size_t(i)] = int(s);
                if (sutunu[size_t(i)] < 0 && (alan != u"tarih" || alanlar.contains(alan)))
                    throw Hata(HataNumarasi::AlanYok,
                               Dizge(Dz::DosyasininBaslikSatirindaSutunu)
                                   .arg(dosya, AlaninGorunenAdi()[alan], adaylar.join(QStringLiteral(", "))));
            }
            return;
        }
        Kayit k;
        k.sira = sira;
        k.konum = basi + konum;
        k.toplam = qint64(veri.size());
        if (qsizetype(kayit.size()) != sutunSayisi)
            k.sorun = Dizge(Dz::AlanVarBasliktaSutun).arg(kayit.size()).arg(sutunSayisi);
        for (qsizetype i = 0; i < AlanAdlari.size(); ++i) {
            const int s = sutunu[size_t(i)];
            if (s >= 0 && size_t(s) < kayit.size())
                Alan(k.makale, AlanAdlari[i]) = coz(kayit[size_t(s)]);
        }
        al(k);
    });
    if (sira == 0)
        throw BicimHatasi(dosya, Dizge(Dz::DosyaBos));
}
