/*
 * Reads tables of a Jet database through libmdb and hands their rows over as records, with the
 * library at work in a child process. Yapi and Oku each give AyriSurec a function that does the
 * libmdb work and writes its result to a QDataStream; the parent reads the same stream back. In
 * the child, IcerideYapi and IcerideOku both start with Ac, which opens the file and its
 * catalogue. Library work is wrapped in a KitaplikSesi, and words it caught become a Bozuk error.
 * Rows cross in batches, so records may have reached the caller before an error ends the reading.
 */
#include "exchange/JetOkuyucu.h"
#include "base/DosyaIslemleri.h"
#include "base/DizgeTablosu.h"

#include "base/AyriSurec.h"
#include "base/Hata.h"

#include <QDataStream>

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <iconv.h>
#include <memory>
#include <mutex>
#include <thread>
#include <optional>
#include <vector>

#include <mdbtools.h>

namespace {

// Bodies up to this long are read whole; a longer one is reported.
constexpr size_t BaglamaBoyu = size_t(16) << 20;

// Closes the handle on every way out, a throw included. Declare it before any Tablo read from it:
// locals go in reverse order, so the table definition is freed while its handle is still open.
struct Tanitici {
    MdbHandle *mdb = nullptr;
    ~Tanitici()
    {
        if (mdb)
            mdb_close(mdb);
    }
};

// t stays null when the table could not be read; the destructor allows for that.
struct Tablo {
    MdbTableDef *t = nullptr;
    ~Tablo()
    {
        if (t)
            mdb_free_tabledef(t);
    }
};

// libmdb takes a Jet 3 file's code page from the environment when it opens
// the file; the setting is put back afterwards.
std::mutex ortamKilidi;

// The lock covers setting, opening and putting back as one step, since the environment belongs to
// the whole process and two openings with different code pages would mix. For 1254 the library
// sees "CP1254". A null handle is passed on for the caller to check.
MdbHandle *KodSayfasiylaAc(const QByteArray &yol, int kodSayfasi)
{
    const std::lock_guard<std::mutex> k(ortamKilidi);
    const char *ad = "MDB_JET3_CHARSET";
    const char *eski = std::getenv(ad);
    // The old value is copied, as setenv may replace the storage that getenv pointed into. No
    // value at all is kept apart from an empty one, so that the variable is unset again only if it
    // was unset before.
    const std::optional<std::string> onceki = eski ? std::optional<std::string>(eski) : std::nullopt;
    ::setenv(ad, ("CP" + std::to_string(kodSayfasi)).c_str(), 1);
    MdbHandle *mdb = mdb_open(yol.constData(), MDB_NOFLAGS);
    if (onceki)
        ::setenv(ad, onceki->c_str(), 1);
    else
        ::unsetenv(ad);
    return mdb;
}

// libmdb tells of what it cannot read on the standard outputs, and goes
// on. Its words are caught while it works, so that a damaged file is
// refused with them instead of giving rows of whatever it read; only the
// first few are kept, however long it goes on saying them.
class KitaplikSesi {
public:
    // Turns descriptor 1 to /dev/null and descriptor 2 to a pipe that a thread reads. Descriptors
    // belong to the process, so what other threads print meanwhile is dropped or caught as well.
    // When /dev/null or the pipe cannot be had, cikis_ stays -1, the outputs are left as they were
    // and Bitir gives an empty text.
    KitaplikSesi()
    {
        // Text that stdio still holds from earlier must go out first, or it would land in the pipe
        // and be taken for the library's words.
        std::fflush(stdout);
        std::fflush(stderr);
        int boru[2];
        const int bos = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (bos < 0 || ::pipe2(boru, O_CLOEXEC) != 0) {
            if (bos >= 0)
                ::close(bos);
            return;
        }
        // The real outputs are kept under new numbers for Bitir to put back. Once boru[1] is
        // closed below, descriptor 2 is this process's only write end of the pipe, which is what
        // lets Bitir end the reader.
        cikis_ = ::dup(1);
        hata_ = ::dup(2);
        ::dup2(bos, 1);
        ::dup2(boru[1], 2);
        ::close(bos);
        ::close(boru[1]);
        okuyan_ = std::thread([this, fd = boru[0]] {
            char tampon[4096];
            for (;;) {
                const ssize_t n = ::read(fd, tampon, sizeof tampon);
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0)
                    break;
                // Past EnCok bytes the thread still reads but keeps nothing. If it stopped
                // reading, the pipe would fill and the library would block in the middle of a
                // write.
                if (baytlar_.size() < EnCok)
                    baytlar_.append(tampon, std::min<qsizetype>(n, EnCok - baytlar_.size()));
            }
            ::close(fd);
        });
    }
    ~KitaplikSesi() { Bitir(); }
    // What it said, once it is done.
    QString Bitir()
    {
        // Only the first call does the work. A later one, such as the destructor's, finds -1 here
        // and returns the text kept from before.
        if (cikis_ >= 0) {
            // What the library left in the stdio buffers has to reach the pipe before the real
            // outputs come back.
            std::fflush(stdout);
            std::fflush(stderr);
            ::dup2(cikis_, 1);
            ::dup2(hata_, 2);   // the pipe's last writer closes: the reader ends
            ::close(cikis_);
            ::close(hata_);
            cikis_ = hata_ = -1;
            // The join has to follow the closing of the write end, or it would wait for ever.
            // baytlar_ is touched here only after it, so it needs no lock.
            okuyan_.join();
            soylenen_ = QString::fromLocal8Bit(baytlar_).trimmed();
        }
        return soylenen_;
    }

private:
    static constexpr qsizetype EnCok = 4096;
    int cikis_ = -1, hata_ = -1;
    std::thread okuyan_;
    QByteArray baytlar_;
    QString soylenen_;
};

