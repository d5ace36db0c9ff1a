/*
 * Moves articles between files and the collection (import, a preview of an import, export) and
 * words the outcome for the user. Import and preview share one path: the file's suffix picks a
 * reader, text files are mapped and their encoding settled, and one callback judges each record,
 * counts the outcome and hands what passes to an adder. Only import confirms its adder, once the
 * whole file has been read, so a fault or a cancel on the way throws past the confirmation. Export
 * walks the store through a buffer into a temporary file that is put in place last. The summary
 * and the report are built from the result that the callback filled.
 */
#include "exchange/Aktarım.h"

#include "base/Dosyaİşlemleri.h"
#include "exchange/AktarımBiçimleri.h"
#include "exchange/JetOkuyucu.h"
#include "store/MakaleDeposu.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <new>
#include <optional>
#include <string_view>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The text promises that nothing was changed, so this may be thrown only before Onayla in an
// import and before Yerleştir in an export.
Hata Kesildi()
{
    return Hata(HataNumarası::KullanıcıKesti, QStringLiteral("İşlem durduruldu; hiçbir şey değiştirilmedi."));
}

// Counts code points, not UTF-16 units: the low half of a surrogate pair is passed over, so a
// letter outside the basic plane counts as one against the limits.
qsizetype KarakterSayısı(const QString &s)
{
    qsizetype n = 0;
    for (qsizetype i = 0; i < s.size(); ++i)
        if (!s[i].isLowSurrogate())
            ++n;
    return n;
}

// Cuts by the same count as KarakterSayısı. The first loop can stop between the halves of a pair,
// and the second takes the low half along: for the units a, high, low, b and n = 2 it stops at 2,
// moves on to 3, and the pair stays whole. A shorter text comes back as it is.
QString İlkKarakterler(const QString &s, qsizetype n)
{
    qsizetype i = 0;
    for (qsizetype sayılan = 0; i < s.size() && sayılan < n; ++i)
        if (!s[i].isLowSurrogate())
            ++sayılan;
    while (i < s.size() && s[i].isLowSurrogate())
        ++i;
    return s.left(i);
}

// One rule for each field, reached through a member pointer so that the check and the cut in Oku
// run over the same table. The table's order is the order in which fields are named in a message.
struct Sınır {
    QString Makale::*alan;
    qsizetype enÇok;   // 0: no limit
    bool boşOlabilir;
    const char *ad;
};
const Sınır Sınırlar[] = {
    {&Makale::YazarAdi, 0, false, "yazar adı"},
    {&Makale::MakaleBasligi, MakaleSınırları::Başlık, false, "makale başlığı"},
    {&Makale::MakaleMetni, 0, true, "makale metni"},
    {&Makale::YayimYeri, MakaleSınırları::Yer, false, "yayım yeri"},
    {&Makale::YayimTarihi, MakaleSınırları::Tarih, true, "yayım tarihi"},
};

// A text file for the readers, mapped. Text saved as UTF-16 ("Unicode
// text") is turned into UTF-8 first, a piece at a time, in a temporary
// file of ours. Pages already read are given back as the reading goes
// on, so that a file of any size costs the program little memory.
class OkunanDosya {
public:
    explicit OkunanDosya(const QString &yol) : dosya_(yol)
    {
        // The mapping has to come first, since everything below looks at the bytes through Veri().
        // On the UTF-16 path utf8_ keeps its default of true, because what gets mapped in the end
        // is the converted UTF-8.
        Eşle(dosya_, yol);
        if (const auto utf16 = Utf16mı(Veri())) {
            UTF8eÇevir(*utf16, yol);
            kodlama_ = QStringLiteral("UTF-16");
            return;
        }
        // Whether it is UTF-8 is decided on the whole file, in pieces cut
        // where a character begins; a file that is not all of it is weighed.
        bool hepsi = true;
        // The assignment inside the return is meant: the piece's verdict is stored and also tells
        // Parçalar whether to go on, so the first malformed piece ends the pass. A file that is
        // UTF-8 throughout leaves kodlama_ empty, and the summary then says nothing of the
        // encoding.
        Parçalar([&](std::string_view parça) { return hepsi = AktarımBiçimleri::GeçerliUtf8(parça); });
        if (hepsi)
            return;
        // The line number runs on from piece to piece: each call starts at sayım.satır and its
        // result replaces the old value, while the other counts are added. The room left for
        // sample lines shrinks with those already found, so with 3 in hand the next piece may add
        // 2.
        AktarımBiçimleri::Utf8Sayımı sayım;
        Parçalar([&](std::string_view parça) {
            auto s = AktarımBiçimleri::Utf8Say(parça, sayım.satır, 5 - std::min<size_t>(5, sayım.bozukSatırlar.size()));
            sayım.çokBaytlı += s.çokBaytlı;
            sayım.bozuk += s.bozuk;
            sayım.satır = s.satır;
            sayım.bozukSatırlar.insert(sayım.bozukSatırlar.end(), s.bozukSatırlar.begin(), s.bozukSatırlar.end());
            return true;
        });
        // A few stray bytes among many letters of UTF-8 are stray bytes; the
        // Turkish code page's letters are almost never well-formed UTF-8.
        utf8_ = sayım.çokBaytlı >= 10 * sayım.bozuk;
        // With 3 broken places, 30 well-formed multi-byte characters keep the file UTF-8, while 29
        // turn it to the code page. In that case the broken count stays 0, as those bytes were not
        // misread UTF-8 but letters of the other encoding.
        if (utf8_) {
            bozukBayt_ = sayım.bozuk;
            bozukSatırlar_ = sayım.bozukSatırlar;
        } else {
            kodlama_ = QStringLiteral("Windows-1254");
        }
    }

