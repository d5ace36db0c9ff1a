/*
 * Writes articles as CSV and reads CSV files back into records. Writing appends to a caller's
 * buffer, with every value of an article quoted. For reading, the separator is chosen from the
 * first line, then CsvKayıtları cuts the raw bytes into records and passes them to a lambda in
 * CsvOku. That lambda takes the first record as the heading and settles which column feeds which
 * field, and all later records rely on that table. Bytes are decoded to text only after the
 * cutting.
 */
#include "exchange/AktarımBiçimleri.h"
#include "exchange/BiçimOrtakları.h"

#include "base/Hata.h"
#include "text/KodSayfası.h"
#include "text/TarihTanıma.h"
#include "text/TürkçeMetin.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <vector>

using namespace AktarımBiçimleri::Ortak;

namespace {

// Each pass copies up to and including the next quote, adds a second one and cuts that part off s.
// So a"b becomes "a""b", and an empty value becomes two quotes.
void CsvAlanı(std::string_view s, QByteArray &o)
{
    o += '"';
    for (size_t tırnak; (tırnak = s.find('"')) != std::string_view::npos; s.remove_prefix(tırnak + 1)) {
        Ekle(o, s.substr(0, tırnak + 1));
        o += '"';
    }
    Ekle(o, s);
    o += '"';
}

// alan must be one of the five keys, because the found entry is dereferenced without a test. The
// first name in each list is the one CsvBaşlığı writes.
const QStringList &SütunAdları(const QString &alan)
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

const QMap<QString, QString> &AlanınGörünenAdı()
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
void CsvKayıtları(std::string_view v, char ayraç, const QString &dosya, F &&her)
{
    // Both buffers are reused from record to record, so a callback must copy what it wants to
    // keep.
    std::vector<std::string> alanlar;
    std::string alan;
    size_t i = 0;
    const size_t n = v.size();
    while (i < n) {
        alanlar.clear();
        for (;;) {
            alan.clear();
            if (i < n && v[i] == '"') {
                // Kept so that the error names the line where the field was opened, not the end of
                // the file.
                const size_t açılış = i++;
                for (;;) {
                    const size_t q = v.find('"', i);
                    if (q == std::string_view::npos)
                        throw BiçimHatası(dosya, QStringLiteral("%1. satırda kapanmayan bir tırnak var.")
                                                     .arg(std::count(v.begin(), v.begin() + ptrdiff_t(açılış), '\n') + 1));
                    alan.append(v.data() + i, q - i);
                    i = q + 1;
                    // Two quotes in a row stand for one and the field goes on; a single one closes
                    // it. "a""b" is gathered as a, then a quote, then b.
                    if (i < n && v[i] == '"') {
                        alan += '"';
                        ++i;
                        continue;
                    }
                    break;
                }
                // Text after the closing quote is kept, as spreadsheets do.
                while (i < n && v[i] != ayraç && v[i] != '\n' && v[i] != '\r')
                    alan += v[i++];
            } else {
                while (i < n && v[i] != ayraç && v[i] != '\n' && v[i] != '\r')
                    alan += v[i++];
            }
            // Line breaks inside a quoted field stay as they are, CRLF too.
            alanlar.push_back(alan);
            // A separator calls for another field even at the end of the input: a,b, gives three
            // fields, the last one empty.
            if (i < n && v[i] == ayraç) {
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
char Ayraç(std::string_view v)
{
    int virgül = 0, noktalıVirgül = 0, sekme = 0;
    bool tırnakta = false;
    for (const char c : v) {
        if (c == '"')
            tırnakta = !tırnakta;
        else if (!tırnakta && (c == '\n' || c == '\r'))
            break;
        else if (!tırnakta && c == ',')
            ++virgül;
        else if (!tırnakta && c == ';')
            ++noktalıVirgül;
        else if (!tırnakta && c == '\t')
            ++sekme;
    }
    // A tab must outnumber both others, a semicolon only the comma; with no separator at all the
    // comma is used. Yazar;Metin;Yer has two semicolons and no comma, so it gives the semicolon.
    if (sekme > virgül && sekme > noktalıVirgül)
        return '\t';
    return noktalıVirgül > virgül ? ';' : ',';
}

// A column's name as the header may spell it: case ignored both the
// Turkish way (BAŞLIK, METİN) and the English way (YAZARADI).
bool AynıSütun(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0 || TürkçeMetin::Katla(a) == TürkçeMetin::Katla(b);
}

} // namespace

// The names stand in the order in which CsvKaydı writes the values, so the two must change
// together.
QByteArray AktarımBiçimleri::CsvBaşlığı()
{
    return QByteArrayLiteral("\xEF\xBB\xBF" "YazarAdi,MakaleBasligi,MakaleMetni,YayimYeri,YayimTarihi\r\n");
}

void AktarımBiçimleri::CsvKaydı(const MakaleBaytları &m, QByteArray &o)
{
    for (const std::string_view alan : {m.YazarAdi, m.MakaleBasligi, m.MakaleMetni, m.YayimYeri}) {
        CsvAlanı(alan, o);
        o += ',';
    }
    // Outside the loop so that no comma follows it, which would read back as a sixth field.
    CsvAlanı(m.YayimTarihi, o);
    o += "\r\n";
}

void AktarımBiçimleri::CsvOku(const Baytlar &baytlar, const QString &dosya, const QMap<QString, QString> &alanlar, const Alıcı &al)
{
    const std::string_view veri = baytlar.veri;
    const std::string_view v = BOMsuz(veri);
    const Çözücü çöz{baytlar.utf8};
    const char ayraç = Ayraç(v);
    std::vector<int> sütunu(AlanAdları.size(), -1);
    qint64 sıra = 0;
    qsizetype sütunSayısı = 0;
    // Bytes cut off the front, added to each position so that it counts from the start of the
    // file, as toplam does.
    const qint64 başı = qint64(veri.size() - v.size());
    CsvKayıtları(v, ayraç, dosya, [&](const std::vector<std::string> &kayıt, qint64 konum) {
        ++sıra;
        // The heading takes number 1, so the first article is number 2. Blank lines never get here
        // and take no number.
        if (sıra == 1) {
            QStringList başlık;
            for (const std::string &a : kayıt)
                başlık << çöz(a).trimmed();
            sütunSayısı = başlık.size();
            for (qsizetype i = 0; i < AlanAdları.size(); ++i) {
                const QString &alan = AlanAdları[i];
                const QStringList adaylar = alanlar.contains(alan) ? QStringList{alanlar[alan]} : SütunAdları(alan);
                for (qsizetype s = 0; s < başlık.size() && sütunu[size_t(i)] < 0; ++s)
                    for (const QString &ad : adaylar)
                        if (AynıSütun(başlık[s], ad))
                            sütunu[size_t(i)] = int(s);
                // Only the date may lack a column, and only if the caller did not name one; its
                // index then stays -1.
                if (sütunu[size_t(i)] < 0 && (alan != u"tarih" || alanlar.contains(alan)))
                    throw Hata(HataNumarası::AlanYok,
                               QStringLiteral("'%1' dosyasının başlık satırında %2 sütunu (%3) yok.")
                                   .arg(dosya, AlanınGörünenAdı()[alan], adaylar.join(QStringLiteral(", "))));
            }
            return;
        }
        Kayıt k;
        k.sıra = sıra;
        k.konum = başı + konum;
        k.toplam = qint64(veri.size());
        // Such a record is still passed on, marked with sorun. With five headings and three
        // values, only fields whose column is among the first three are filled.
        if (qsizetype(kayıt.size()) != sütunSayısı)
            k.sorun = QStringLiteral("%1 alan var, başlıkta %2 sütun var").arg(kayıt.size()).arg(sütunSayısı);
        for (qsizetype i = 0; i < AlanAdları.size(); ++i) {
            const int s = sütunu[size_t(i)];
            if (s >= 0 && size_t(s) < kayıt.size())
                Alan(k.makale, AlanAdları[i]) = çöz(kayıt[size_t(s)]);
        }
        al(k);
    });
    // A file with just a heading passes this test and gives no records.
    if (sıra == 0)
        throw BiçimHatası(dosya, QStringLiteral("dosya boş."));
}