// Only the first line of the library's words goes into the message.
Hata Bozuk(const QString &dosya, const QString &soylenen)
{
    return Hata(HataNumarasi::BicimYanlis,
                Dizge(Dz::BozukYaDaEksik)
                    .arg(dosya, soylenen.section(QLatin1Char('\n'), 0, 0)));
}

// Gives the names in catalogue order, without system tables and entries that are not tables. The
// const is cast away only because mdb_is_system_table takes a plain pointer.
QStringList Tablolar(MdbHandle *mdb)
{
    QStringList adlar;
    for (unsigned i = 0; i < mdb->num_catalog; ++i) {
        const auto *e = static_cast<MdbCatalogEntry *>(g_ptr_array_index(mdb->catalog, i));
        if (e->object_type == MDB_TABLE && !mdb_is_system_table(const_cast<MdbCatalogEntry *>(e)))
            adlar << QString::fromUtf8(e->object_name);
    }
    return adlar;
}

} // namespace

// A field name not in the map gives an empty string.
QString JetOkuyucu::VarsayilanSutun(const QString &alan)
{
    static const QMap<QString, QString> s = {
        {QStringLiteral("yazar"), QStringLiteral("YazarAdi")}, {QStringLiteral("baslik"), QStringLiteral("MakaleBasligi")},
        {QStringLiteral("metin"), QStringLiteral("MakaleMetni")}, {QStringLiteral("yer"), QStringLiteral("YayimYeri")},
        {QStringLiteral("tarih"), QStringLiteral("YayimTarihi")}};
    return s.value(alan);
}

// Day 0 is 30.12.1899, so 1.5 gives "31.12.1899 12:00". For a negative value the fraction still
// counts forward within its day: -1.25 is day -1 and a quarter, "29.12.1899 6:00". Infinite, NaN
// and very large values give an empty text. Seconds are shown only when they are not zero.
QString JetOkuyucu::TarihMetni(double deger)
{
    if (!std::isfinite(deger) || std::fabs(deger) > 3'000'000)
        return QString();
    // The whole part counts days (backwards before 1899), the fraction is
    // the time of day on either side.
    double gun = std::trunc(deger);
    qint64 saniye = std::llround(std::fabs(deger - gun) * 86400.0);
    // Rounding can reach a full day: 0.999999 comes to 86400 seconds, which becomes 0 seconds on
    // the next day. Below zero the next whole number is one further down.
    if (saniye >= 86400) {
        saniye -= 86400;
        gun += deger < 0 ? -1 : 1;
    }
    const QDate tarih = QDate(1899, 12, 30).addDays(qint64(gun));
    QString metin = QStringLiteral("%1.%2.%3").arg(tarih.day()).arg(tarih.month()).arg(tarih.year());
    if (saniye != 0) {
        const QTime saat = QTime(0, 0).addSecs(int(saniye));
        metin += QLatin1Char(' ') + saat.toString(saat.second() ? QStringLiteral("H:mm:ss") : QStringLiteral("H:mm"));
    }
    return metin;
}

