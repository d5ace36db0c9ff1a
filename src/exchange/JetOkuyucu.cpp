/*
 * Reads tables of a Jet database through libmdb and turns their rows into article records. The
 * public functions run the reading in a child process and rebuild its results from a byte stream,
 * so writer and reader must agree on the order of values. In the child, Aç checks and opens the
 * file, then the table is looked up, its columns are bound to buffers, and rows are fetched in
 * batches. Around each of these stages a KitaplıkSesi collects what libmdb complains about, and a
 * complaint turns into an exception before that stage's result is used.
 */
#include "exchange/JetOkuyucu.h"

#include "base/AyrıSüreç.h"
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
constexpr size_t BağlamaBoyu = size_t(16) << 20;

// Owns the handle and closes it at the end of the scope, also when an exception passes. It is
// handed on by reference, since a copy would close the handle twice.
struct Tanıtıcı {
    MdbHandle *mdb = nullptr;
    ~Tanıtıcı()
    {
        if (mdb)
            mdb_close(mdb);
    }
};

// Declare it after the Tanıtıcı its table came from: locals are destroyed in reverse order, so the
// table is freed while the file is still open.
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

MdbHandle *KodSayfasıylaAç(const QByteArray &yol, int kodSayfası)
{
    // The environment belongs to the whole process, so two openings with different code pages must
    // not overlap.
    const std::lock_guard<std::mutex> k(ortamKilidi);
    const char *ad = "MDB_JET3_CHARSET";
    const char *eski = std::getenv(ad);
    // Copied into a string because the pointer from getenv may no longer be valid once setenv has
    // changed the variable.
    const std::optional<std::string> önceki = eski ? std::optional<std::string>(eski) : std::nullopt;
    ::setenv(ad, ("CP" + std::to_string(kodSayfası)).c_str(), 1);
    MdbHandle *mdb = mdb_open(yol.constData(), MDB_NOFLAGS);
    if (önceki)
        ::setenv(ad, önceki->c_str(), 1);
    else
        ::unsetenv(ad);
    return mdb;
}

// libmdb tells of what it cannot read on the standard outputs, and goes
// on. Its words are caught while it works, so that a damaged file is
// refused with them instead of giving rows of whatever it read; only the
// first few are kept, however long it goes on saying them.
class KitaplıkSesi {
public:
    KitaplıkSesi()
    {
        // Text that was buffered earlier is sent to the real outputs before they are swapped, or
        // it would be lost or taken for libmdb's words.
        std::fflush(stdout);
        std::fflush(stderr);
        int boru[2];
        // Standard output is thrown away; only standard error goes into the pipe and is kept.
        const int boş = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (boş < 0 || ::pipe2(boru, O_CLOEXEC) != 0) {
            if (boş >= 0)
                ::close(boş);
            // çıkış_ is still -1 here, which tells Bitir that there is nothing to restore and no
            // thread to join.
            return;
        }
        çıkış_ = ::dup(1);
        hata_ = ::dup(2);
        ::dup2(boş, 1);
        ::dup2(boru[1], 2);
        ::close(boş);
        ::close(boru[1]);
        // The pipe has to be emptied all the time, or libmdb would block in a write once it is
        // full. So the thread goes on reading after EnÇok bytes and merely stops storing. baytlar_
        // needs no lock, because Bitir looks at it only after the join.
        okuyan_ = std::thread([this, fd = boru[0]] {
            char tampon[4096];
            for (;;) {
                const ssize_t n = ::read(fd, tampon, sizeof tampon);
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0)
                    break;
                if (baytlar_.size() < EnÇok)
                    baytlar_.append(tampon, std::min<qsizetype>(n, EnÇok - baytlar_.size()));
            }
            ::close(fd);
        });
    }
    // Puts the outputs back when an exception leaves the scope before Bitir was called.
    ~KitaplıkSesi() { Bitir(); }
    // What it said, once it is done.
    QString Bitir()
    {
        // Runs once; later calls, the destructor's among them, find -1 and just return the stored
        // text.
        if (çıkış_ >= 0) {
            // Flushed while the outputs are still redirected, so that the library's buffered words
            // do not come out on the real ones.
            std::fflush(stdout);
            std::fflush(stderr);
            ::dup2(çıkış_, 1);
            ::dup2(hata_, 2);   // the pipe's last writer closes: the reader ends
            ::close(çıkış_);
            ::close(hata_);
            çıkış_ = hata_ = -1;
            okuyan_.join();
            söylenen_ = QString::fromLocal8Bit(baytlar_).trimmed();
        }
        return söylenen_;
    }