    // How the text was read, for the summary.
    void Bildir(Aktarım::Sonuç &sonuç) const
    {
        sonuç.kodlama = kodlama_;
        sonuç.bozukBayt = bozukBayt_;
        sonuç.bozukBaytSatırları = bozukSatırlar_;
    }

    // The view points into the mapping and the callback holds `this`, so a reader may use neither
    // after this object is gone.
    AktarımBiçimleri::Baytlar Baytlar()
    {
        return {Veri(), utf8_, [this](size_t baş, size_t son) { Bırak(baş, son); }};
    }

    // The reading has come this far: what lies well before is given back.
    void Okundu(qint64 konum)
    {
        // Works in steps of 32 MiB and stays 4 MiB behind the reader, so that the record in hand
        // is not dropped and the system is not called for each record. The first release comes at
        // position 36 MiB and covers 0 to 32 MiB, the next at 68 MiB.
        constexpr qint64 Adım = 32 << 20, Pay = 4 << 20;
        if (konum - Pay - bırakılan_ >= Adım) {
            Bırak(size_t(bırakılan_), size_t(konum - Pay));
            bırakılan_ = konum - Pay;
        }
    }

private:
    void Eşle(QFile &dosya, const QString &yol)
    {
        // Cleared so that an old error is not reported as this one's. The file may be open
        // already: the temporary file is when UTF8eÇevir maps it.
        errno = 0;
        if (!dosya.isOpen() && !dosya.open(QIODevice::ReadOnly))
            throw Dosyaİşlemleri::SistemHatası(QFileInfo(yol).isDir() ? EISDIR : errno ? errno : EACCES, yol);
        // A mapping cannot have length zero, so an empty file gets its own message before map is
        // tried.
        if (dosya.size() == 0)
            throw Hata(HataNumarası::BiçimYanlış, QStringLiteral("'%1' okunamadı: dosya boş.").arg(yol));
        // The mapping belongs to the QFile and lasts until it is unmapped or that object is
        // destroyed, which is why the file is a member of the class.
        veri_ = dosya.map(0, dosya.size());
        if (!veri_)
            throw Dosyaİşlemleri::SistemHatası(errno ? errno : EIO, yol);
        boy_ = size_t(dosya.size());
    }

    std::string_view Veri() const { return {reinterpret_cast<const char *>(veri_), boy_}; }

    // The file in pieces cut where a character begins, each given back once
    // looked at, while `her` says go on.
    void Parçalar(const std::function<bool(std::string_view)> &her)
    {
        const std::string_view v = Veri();
        constexpr size_t Parça = 16 << 20;
        for (size_t baş = 0; baş < v.size();) {
            // The cut can move up to three bytes past the 16 MiB mark. If a three-byte character
            // starts on the last byte before the mark, the cut lands two bytes after it and the
            // character stays in this piece. `son` is above `baş` on every round, so the loop
            // ends.
            const size_t son = AktarımBiçimleri::KarakterBaşı(v, std::min(v.size(), baş + Parça));
            const bool devam = her(v.substr(baş, son - baş));
            Bırak(baş, son);
            if (!devam)
                return;
            baş = son;
        }
    }