namespace {

// Opens the file and reads its catalogue, or throws with what is wrong.
void Ac(Tanitici &h, const QString &dosya, int kodSayfasi)
{
    // The code page is tried by itself first, so that an unknown one is reported as such and not
    // as an unreadable file.
    const iconv_t dene = ::iconv_open("UTF-8", ("CP" + std::to_string(kodSayfasi)).c_str());
    if (dene == iconv_t(-1))
        throw Hata(HataNumarasi::GecersizOzellikDegeri, Dizge(Dz::NumaraliKodSayfasiBilinmiyor).arg(kodSayfasi));
    ::iconv_close(dene);
    if (!QFile::exists(dosya))
        throw Hata(HataNumarasi::DosyaBulunamadi, Dizge(Dz::DosyasiBulunamadi).arg(dosya));
    // The real outputs come back on each throw below through its destructor. The handle belongs to
    // the caller's Tanitici, so it is closed then too.
    KitaplikSesi ses;
    h.mdb = KodSayfasiylaAc(QFile::encodeName(dosya), kodSayfasi);
    const auto okunamadi = [&] {
        return Hata(HataNumarasi::BicimYanlis,
                    Dizge(Dz::BirJetVeritabaniOlarak)
                        .arg(dosya));
    };
    if (!h.mdb)
        throw okunamadi();
    // A file cut short ends inside a page: told before libmdb reads the
    // catalogue, which it may then walk past the end without end.
    if (h.mdb->fmt->pg_size <= 0 || QFileInfo(dosya).size() % h.mdb->fmt->pg_size != 0)
        throw Bozuk(dosya, Dizge(Dz::DosyaninBoyuSayfaBoyunun));
    if (!mdb_read_catalog(h.mdb, MDB_TABLE))
        throw okunamadi();
    // Words alone are enough to refuse the file, even when the catalogue was read with success.
    if (const QString soylenen = ses.Bitir(); !soylenen.isEmpty())
        throw Bozuk(dosya, soylenen);
}

} // namespace