private:
    static constexpr qsizetype EnÇok = 4096;
    int çıkış_ = -1, hata_ = -1;
    std::thread okuyan_;
    QByteArray baytlar_;
    QString söylenen_;
};

Hata Bozuk(const QString &dosya, const QString &söylenen)
{
    return Hata(HataNumarası::BiçimYanlış,
                QStringLiteral("'%1' bozuk ya da eksik: libmdb dosyanın bir bölümünü okuyamadı (%2). Hiçbir makale eklenmedi.")
                    .arg(dosya, söylenen.section(QLatin1Char('\n'), 0, 0)));
}

// Needs the catalogue that Aç has read. System tables are left out.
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

QString JetOkuyucu::VarsayılanSütun(const QString &alan)
{
    static const QMap<QString, QString> s = {
        {QStringLiteral("yazar"), QStringLiteral("YazarAdi")}, {QStringLiteral("baslik"), QStringLiteral("MakaleBasligi")},
        {QStringLiteral("metin"), QStringLiteral("MakaleMetni")}, {QStringLiteral("yer"), QStringLiteral("YayimYeri")},
        {QStringLiteral("tarih"), QStringLiteral("YayimTarihi")}};
    return s.value(alan);
}

// For 36526.75 the whole part gives 1.1.2000 and the fraction 64800 seconds, so the result is
// "1.1.2000 18:00". For -1.25 it is "29.12.1899 6:00", since the fraction counts forward on that
// day too. Values that are not finite or lie too far out give an empty string.
QString JetOkuyucu::TarihMetni(double değer)
{
    if (!std::isfinite(değer) || std::fabs(değer) > 3'000'000)
        return QString();
    // The whole part counts days (backwards before 1899), the fraction is
    // the time of day on either side.
    double gün = std::trunc(değer);
    qint64 saniye = std::llround(std::fabs(değer - gün) * 86400.0);
    // Rounding can reach a full day: 36526.999999 gives 86400 seconds and becomes 2.1.2000 without
    // a time. The direction comes from değer, because gün is zero for values between -1 and 0.
    if (saniye >= 86400) {
        saniye -= 86400;
        gün += değer < 0 ? -1 : 1;
    }
    const QDate tarih = QDate(1899, 12, 30).addDays(qint64(gün));
    QString metin = QStringLiteral("%1.%2.%3").arg(tarih.day()).arg(tarih.month()).arg(tarih.year());
    if (saniye != 0) {
        const QTime saat = QTime(0, 0).addSecs(int(saniye));
        metin += QLatin1Char(' ') + saat.toString(saat.second() ? QStringLiteral("H:mm:ss") : QStringLiteral("H:mm"));
    }
    return metin;
}