    // Gives back whole pages only, as madvise needs an aligned start. Rounding the end down keeps
    // a page whose rest is still unread: with pages of 4096, the range 5000 to 20000 becomes 4096
    // to 16384. The pages are never written through the mapping, so touching one again just loads
    // the same bytes from the file.
    void Bırak(size_t baş, size_t son)
    {
        static const size_t sayfa = size_t(sysconf(_SC_PAGESIZE));
        baş = baş / sayfa * sayfa;
        son = std::min(son, boy_) / sayfa * sayfa;
        if (son > baş)
            madvise(veri_ + baş, son - baş, MADV_DONTNEED);
    }

    // UTF-16 with its mark, or without one where most ASCII characters
    // leave a NUL on one side.
    static std::optional<QStringConverter::Encoding> Utf16mı(std::string_view v)
    {
        if (v.size() >= 2 && v.substr(0, 2) == "\xFF\xFE")
            return QStringConverter::Utf16LE;
        if (v.size() >= 2 && v.substr(0, 2) == "\xFE\xFF")
            return QStringConverter::Utf16BE;
        if (v.size() < 4)
            return std::nullopt;
        // Zeros at odd offsets are the high bytes of little-endian ASCII, those at even offsets of
        // big-endian.
        size_t tek = 0, çift = 0;
        // An even number of bytes, so that v[i + 1] stays inside. With the full 2048 there are
        // 1024 units, and at least 342 must have their zero on the one side, with none at all on
        // the other.
        const size_t bak = std::min<size_t>(v.size() & ~size_t(1), 2048);
        for (size_t i = 0; i < bak; i += 2) {
            çift += v[i] == 0;
            tek += v[i + 1] == 0;
        }
        if (tek * 3 > bak / 2 && çift == 0)
            return QStringConverter::Utf16LE;
        if (çift * 3 > bak / 2 && tek == 0)
            return QStringConverter::Utf16BE;
        return std::nullopt;
    }

    void UTF8eÇevir(QStringConverter::Encoding utf16, const QString &yol)
    {
        geçici_.setFileTemplate(QDir::tempPath() + QStringLiteral("/dervana-aktarma-XXXXXX"));
        if (!geçici_.open())
            throw Dosyaİşlemleri::SistemHatası(errno ? errno : EIO, geçici_.fileTemplate());
        // One decoder serves all pieces, because it carries its state, such as the mark already
        // seen, from one call to the next.
        QStringDecoder çöz(utf16);   // drops the mark
        const std::string_view v = Veri();
        constexpr size_t Parça = 4 << 20;
        QString bekleyen;   // the first half of a pair cut between two pieces
        auto yaz = [&](const QString &parça) {
            const QByteArray utf8 = parça.toUtf8();
            if (geçici_.write(utf8) != utf8.size())
                throw Dosyaİşlemleri::SistemHatası(geçici_.error() == QFileDevice::ResourceError ? ENOSPC : EIO, geçici_.fileName());
        };
        for (size_t baş = 0; baş < v.size(); baş += Parça) {
            const size_t boy = std::min(Parça, v.size() - baş);
            QString parça = bekleyen + QString(çöz(QByteArrayView(v.data() + baş, qsizetype(boy))));
            bekleyen.clear();
            // Encoded apart, the two halves of a pair would each become a replacement character.
            // The high half waits and is put in front of the next piece.
            if (!parça.isEmpty() && parça.back().isHighSurrogate()) {
                bekleyen = parça.back();
                parça.chop(1);
            }
            yaz(parça);
            Bırak(baş, baş + boy);
        }
        // Usually empty. A high half that ends the file has no partner left to wait for and is
        // written as a replacement character.
        yaz(bekleyen);
        // The mapping shows the file itself, not QFile's write buffer: without the flush the size
        // and the last bytes could be missing.
        if (!geçici_.flush())
            throw Dosyaİşlemleri::SistemHatası(ENOSPC, geçici_.fileName());
        // The old mapping goes before Eşle puts the new one into veri_ and boy_; `v` must not be
        // used from here on.
        dosya_.unmap(veri_);
        dosya_.close();
        // A file holding only the mark ends up empty. It is caught here so that the message names
        // the user's file, since Eşle would name the temporary one.
        if (geçici_.size() == 0)
            throw Hata(HataNumarası::BiçimYanlış, QStringLiteral("'%1' okunamadı: dosya boş.").arg(yol));
        Eşle(geçici_, geçici_.fileName());
    }