namespace {

// Lists the tables in catalogue order. One whose definition or columns cannot be read stays in the
// list without columns, unless the library said something, which refuses the whole file.
std::vector<std::pair<QString, QStringList>> IcerideYapi(const QString &dosya, int kodSayfasi)
{
    Tanitici h;
    Ac(h, dosya, kodSayfasi);
    KitaplikSesi ses;
    std::vector<std::pair<QString, QStringList>> yapi;
    for (const QString &ad : Tablolar(h.mdb)) {
        QByteArray a = ad.toUtf8();
        Tablo t;
        t.t = mdb_read_table_by_name(h.mdb, a.data(), MDB_TABLE);
        QStringList sutunlar;
        if (t.t && mdb_read_columns(t.t))
            for (unsigned i = 0; i < t.t->num_cols; ++i)
                sutunlar << QString::fromUtf8(static_cast<MdbColumn *>(g_ptr_array_index(t.t->columns, i))->name);
        yapi.emplace_back(ad, sutunlar);
    }
    if (const QString soylenen = ses.Bitir(); !soylenen.isEmpty())
        throw Bozuk(dosya, soylenen);
    return yapi;
}

void IcerideOku(const QString &dosya, const QString &tablo, const QMap<QString, QString> &alanlar, int kodSayfasi,
                const std::function<void(const std::vector<AktarimBicimleri::Kayit> &)> &al)
{
    Tanitici h;
    Ac(h, dosya, kodSayfasi);
    KitaplikSesi tabloSesi;
    const QStringList tablolar = Tablolar(h.mdb);
    QByteArray tabloAdi;
    // The case of the name does not matter. The catalogue's own spelling is what libmdb is asked
    // for; if two names differ only in case, the last one is taken.
    for (const QString &t : tablolar)
        if (t.compare(tablo, Qt::CaseInsensitive) == 0)
            tabloAdi = t.toUtf8();
    Tablo t;
    if (!tabloAdi.isEmpty())
        t.t = mdb_read_table_by_name(h.mdb, tabloAdi.data(), MDB_TABLE);
    if (!t.t)
        throw Hata(HataNumarasi::TabloYok, Dizge(Dz::DosyasindaAdliBirTablo)
                                               .arg(dosya, tablo, tablolar.join(QStringLiteral(", "))));
    if (!mdb_read_columns(t.t))
        throw Hata(HataNumarasi::BicimYanlis, Dizge(Dz::DosyasindakiTablosununSutunlariOkunamadi).arg(dosya, tablo));
    if (const QString soylenen = tabloSesi.Bitir(); !soylenen.isEmpty())
        throw Bozuk(dosya, soylenen);

    QStringList sutunlar;
    for (unsigned i = 0; i < t.t->num_cols; ++i)
        sutunlar << QString::fromUtf8(static_cast<MdbColumn *>(g_ptr_array_index(t.t->columns, i))->name);

    // One binding per column, which may fill several fields.
    struct Bag {
        // The fields that get this column's value. The buffer and the length beside them are
        // filled by libmdb at each fetch.
        QStringList alanlar;
        MdbColumn *sutun = nullptr;
        std::vector<char> tampon;
        int uzunluk = 0;
    };
    mdb_set_bind_size(h.mdb, BaglamaBoyu);
    std::vector<std::unique_ptr<Bag>> baglar;
    for (const QString &alan : AktarimBicimleri::AlanAdlari) {
        // An empty column name for the date means that none is wanted. A date field missing from
        // the map is different: the usual column is tried, and its absence is no error.
        if (alan == u"tarih" && alanlar.contains(alan) && alanlar.value(alan).isEmpty())
            continue;   // chosen to have no date
        const QString ad = alanlar.value(alan, JetOkuyucu::VarsayilanSutun(alan));
        // An exact match goes before one that differs only in case.
        const qsizetype s = sutunlar.indexOf(ad, 0);
        qsizetype bulunan = s;
        for (qsizetype i = 0; bulunan < 0 && i < sutunlar.size(); ++i)
            if (sutunlar[i].compare(ad, Qt::CaseInsensitive) == 0)
                bulunan = i;
        if (bulunan < 0) {
            // A date column is not needed when the layout has none.
            if (alan == u"tarih" && !alanlar.contains(alan))
                continue;
            throw Hata(HataNumarasi::AlanYok, Dizge(Dz::DosyasindakiTablosundaAdliBir)
                                                  .arg(dosya, tablo, ad, sutunlar.join(QStringLiteral(", "))));
        }
        auto *sutun = static_cast<MdbColumn *>(g_ptr_array_index(t.t->columns, unsigned(bulunan)));
        // A column has one bound buffer, so a second field that names the same column joins the
        // first one's binding instead of replacing it.
        const auto var = std::find_if(baglar.begin(), baglar.end(), [&](const auto &b) { return b->sutun == sutun; });
        if (var != baglar.end()) {
            (*var)->alanlar << alan;
            continue;
        }
        // libmdb keeps the addresses of the buffer and of uzunluk. The Bag is therefore on the
        // heap, where it stays put when the vector grows.
        auto b = std::make_unique<Bag>();
        b->alanlar << alan;
        b->sutun = sutun;
        b->tampon.resize(BaglamaBoyu);
        // libmdb counts columns from 1, the list from 0.
        mdb_bind_column(t.t, int(bulunan) + 1, b->tampon.data(), &b->uzunluk);
        baglar.push_back(std::move(b));
    }

    mdb_rewind_table(t.t);
    qint64 sira = 0;
    const qint64 toplam = qint64(t.t->num_rows);
    // Rows are read a batch at a time while libmdb's words are caught,
    // and handed over after it.
    std::vector<AktarimBicimleri::Kayit> parti;
    for (bool bitti = false; !bitti;) {
        parti.clear();
        {
            KitaplikSesi satirSesi;
            // The size is tested before fetching, or the row after a full batch would be read and
            // lost. A table of 300 rows gives batches of 256 and 44; one of exactly 256 gives a
            // full batch and then an empty one.
            while (parti.size() < 256 && !(bitti = !mdb_fetch_row(t.t))) {
                AktarimBicimleri::Kayit k;
                k.sira = ++sira;
                k.konum = sira;
                k.toplam = toplam;
                for (const auto &b : baglar) {
                    QString deger;
                    // Dates are taken as the raw double from the row's page, not from the bound
                    // text, so that TarihMetni decides their form. A value that is not 8 bytes
                    // long, such as a null, leaves the field empty.
                    if (b->sutun->col_type == MDB_DATETIME) {
                        if (b->sutun->cur_value_len == 8)
                            deger = JetOkuyucu::TarihMetni(mdb_get_double(h.mdb->pg_buf, b->sutun->cur_value_start));
                    } else if (b->uzunluk > 0) {
                        // A text that reaches the buffer's limit marks the record through sorun,
                        // and the record is still handed over with what was read.
                        if (size_t(b->uzunluk) >= BaglamaBoyu - 1)
                            k.sorun = Dizge(Dz::SutunundakiMetinMBdenUzun).arg(QString::fromUtf8(b->sutun->name));
                        deger = QString::fromUtf8(b->tampon.data(), b->uzunluk);
                    }
                    for (const QString &alan : b->alanlar)
                        AktarimBicimleri::Alan(k.makale, alan) = deger;
                }
                parti.push_back(std::move(k));
            }
            // When the library complained, the whole batch is dropped before al sees it; earlier
            // batches are already handed over.
            if (const QString soylenen = satirSesi.Bitir(); !soylenen.isEmpty())
                throw Bozuk(dosya, soylenen);
        }
        al(parti);
    }
}

// libmdb reads in a child of ours: a loop or a crash in it on a damaged
// file ends there, told by our message. A loop sends nothing, so the time
// limit counts from the last batch of rows.
AyriSurec::Sinirlar JetSinirlari()
{
    AyriSurec::Sinirlar s;
    s.sureMs = 30000;
    return s;
}

} // namespace