namespace {

// Opens the file and reads its catalogue, or throws with what is wrong.
void Aç(Tanıtıcı &h, const QString &dosya, int kodSayfası)
{
    // A trial opening only, so that an unknown code page gets its own message before the file is
    // touched.
    const iconv_t dene = ::iconv_open("UTF-8", ("CP" + std::to_string(kodSayfası)).c_str());
    if (dene == iconv_t(-1))
        throw Hata(HataNumarası::GeçersizÖzellikDeğeri, QStringLiteral("%1 numaralı kod sayfası bilinmiyor.").arg(kodSayfası));
    ::iconv_close(dene);
    if (!QFile::exists(dosya))
        throw Hata(HataNumarası::DosyaBulunamadı, QStringLiteral("'%1' dosyası bulunamadı.").arg(dosya));
    // Set up before the opening, so that complaints made during it are caught as well.
    KitaplıkSesi ses;
    h.mdb = KodSayfasıylaAç(QFile::encodeName(dosya), kodSayfası);
    const auto okunamadı = [&] {
        return Hata(HataNumarası::BiçimYanlış,
                    QStringLiteral("'%1' bir Jet veritabanı olarak okunamadı: libmdb dosyayı tanımadı ya da içindekileri okuyamadı.")
                        .arg(dosya));
    };
    if (!h.mdb)
        throw okunamadı();
    // A file cut short ends inside a page: told before libmdb reads the
    // catalogue, which it may then walk past the end without end.
    if (h.mdb->fmt->pg_size <= 0 || QFileInfo(dosya).size() % h.mdb->fmt->pg_size != 0)
        throw Bozuk(dosya, QStringLiteral("dosyanın boyu sayfa boyunun katı değil"));
    if (!mdb_read_catalog(h.mdb, MDB_TABLE))
        throw okunamadı();
    // libmdb may report success and still have complained, so its words are checked even after a
    // good return value.
    if (const QString söylenen = ses.Bitir(); !söylenen.isEmpty())
        throw Bozuk(dosya, söylenen);
}

} // namespace