    QFile dosya_;
    QTemporaryFile geçici_;
    // Points into the mapping of dosya_, or of geçici_ after a conversion.
    uchar *veri_ = nullptr;
    size_t boy_ = 0;
    bool utf8_ = true;
    QString kodlama_;
    qint64 bozukBayt_ = 0;
    std::vector<qint64> bozukSatırlar_;
    // Moved on by Okundu alone. The releases in Parçalar do not count, since the reader brings
    // those pages back in afterwards.
    qint64 bırakılan_ = 0;
};

// Tables are counted in rows, the other formats in entries, to match how the reader numbers its
// records.
QString SıraAdı(Aktarım::Biçim b, qint64 sıra)
{
    return (b == Aktarım::Biçim::Csv || b == Aktarım::Biçim::Jet) ? QStringLiteral("%1. satır").arg(sıra)
                                                                   : QStringLiteral("%1. kayıt").arg(sıra);
}

} // namespace

// Goes by the last suffix alone and never opens the file. toLower does not depend on the locale,
// so "liste.RIS" gives "ris" under Turkish settings too. Tab-separated files share Biçim::Csv,
// which DışaAktar has to tell apart again.
std::optional<Aktarım::Biçim> Aktarım::Uzantıdan(const QString &dosya)
{
    const QString u = QFileInfo(dosya).suffix().toLower();
    if (u == u"mdb" || u == u"mde" || u == u"accdb")
        return Biçim::Jet;
    if (u == u"csv" || u == u"tsv" || u == u"tab")
        return Biçim::Csv;
    if (u == u"bib")
        return Biçim::BibTeX;
    if (u == u"ris")
        return Biçim::Ris;
    return std::nullopt;
}

QMap<QString, QString> Aktarım::AlanlarıÇözümle(const QString &metin)
{
    QMap<QString, QString> alanlar;
    for (const QString &parça : metin.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // The first equals sign divides the pair, so "yer=A=B" maps yer to the column "A=B".
        // Without one, `eşit` is -1 and the test below refuses the piece.
        const qsizetype eşit = parça.indexOf(QLatin1Char('='));
        const QString alan = parça.left(eşit).trimmed().toLower();
        const QString sütun = eşit < 0 ? QString() : parça.mid(eşit + 1).trimmed();
        if (eşit < 0 || !AktarımBiçimleri::AlanAdları.contains(alan) || sütun.isEmpty())
            throw Hata(HataNumarası::GeçersizÖzellikDeğeri,
                       QStringLiteral("--alanlar anlaşılmadı: '%1'. Biçim: yazar=A,baslik=B,metin=C,yer=D,tarih=E").arg(parça));
        // A field given twice keeps the later column. The field name was lowered for the look-up,
        // while the column name keeps its case.
        alanlar[alan] = sütun;
    }
    return alanlar;
}