// The child writes each name followed by its column list, and the parent reads the pairs in that
// order until the stream ends. A file without tables of its own gives an empty list.
std::vector<std::pair<QString, QStringList>> JetOkuyucu::Yapi(const QString &dosya, int kodSayfasi)
{
    DosyaIslemleri::SiradanOlmali(dosya);
    QByteArray sonuc = AyriSurec::Sonucu(
        dosya,
        [&] {
            QByteArray b;
            QDataStream y(&b, QIODevice::WriteOnly);
            for (const auto &[ad, sutunlar] : IcerideYapi(dosya, kodSayfasi))
                y << ad << sutunlar;
            return b;
        },
        JetSinirlari());
    std::vector<std::pair<QString, QStringList>> yapi;
    QDataStream o(sonuc);
    while (!o.atEnd()) {
        QString ad;
        QStringList sutunlar;
        o >> ad >> sutunlar;
        yapi.emplace_back(ad, sutunlar);
    }
    return yapi;
}

// The first function runs in the child and packs each batch into one message; the second runs in
// the parent and unpacks it, calling al once for each record in row order. An empty batch makes no
// call.
void JetOkuyucu::Oku(const QString &dosya, const QString &tablo, const QMap<QString, QString> &alanlar, int kodSayfasi,
                     const AktarimBicimleri::Alici &al)
{
    DosyaIslemleri::SiradanOlmali(dosya);
    AyriSurec::Calistir(
        dosya,
        [&](const AyriSurec::Gonderici &gonder) {
            IcerideOku(dosya, tablo, alanlar, kodSayfasi, [&](const std::vector<AktarimBicimleri::Kayit> &parti) {
                QByteArray b;
                QDataStream y(&b, QIODevice::WriteOnly);
                for (const auto &k : parti) {
                    // These fields must match the reading below in order and type. A field added
                    // to Kayit or Makale has to be put in both places, or it arrives with its
                    // default value.
                    y << k.sira << k.konum << k.toplam << k.sorun << k.sorunGrubu << k.ad << k.tur;
                    const Makale &m = k.makale;
                    y << m.YazarAdi << m.MakaleBasligi << m.MakaleMetni << m.YayimYeri << m.YayimTarihi;
                }
                gonder(b);
            });
        },
        [&](const QByteArray &parti) {
            QDataStream o(parti);
            while (!o.atEnd()) {
                AktarimBicimleri::Kayit k;
                o >> k.sira >> k.konum >> k.toplam >> k.sorun >> k.sorunGrubu >> k.ad >> k.tur;
                Makale &m = k.makale;
                o >> m.YazarAdi >> m.MakaleBasligi >> m.MakaleMetni >> m.YayimYeri >> m.YayimTarihi;
                al(k);
            }
        },
        JetSinirlari());
}