namespace {

// A table whose columns cannot be read without any complaint from libmdb is still listed, with no
// columns. One complaint about any table discards the whole result.
std::vector<std::pair<QString, QStringList>> İçerideYapı(const QString &dosya, int kodSayfası)
{
    Tanıtıcı h;
    Aç(h, dosya, kodSayfası);
    KitaplıkSesi ses;
    std::vector<std::pair<QString, QStringList>> yapı;
    for (const QString &ad : Tablolar(h.mdb)) {
        QByteArray a = ad.toUtf8();
        Tablo t;
        t.t = mdb_read_table_by_name(h.mdb, a.data(), MDB_TABLE);
        QStringList sütunlar;
        if (t.t && mdb_read_columns(t.t))
            for (unsigned i = 0; i < t.t->num_cols; ++i)
                sütunlar << QString::fromUtf8(static_cast<MdbColumn *>(g_ptr_array_index(t.t->columns, i))->name);
        yapı.emplace_back(ad, sütunlar);
    }
    if (const QString söylenen = ses.Bitir(); !söylenen.isEmpty())
        throw Bozuk(dosya, söylenen);
    return yapı;
}

void İçerideOku(const QString &dosya, const QString &tablo, const QMap<QString, QString> &alanlar, int kodSayfası,
                const std::function<void(const std::vector<AktarımBiçimleri::Kayıt> &)> &al)
{
    Tanıtıcı h;
    Aç(h, dosya, kodSayfası);
    KitaplıkSesi tabloSesi;
    const QStringList tablolar = Tablolar(h.mdb);
    QByteArray tabloAdı;
    for (const QString &t : tablolar)
        if (t.compare(tablo, Qt::CaseInsensitive) == 0)
            tabloAdı = t.toUtf8();
    Tablo t;
    if (!tabloAdı.isEmpty())
        t.t = mdb_read_table_by_name(h.mdb, tabloAdı.data(), MDB_TABLE);
    // Covers both a name that is not in the catalogue and a table libmdb could not load.
    if (!t.t)
        throw Hata(HataNumarası::TabloYok, QStringLiteral("'%1' dosyasında '%2' adlı bir tablo yok. Tablolar: %3.")
                                               .arg(dosya, tablo, tablolar.join(QStringLiteral(", "))));
    if (!mdb_read_columns(t.t))
        throw Hata(HataNumarası::BiçimYanlış, QStringLiteral("'%1' dosyasındaki '%2' tablosunun sütunları okunamadı.").arg(dosya, tablo));
    if (const QString söylenen = tabloSesi.Bitir(); !söylenen.isEmpty())
        throw Bozuk(dosya, söylenen);

    QStringList sütunlar;
    for (unsigned i = 0; i < t.t->num_cols; ++i)
        sütunlar << QString::fromUtf8(static_cast<MdbColumn *>(g_ptr_array_index(t.t->columns, i))->name);

    // One binding per column, which may fill several fields.
    struct Bağ {
        QStringList alanlar;
        MdbColumn *sütun = nullptr;
        std::vector<char> tampon;
        int uzunluk = 0;
    };
    // Must equal the size of each tampon below, as libmdb takes it as the room it may write to.
    mdb_set_bind_size(h.mdb, BağlamaBoyu);
    // libmdb keeps the addresses of uzunluk and of the buffer, so each Bağ is held by pointer and
    // stays in place when the vector grows.
    std::vector<std::unique_ptr<Bağ>> bağlar;
    for (const QString &alan : AktarımBiçimleri::AlanAdları) {
        if (alan == u"tarih" && alanlar.contains(alan) && alanlar.value(alan).isEmpty())
            continue;   // chosen to have no date
        const QString ad = alanlar.value(alan, JetOkuyucu::VarsayılanSütun(alan));
        // The exact spelling goes first; case is ignored only if that finds nothing.
        const qsizetype s = sütunlar.indexOf(ad, 0);
        qsizetype bulunan = s;
        for (qsizetype i = 0; bulunan < 0 && i < sütunlar.size(); ++i)
            if (sütunlar[i].compare(ad, Qt::CaseInsensitive) == 0)
                bulunan = i;
        if (bulunan < 0) {
            // A date column is not needed when the layout has none.
            if (alan == u"tarih" && !alanlar.contains(alan))
                continue;
            throw Hata(HataNumarası::AlanYok, QStringLiteral("'%1' dosyasındaki '%2' tablosunda '%3' adlı bir sütun yok. Sütunlar: %4.")
                                                  .arg(dosya, tablo, ad, sütunlar.join(QStringLiteral(", "))));
        }
        auto *sütun = static_cast<MdbColumn *>(g_ptr_array_index(t.t->columns, unsigned(bulunan)));
        // A column has room for one binding in libmdb, so a second field from the same column
        // joins the existing one instead of binding again.
        const auto var = std::find_if(bağlar.begin(), bağlar.end(), [&](const auto &b) { return b->sütun == sütun; });
        if (var != bağlar.end()) {
            (*var)->alanlar << alan;
            continue;
        }
        auto b = std::make_unique<Bağ>();
        b->alanlar << alan;
        b->sütun = sütun;
        b->tampon.resize(BağlamaBoyu);
        // libmdb counts columns from 1 here.
        mdb_bind_column(t.t, int(bulunan) + 1, b->tampon.data(), &b->uzunluk);
        bağlar.push_back(std::move(b));
    }

    mdb_rewind_table(t.t);
    qint64 sıra = 0;
    const qint64 toplam = qint64(t.t->num_rows);
    // Rows are read a batch at a time while libmdb's words are caught,
    // and handed over after it.
    std::vector<AktarımBiçimleri::Kayıt> parti;
    for (bool bitti = false; !bitti;) {
        parti.clear();
        {
            KitaplıkSesi satırSesi;
            // The size is tested first, so no row is fetched that the batch cannot take. 300 rows
            // come as 256 and then 44. With exactly 256 rows, a second, empty batch follows, as
            // the end shows only at the next fetch.
            while (parti.size() < 256 && !(bitti = !mdb_fetch_row(t.t))) {
                AktarımBiçimleri::Kayıt k;
                k.sıra = ++sıra;
                k.konum = sıra;
                k.toplam = toplam;
                for (const auto &b : bağlar) {
                    QString değer;
                    // Dates are taken as the raw 8-byte number from the page of the current row,
                    // not from the bound text, so this must happen before the next fetch. Any
                    // other length, as for an empty value, leaves the date empty.
                    if (b->sütun->col_type == MDB_DATETIME) {
                        if (b->sütun->cur_value_len == 8)
                            değer = JetOkuyucu::TarihMetni(mdb_get_double(h.mdb->pg_buf, b->sütun->cur_value_start));
                    } else if (b->uzunluk > 0) {
                        // A text that fills the buffer may have been cut, so the record is marked,
                        // though it still carries what was read.
                        if (size_t(b->uzunluk) >= BağlamaBoyu - 1)
                            k.sorun = QStringLiteral("'%1' sütunundaki metin 16 MB'den uzun").arg(QString::fromUtf8(b->sütun->name));
                        değer = QString::fromUtf8(b->tampon.data(), b->uzunluk);
                    }
                    for (const QString &alan : b->alanlar)
                        AktarımBiçimleri::Alan(k.makale, alan) = değer;
                }
                parti.push_back(std::move(k));
            }
            // Checked before the batch is handed over. Earlier batches have already gone out, so a
            // receiver must expect an exception after it has taken rows.
            if (const QString söylenen = satırSesi.Bitir(); !söylenen.isEmpty())
                throw Bozuk(dosya, söylenen);
        }
        al(parti);
    }
}

// libmdb reads in a child of ours: a loop or a crash in it on a damaged
// file ends there, told by our message. A loop sends nothing, so the time
// limit counts from the last batch of rows.
AyrıSüreç::Sınırlar JetSınırları()
{
    AyrıSüreç::Sınırlar s;
    s.süreMs = 30000;
    return s;
}

} // namespace