namespace {

// The import's rules on every record read, each that keeps them handed to
// `ekleyici`; `sonuç` is filled as it goes.
void Oku(MakaleDeposu::TopluEkleyici *ekleyici, const QString &dosya, const Aktarım::Seçenekler &seçenekler,
         const Aktarım::İlerleme &ilerleme, Aktarım::Sonuç &sonuç)
{
    using namespace Aktarım;
    const auto biçim = Uzantıdan(dosya);
    if (!biçim)
        throw Hata(HataNumarası::BiçimYanlış,
                   QStringLiteral("'%1' içe aktarılamaz: yalnızca .mdb, .mde, .accdb, .csv, .tsv, .bib ve .ris dosyaları okunur.").arg(dosya));
    // Declared outside the branches because the readers work on views into its mapping; it has to
    // outlive the reader calls below. It stays empty for Jet, whose reader is given the path
    // instead.
    std::optional<OkunanDosya> metin;
    if (*biçim != Biçim::Jet) {
        metin.emplace(dosya);
        metin->Bildir(sonuç);
    }
    qint64 toplam = 0;
    int sayaç = 0;
    // Called once for each record. The order of the checks matters: a record stops at the first
    // one that refuses it, so it is counted under one cause.
    const AktarımBiçimleri::Alıcı al = [&](const AktarımBiçimleri::Kayıt &k) {
        ++sonuç.okunan;
        toplam = std::max(toplam, k.toplam);
        if (metin)
            metin->Okundu(k.konum);
        // The counter moves only when there is someone to tell, and every 64th record reports. A
        // false answer throws out through the reader.
        if (ilerleme && ++sayaç % 64 == 0 && !ilerleme(k.konum, toplam))
            throw Kesildi();
        const QString yer = k.ad.isEmpty() ? SıraAdı(*biçim, k.sıra) : k.ad;
        auto alınmadı = [&](const QString &neden, const QString &grup) {
            ++sonuç.alınmayan;
            sonuç.bildirimler.push_back({yer, QStringLiteral("alınmadı"), neden, grup});
        };
        if (!k.sorun.isEmpty())
            return alınmadı(k.sorun, k.sorunGrubu.isEmpty() ? k.sorun : k.sorunGrubu);
        // Left-out kinds have their own counter and list and do not raise `alınmayan`, so the
        // summary does not call them breaches of the rules.
        if (!k.tür.isEmpty() && seçenekler.yalnızMakaleler) {
            ++sonuç.alınmayanTürler[k.tür];
            sonuç.türBildirimleri.push_back({yer, QStringLiteral("alınmadı"), QStringLiteral("makale değil, %1").arg(k.tür),
                                             QStringLiteral("makale değil")});
            return;
        }
        Makale m = k.makale;
        QStringList boşlar, uzunlar;
        // A field lands in one list at most: an empty one is not measured. The text is the only
        // field whose right to be empty depends on an option.
        for (const Sınır &s : Sınırlar) {
            const QString &d = m.*(s.alan);
            if ((!s.boşOlabilir || (s.alan == &Makale::MakaleMetni && seçenekler.yalnızMetinli)) && d.isEmpty())
                boşlar << QString::fromUtf8(s.ad);
            else if (s.enÇok && KarakterSayısı(d) > s.enÇok)
                uzunlar << QStringLiteral("%1 %2 karakter (en çok %3)").arg(QString::fromUtf8(s.ad)).arg(KarakterSayısı(d)).arg(s.enÇok);
        }
        // Tested before `zorla` is looked at: forcing can cut a long field or accept a short name,
        // but it cannot fill an empty one.
        if (!boşlar.isEmpty()) {
            const QString neden = boşlar.join(QStringLiteral(", ")) + QStringLiteral(" boş");
            return alınmadı(neden, neden);
        }
        // The add window's rule: an author's name has at least two words.
        if (!m.YazarAdi.trimmed().contains(QLatin1Char(' '))) {
            if (!seçenekler.zorla)
                return alınmadı(QStringLiteral("yazar adı tek sözcük ('%1')").arg(m.YazarAdi),
                                QStringLiteral("yazar adı tek sözcük (--zorla ile alınır)"));
            sonuç.bildirimler.push_back({yer, QStringLiteral("alındı"), QStringLiteral("yazar adı tek sözcük ('%1')").arg(m.YazarAdi),
                                         QStringLiteral("yazar adı tek sözcük")});
        }
        if (!uzunlar.isEmpty()) {
            if (!seçenekler.zorla)
                return alınmadı(uzunlar.join(QStringLiteral(", ")), QStringLiteral("sınırdan uzun alan (--zorla ile kesilerek alınır)"));
            // Runs over every limited field, not just the long ones; a field within its limit
            // comes back unchanged. The cut is made before Ekle, so the adder sees the shortened
            // text.
            for (const Sınır &s : Sınırlar)
                if (s.enÇok)
                    m.*(s.alan) = İlkKarakterler(m.*(s.alan), s.enÇok);
            ++sonuç.kesilen;
            sonuç.bildirimler.push_back({yer, QStringLiteral("kesildi"), uzunlar.join(QStringLiteral(", ")),
                                         QStringLiteral("sınırdan uzun alan")});
        }
        // False is counted as skipped, which the summary words as already being in the collection.
        if (ekleyici->Ekle(m)) {
            ++sonuç.eklenen;
            sonuç.metinsiz += m.MakaleMetni.isEmpty();
            if (!k.tür.isEmpty())
                ++sonuç.türler[k.tür];
        } else {
            ++sonuç.atlanan;
        }
    };

    if (*biçim == Biçim::Jet) {
        JetOkuyucu::Oku(dosya, seçenekler.tablo.isEmpty() ? JetOkuyucu::VarsayılanTablo : seçenekler.tablo, seçenekler.alanlar,
                        seçenekler.kodSayfası, al);
    } else if (*biçim == Biçim::Csv) {
        AktarımBiçimleri::CsvOku(metin->Baytlar(), dosya, seçenekler.alanlar, al);
    } else if (*biçim == Biçim::BibTeX) {
        AktarımBiçimleri::BibOku(metin->Baytlar(), dosya, al);
    } else {
        AktarımBiçimleri::RisOku(metin->Baytlar(), dosya, al);
    }
    // The last chance to stop an import: the reader is done, but İçeAktar has not confirmed yet.
    if (ilerleme && !ilerleme(toplam, toplam))
        throw Kesildi();
}

// What the preview's reading throws once it has its rows.
struct Yeter {};

// Whatever the file held, running out of memory ends the import with
// nothing written, as any other fault.
Hata BellekYetmedi(const QString &dosya)
{
    return Hata(HataNumarası::BellekYetersiz,
                QStringLiteral("'%1' okunurken bellek yetmedi; hiçbir makale eklenmedi.").arg(dosya));
}

} // namespace

Aktarım::Sonuç Aktarım::İçeAktar(MakaleDeposu &depo, const QString &dosya, const Seçenekler &seçenekler, const İlerleme &ilerleme)
{
    Sonuç sonuç;
    // What the adder takes counts only after Onayla. The promise in the error messages rests on an
    // adder destroyed without that call leaving the collection as it was.
    const std::unique_ptr<MakaleDeposu::TopluEkleyici> ekleyici = depo.TopluEkleyiciAç();
    try {
        Oku(ekleyici.get(), dosya, seçenekler, ilerleme, sonuç);
    } catch (const std::bad_alloc &) {
        throw BellekYetmedi(dosya);
    }
    ekleyici->Onayla();
    return sonuç;
}

Aktarım::Önizleme Aktarım::Önizle(const QString &dosya, const Seçenekler &seçenekler, int satır)
{
    // Every record that keeps the rules, as it would be stored; nothing is
    // compared with the collection.
    class Toplayıcı : public MakaleDeposu::TopluEkleyici {
    public:
        Toplayıcı(Önizleme &ö, int satır) : ö_(ö), satır_(satır) {}
        bool Ekle(const Makale &m) override
        {
            // The row is stored before the limit is tested, and the throw then leaves Oku before
            // it counts the row: with `satır` 20 the preview holds 20 articles while `eklenen` is
            // 19.
            ö_.makaleler.push_back(m);
            if (int(ö_.makaleler.size()) >= satır_)
                throw Yeter();
            return true;
        }
        void Onayla() override {}

    private:
        Önizleme &ö_;
        int satır_;
    };
    Önizleme ö;
    Toplayıcı toplayıcı(ö, satır);
    try {
        Oku(&toplayıcı, dosya, seçenekler, {}, ö.sonuç);
        // Reached only when the reader came to the end by itself; a stop through Yeter jumps over
        // it.
        ö.hepsi = true;
    } catch (const Yeter &) {
    } catch (const std::bad_alloc &) {
        throw BellekYetmedi(dosya);
    }
    return ö;
}