// The child writes each table as its name followed by its column list. No count is sent; the
// reader goes on until the bytes end.
std::vector<std::pair<QString, QStringList>> JetOkuyucu::Yapı(const QString &dosya, int kodSayfası)
{
    QByteArray sonuç = AyrıSüreç::Sonucu(
        dosya,
        [&] {
            QByteArray b;
            QDataStream y(&b, QIODevice::WriteOnly);
            for (const auto &[ad, sütunlar] : İçerideYapı(dosya, kodSayfası))
                y << ad << sütunlar;
            return b;
        },
        JetSınırları());
    std::vector<std::pair<QString, QStringList>> yapı;
    QDataStream o(sonuç);
    while (!o.atEnd()) {
        QString ad;
        QStringList sütunlar;
        o >> ad >> sütunlar;
        yapı.emplace_back(ad, sütunlar);
    }
    return yapı;
}

// Each batch travels as one block of bytes, and al is called on the receiving side, record by
// record.
void JetOkuyucu::Oku(const QString &dosya, const QString &tablo, const QMap<QString, QString> &alanlar, int kodSayfası,
                     const AktarımBiçimleri::Alıcı &al)
{
    AyrıSüreç::Çalıştır(
        dosya,
        [&](const AyrıSüreç::Gönderici &gönder) {
            İçerideOku(dosya, tablo, alanlar, kodSayfası, [&](const std::vector<AktarımBiçimleri::Kayıt> &parti) {
                QByteArray b;
                QDataStream y(&b, QIODevice::WriteOnly);
                for (const auto &k : parti) {
                    // The order here must match the reads below exactly, since the stream carries
                    // no field names.
                    y << k.sıra << k.konum << k.toplam << k.sorun << k.sorunGrubu << k.ad << k.tür;
                    const Makale &m = k.makale;
                    y << m.YazarAdi << m.MakaleBasligi << m.MakaleMetni << m.YayimYeri << m.YayimTarihi;
                }
                gönder(b);
            });
        },
        [&](const QByteArray &parti) {
            QDataStream o(parti);
            while (!o.atEnd()) {
                AktarımBiçimleri::Kayıt k;
                o >> k.sıra >> k.konum >> k.toplam >> k.sorun >> k.sorunGrubu >> k.ad >> k.tür;
                Makale &m = k.makale;
                o >> m.YazarAdi >> m.MakaleBasligi >> m.MakaleMetni >> m.YayimYeri >> m.YayimTarihi;
                al(k);
            }
        },
        JetSınırları());
}