qint64 Aktarım::DışaAktar(MakaleDeposu &depo, const QString &dosya, const İlerleme &ilerleme)
{
    const auto biçim = Uzantıdan(dosya);
    // Uzantıdan also says Csv for tsv and tab, but the writer makes comma-separated text, so only
    // the csv suffix passes.
    if (!biçim || *biçim == Biçim::Jet || (*biçim == Biçim::Csv && QFileInfo(dosya).suffix().toLower() != u"csv"))
        throw Hata(HataNumarası::BiçimYanlış,
                   QStringLiteral("'%1' yazılamaz: dışa aktarma .csv, .bib ya da .ris dosyasına yapılır.").arg(dosya));
    Dosyaİşlemleri::HedefiDenetle(dosya);
    const qint64 toplam = depo.MakaleSayısı();
    Dosyaİşlemleri::GeçiciDosya çıktı(dosya);
    QByteArray tampon;
    auto boşalt = [&] {
        çıktı.Yaz(tampon.constData(), tampon.size());
        tampon.resize(0);   // keeps its room for the next records
    };
    // Twice the mark at which the buffer is emptied, so a record of less than 1 MiB does not make
    // it grow.
    tampon.reserve(2 << 20);
    if (*biçim == Biçim::Csv)
        tampon += AktarımBiçimleri::CsvBaşlığı();
    // Lives for the whole export, since a BibTeX key must be unique across the file and not just
    // within one buffer.
    AktarımBiçimleri::BibAnahtarları anahtarlar;
    qint64 sayı = 0;
    // Holds the repaired bytes that the views in `m` are pointed at. One slot for each field,
    // outside the callback, so they are still there when the record is written.
    QByteArray onarılan[5];
    depo.HepsiniGez([&](const MakaleBaytları &saklanan) {
        // A row changed outside the program may hold bytes that are not
        // UTF-8: they are written as the windows show them, so that the file
        // reads back as UTF-8.
        MakaleBaytları m = saklanan;
        std::string_view *alanlar[] = {&m.YazarAdi, &m.MakaleBasligi, &m.MakaleMetni, &m.YayimYeri, &m.YayimTarihi};
        for (int i = 0; i < 5; ++i) {
            const std::string_view v = *alanlar[i];
            if (!AktarımBiçimleri::GeçerliUtf8(v)) {
                // Decoding puts U+FFFD for what is malformed, and encoding again yields valid
                // UTF-8. Only the view in the copy is redirected; the stored row is not touched.
                onarılan[i] = QString::fromUtf8(v.data(), qsizetype(v.size())).toUtf8();
                *alanlar[i] = std::string_view(onarılan[i].constData(), size_t(onarılan[i].size()));
            }
        }
        if (*biçim == Biçim::Csv)
            AktarımBiçimleri::CsvKaydı(m, tampon);
        else if (*biçim == Biçim::BibTeX)
            AktarımBiçimleri::BibKaydı(m, anahtarlar, tampon);
        else
            AktarımBiçimleri::RisKaydı(m, tampon);
        if (tampon.size() > (1 << 20))
            boşalt();
        if (ilerleme && ++sayı % 64 == 0 && !ilerleme(sayı, toplam))
            throw Kesildi();
    });
    // Writes what is left under the 1 MiB mark, and must come before Yerleştir, or the end of the
    // file would be lost.
    boşalt();
    çıktı.Yerleştir(nullptr, Dosyaİşlemleri::GeçiciDosya::Olağan);
    // The count taken at the start, because `sayı` advances only when progress is reported.
    return toplam;
}

// Turns the stored past tense into the future for a preview. Whatever is neither "alındı" nor
// "kesildi" becomes "alınmayacak".
QString Aktarım::Bildirim::Olay(bool gelecek) const
{
    if (!gelecek)
        return olay;
    return olay == u"alındı" ? QStringLiteral("alınacak") : olay == u"kesildi" ? QStringLiteral("kesilerek alınacak")
                                                                                : QStringLiteral("alınmayacak");
}

QString Aktarım::Bildirim::Satır(bool gelecek) const
{
    return yer + QLatin1Char(' ') + Olay(gelecek) + QStringLiteral(": ") + neden + QLatin1Char('.');
}

QStringList Aktarım::Sonuç::Satırlar(bool gelecek) const
{
    // Both lists are in the order read; merged by where each record stood
    // would need its place as a number, so the left-out kinds follow.
    QStringList satırlar;
    for (const auto *liste : {&bildirimler, &türBildirimleri})
        for (const Bildirim &b : *liste)
            satırlar << b.Satır(gelecek);
    return satırlar;
}

QString Aktarım::Özet(const Sonuç &s, int örnek)
{
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    QString metin = QStringLiteral("%1 makale eklendi").arg(tr.toString(s.eklenen));
    metin += QStringLiteral(", %1 makale koleksiyonda zaten olduğu için atlandı").arg(tr.toString(s.atlanan));
    if (s.alınmayan)
        metin += QStringLiteral(", %1 kayıt kurallara uymadığı için alınmadı").arg(tr.toString(s.alınmayan));
    if (s.kesilen)
        metin += QStringLiteral(", %1 kayıt sığacak biçimde kesildi").arg(tr.toString(s.kesilen));
    metin += QLatin1Char('.');
    if (!s.kodlama.isEmpty())
        metin += QStringLiteral("\nDosya %1 olarak okundu.").arg(s.kodlama);
    // Does not meet the encoding line above: OkunanDosya sets a broken count only where it leaves
    // the encoding's name empty.
    if (s.bozukBayt) {
        QStringList satırlar;
        for (const qint64 n : s.bozukBaytSatırları)
            satırlar << tr.toString(n) + QLatin1Char('.');
        metin += QStringLiteral("\nDosya UTF-8 olarak okundu; UTF-8 olmayan %1 bayt \uFFFD ile değiştirildi, ilkleri şu satırlarda: %2")
                     .arg(tr.toString(s.bozukBayt), satırlar.join(QStringLiteral(", ")));
    }
    if (s.metinsiz)
        metin += QStringLiteral("\n%1 makalenin metni yok.").arg(tr.toString(s.metinsiz));
    for (const auto &[türler, olay] : {std::pair{&s.türler, QStringLiteral("da eklendi")},
                                         std::pair{&s.alınmayanTürler, QStringLiteral("alınmadı")}}) {
        QStringList sayılar;
        for (const auto &[tür, sayı] : *türler)
            sayılar << tr.toString(sayı) + QLatin1Char(' ') + tür;
        if (!sayılar.isEmpty())
            metin += QStringLiteral("\nMakale olmayan kayıtlar %1: %2.").arg(olay, sayılar.join(QStringLiteral(", ")));
    }
    // Each cause once, in the order first met, with a few of its records.
    std::vector<std::pair<QString, std::vector<const Bildirim *>>> gruplar;
    for (const Bildirim &b : s.bildirimler) {
        // The event is part of the key, so one cause with two outcomes makes two groups.
        const QString anahtar = b.olay + QLatin1Char(':') + b.grup;
        auto it = std::find_if(gruplar.begin(), gruplar.end(), [&](const auto &g) { return g.first == anahtar; });
        if (it == gruplar.end()) {
            gruplar.push_back({anahtar, {}});
            // push_back may have moved the vector's contents, so the iterator is taken anew.
            it = gruplar.end() - 1;
        }
        it->second.push_back(&b);
    }
    for (const auto &[anahtar, üyeler] : gruplar) {
        QStringList örnekler;
        // A group of one shows its own reason beside its place, unless that is the group's text
        // already.
        for (size_t i = 0; i < üyeler.size() && int(i) < örnek; ++i)
            örnekler << (üyeler.size() == 1 && üyeler[i]->neden != üyeler[i]->grup
                             ? üyeler[i]->yer + QStringLiteral(" (") + üyeler[i]->neden + QLatin1Char(')')
                             : üyeler[i]->yer);
        // The four values go in with a single arg call, so a percent sign in text taken from the
        // file is not mistaken for a placeholder.
        QString satır = QStringLiteral("%1 kayıt %2: %3 — %4").arg(tr.toString(qint64(üyeler.size())), üyeler.front()->olay,
                                                                  üyeler.front()->grup, örnekler.join(QStringLiteral(", ")));
        // With 12 records and `örnek` 5, five places are named and " ve 7 kayıt daha" follows.
        if (int(üyeler.size()) > örnek)
            satır += QStringLiteral(" ve %1 kayıt daha").arg(tr.toString(qint64(üyeler.size()) - örnek));
        metin += QLatin1Char('\n') + satır + QLatin1Char('.');
    }
    return metin;
}

QString Aktarım::RaporuYaz(const Sonuç &sonuç)
{
    if (sonuç.bildirimler.empty() && sonuç.türBildirimleri.empty())
        return QString();
    QString durum = qEnvironmentVariable("XDG_STATE_HOME");
    // Covers an unset variable as well as a relative path, which the XDG rules say to ignore.
    if (!QDir::isAbsolutePath(durum))
        durum = QDir::homePath() + QStringLiteral("/.local/state");
    QString klasör;
    try {
        klasör = Dosyaİşlemleri::SahibineÖzelKlasör(durum + QStringLiteral("/Dervana"));
    } catch (const Hata &) {
        return QString();   // the summary is still shown, without the list's file
    }
    const QString kök = klasör + QStringLiteral("/ice-aktarma-")
                        + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString yol = kök + QStringLiteral(".txt");
    // Reports written within the same second get "-2", "-3" and so on, so an earlier one is not
    // overwritten.
    for (int i = 2; QFileInfo::exists(yol); ++i)
        yol = kök + QStringLiteral("-%1.txt").arg(i);
    Dosyaİşlemleri::YeniDosyaYaz(yol, (sonuç.Satırlar().join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    return yol;
}

// The Turkish locale groups digits with dots: 12345 is shown as "12.345".
QString Aktarım::DışaAktarmaÖzeti(qint64 sayı, const QString &dosya)
{
    return QStringLiteral("%1 makale '%2' dosyasına yazıldı.").arg(QLocale(QLocale::Turkish, QLocale::Turkey).toString(sayı), dosya);
}
