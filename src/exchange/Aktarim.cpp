/*
 * Moves articles between files and the collection: import chooses a reader by the file's
 * extension, export chooses a writer the same way. Each reader hands its records to one callback
 * in Oku, which applies the field rules, the cutting and the duplicate test, and counts the
 * outcome in a Sonuc. IceAktar and Onizle share that path and differ in the adder they pass: one
 * is confirmed with Onayla once the reading has ended, the other gathers rows and stops the
 * reading by throwing. Text formats go through OkunanDosya, which must outlive the reader because
 * the reader works on views into its mapping. Export gathers records in a buffer, writes them to a
 * temporary file, and puts that in place only at the end.
 */
#include "exchange/Aktarim.h"
#include "store/Yinelenenler.h"
#include "base/DizgeTablosu.h"

#include "base/DosyaIslemleri.h"
#include "exchange/AktarimBicimleri.h"
#include "exchange/JetOkuyucu.h"
#include "store/Ayrintilar.h"
#include "store/MakaleDeposu.h"
#include "text/TurkceMetin.h"
#include "text/YazarAdlari.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMultiHash>
#include <QRegularExpression>
#include <QSet>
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

Hata Kesildi()
{
    return Hata(HataNumarasi::KullaniciKesti, Dizge(Dz::IslemDurdurulduHicbirSey));
}

// Counts characters rather than UTF-16 units: a surrogate pair counts once, by its high half. A
// text of "a" and one emoji has size 3 and gives 2. The field limits are measured with this, so
// IlkKarakterler must count in the same way.
qsizetype KarakterSayisi(const QString &s)
{
    qsizetype n = 0;
    for (qsizetype i = 0; i < s.size(); ++i)
        if (!s[i].isLowSurrogate())
            ++n;
    return n;
}

// Cuts to n characters without splitting a surrogate pair. The first loop stops right after the
// n-th counted unit, which may be a high half; the second then takes in its low half. For "a", an
// emoji and "b" with n = 2, i stops at 2, moves on to 3, and the emoji stays whole. A shorter text
// comes back unchanged.
QString IlkKarakterler(const QString &s, qsizetype n)
{
    qsizetype i = 0;
    for (qsizetype sayilan = 0; i < s.size() && sayilan < n; ++i)
        if (!s[i].isLowSurrogate())
            ++sayilan;
    while (i < s.size() && s[i].isLowSurrogate())
        ++i;
    return s.left(i);
}


// A text file for the readers, mapped. Text saved as UTF-16 ("Unicode
// text") is turned into UTF-8 first, a piece at a time, in a temporary
// file of ours. Pages already read are given back as the reading goes
// on, so that a file of any size costs the program little memory.
class OkunanDosya {
public:
    // Ends in one of four states: UTF-16 converted to a UTF-8 temporary file, wholly valid UTF-8,
    // UTF-8 with stray bytes, or Windows-1254. kodlama_ stays empty for both UTF-8 cases, and Ozet
    // then leaves out the line on the encoding. utf8_ stays true after a UTF-16 conversion, since
    // what is mapped by then is the converted text.
    explicit OkunanDosya(const QString &yol) : dosya_(yol)
    {
        Esle(dosya_, yol);
        if (const auto utf16 = Utf16mi(Veri())) {
            UTF8eCevir(*utf16, yol);
            kodlama_ = QStringLiteral("UTF-16");
            return;
        }
        // Whether it is UTF-8 is decided on the whole file, in pieces cut
        // where a character begins; a file that is not all of it is weighed.
        bool hepsi = true;
        // The lambda both keeps the verdict and returns it, so the first piece that is not valid
        // UTF-8 ends the pass. The count below therefore starts again from the beginning of the
        // file.
        Parcalar([&](std::string_view parca) { return hepsi = AktarimBicimleri::GecerliUtf8(parca); });
        if (hepsi)
            return;
        AktarimBicimleri::Utf8Sayimi sayim;
        Parcalar([&](std::string_view parca) {
            // The running line number goes in and comes back, so line numbers continue across
            // pieces. The last argument is the room left out of five bad lines: with three already
            // noted, this piece is asked for at most two.
            auto s = AktarimBicimleri::Utf8Say(parca, sayim.satir, 5 - std::min<size_t>(5, sayim.bozukSatirlar.size()));
            sayim.cokBaytli += s.cokBaytli;
            sayim.bozuk += s.bozuk;
            sayim.satir = s.satir;
            sayim.bozukSatirlar.insert(sayim.bozukSatirlar.end(), s.bozukSatirlar.begin(), s.bozukSatirlar.end());
            return true;
        });
        // A few stray bytes among many letters of UTF-8 are stray bytes; the
        // Turkish code page's letters are almost never well-formed UTF-8.
        utf8_ = sayim.cokBaytli >= 10 * sayim.bozuk;
        // The threshold is ten multi-byte characters for each bad byte: 3 bad bytes need at least
        // 30 such characters for the file to stay UTF-8. With 29 it is read as Windows-1254, and
        // the bad-byte counts are not kept because they would mean nothing there.
        if (utf8_) {
            bozukBayt_ = sayim.bozuk;
            bozukSatirlar_ = sayim.bozukSatirlar;
        } else {
            kodlama_ = QStringLiteral("Windows-1254");
        }
    }

    // How the text was read, for the summary.
    void Bildir(Aktarim::Sonuc &sonuc) const
    {
        sonuc.kodlama = kodlama_;
        sonuc.bozukBayt = bozukBayt_;
        sonuc.bozukBaytSatirlari = bozukSatirlar_;
    }

    // The result holds a view into the mapping and a callback that captures this object, so it
    // must not be used after the object is gone.
    AktarimBicimleri::Baytlar Baytlar()
    {
        return {Veri(), utf8_, [this](size_t bas, size_t son) { Birak(bas, son); }};
    }

    // The reading has come this far: what lies well before is given back.
    void Okundu(qint64 konum)
    {
        // Pages go back in steps of 32 MiB, and the 4 MiB just behind the reader are kept. The
        // first release comes once konum reaches 36 MiB and covers 0 to 32 MiB; the next comes at
        // 68 MiB. Small steps would cost a system call for little memory.
        constexpr qint64 Adim = 32 << 20, Pay = 4 << 20;
        if (konum - Pay - birakilan_ >= Adim) {
            Birak(size_t(birakilan_), size_t(konum - Pay));
            birakilan_ = konum - Pay;
        }
    }

private:
    // Serves both the user's file and the temporary one. The latter arrives already open, hence
    // the isOpen test. On success veri_ and boy_ describe the new mapping; an earlier mapping has
    // to be released by the caller first.
    void Esle(QFile &dosya, const QString &yol)
    {
        DosyaIslemleri::SiradanOlmali(yol);
        // Cleared so that an error left by some earlier call is not reported as the reason this
        // open failed. If the open sets nothing, EACCES stands in.
        errno = 0;
        if (!dosya.isOpen() && !dosya.open(QIODevice::ReadOnly))
            throw DosyaIslemleri::SistemHatasi(QFileInfo(yol).isDir() ? EISDIR : errno ? errno : EACCES, yol);
        // An empty file is told apart here because a mapping of zero length fails, and would
        // otherwise be reported as a system error.
        if (dosya.size() == 0)
            throw Hata(HataNumarasi::BicimYanlis, Dizge(Dz::OkunamadiDosyaBos).arg(yol));
        veri_ = dosya.map(0, dosya.size());
        if (!veri_)
            throw DosyaIslemleri::SistemHatasi(errno ? errno : EIO, yol);
        boy_ = size_t(dosya.size());
    }

    std::string_view Veri() const { return {reinterpret_cast<const char *>(veri_), boy_}; }

    // The file in pieces cut where a character begins, each given back once
    // looked at, while `her` says go on.
    void Parcalar(const std::function<bool(std::string_view)> &her)
    {
        const std::string_view v = Veri();
        constexpr size_t Parca = 16 << 20;
        for (size_t bas = 0; bas < v.size();) {
            // A plain cut every 16 MiB could fall inside a multi-byte character, and both halves
            // would then count as invalid UTF-8. KarakterBasi places the cut, and the next piece
            // begins exactly there.
            const size_t son = AktarimBicimleri::KarakterBasi(v, std::min(v.size(), bas + Parca));
            const bool devam = her(v.substr(bas, son - bas));
            Birak(bas, son);
            if (!devam)
                return;
            bas = son;
        }
    }

    // Both ends are rounded down to a page, as madvise needs an aligned start. With 4096-byte
    // pages, 5000 to 13000 becomes 4096 to 12288, so the page holding the end is kept. The mapping
    // itself stays valid: a released page that is touched again is read back from the file, which
    // costs time but loses nothing.
    void Birak(size_t bas, size_t son)
    {
        static const size_t sayfa = size_t(sysconf(_SC_PAGESIZE));
        bas = bas / sayfa * sayfa;
        son = std::min(son, boy_) / sayfa * sayfa;
        if (son > bas)
            madvise(veri_ + bas, son - bas, MADV_DONTNEED);
    }

    // UTF-16 with its mark, or without one where most ASCII characters
    // leave a NUL on one side.
    static std::optional<QStringConverter::Encoding> Utf16mi(std::string_view v)
    {
        if (v.size() >= 2 && v.substr(0, 2) == "\xFF\xFE")
            return QStringConverter::Utf16LE;
        if (v.size() >= 2 && v.substr(0, 2) == "\xFE\xFF")
            return QStringConverter::Utf16BE;
        if (v.size() < 4)
            return std::nullopt;
        // tek counts NULs at odd offsets, cift those at even ones. ASCII in little-endian order,
        // such as 41 00 62 00, puts them all at odd offsets. More than a third of the pairs must
        // have one, and the other side none at all: with the full 2048 bytes looked at, that is at
        // least 342 of 1024 pairs. The length is made even so that v[i + 1] stays in range.
        size_t tek = 0, cift = 0;
        const size_t bak = std::min<size_t>(v.size() & ~size_t(1), 2048);
        for (size_t i = 0; i < bak; i += 2) {
            cift += v[i] == 0;
            tek += v[i + 1] == 0;
        }
        if (tek * 3 > bak / 2 && cift == 0)
            return QStringConverter::Utf16LE;
        if (cift * 3 > bak / 2 && tek == 0)
            return QStringConverter::Utf16BE;
        return std::nullopt;
    }

    // Writes the mapped text to gecici_ as UTF-8 and then maps that file in place of the original.
    // The order at the end matters: flush, release the old mapping, map the new file.
    void UTF8eCevir(QStringConverter::Encoding utf16, const QString &yol)
    {
        gecici_.setFileTemplate(QDir::tempPath() + QStringLiteral("/dervana-aktarma-XXXXXX"));
        if (!gecici_.open())
            throw DosyaIslemleri::SistemHatasi(errno ? errno : EIO, gecici_.fileTemplate());
        QStringDecoder coz(utf16);   // drops the mark
        const std::string_view v = Veri();
        constexpr size_t Parca = 4 << 20;
        QString bekleyen;   // the first half of a pair cut between two pieces
        auto yaz = [&](const QString &parca) {
            const QByteArray utf8 = parca.toUtf8();
            if (gecici_.write(utf8) != utf8.size())
                throw DosyaIslemleri::SistemHatasi(gecici_.error() == QFileDevice::ResourceError ? ENOSPC : EIO, gecici_.fileName());
        };
        // The piece size is even, so a cut does not split a UTF-16 unit, but it can split a
        // surrogate pair. Source pages are given back after each piece, so a large file does not
        // stay in memory while it is converted.
        for (size_t bas = 0; bas < v.size(); bas += Parca) {
            const size_t boy = std::min(Parca, v.size() - bas);
            QString parca = bekleyen + QString(coz(QByteArrayView(v.data() + bas, qsizetype(boy))));
            bekleyen.clear();
            // A high half encoded without its partner would be written as a replacement character.
            // It is held back and put in front of the next piece, where the low half follows it.
            if (!parca.isEmpty() && parca.back().isHighSurrogate()) {
                bekleyen = parca.back();
                parca.chop(1);
            }
            yaz(parca);
            Birak(bas, bas + boy);
        }
        // If the text ends in an unpaired high half, it is still waiting here and is written as it
        // stands. Otherwise this writes nothing.
        yaz(bekleyen);
        // The mapping reads the file itself, not QFile's write buffer, so buffered text has to
        // reach the file before Esle maps it.
        if (!gecici_.flush())
            throw DosyaIslemleri::SistemHatasi(ENOSPC, gecici_.fileName());
        dosya_.unmap(veri_);
        dosya_.close();
        // A file that holds only its byte order mark leaves no text after decoding. The message
        // names the user's file, not the temporary one.
        if (gecici_.size() == 0)
            throw Hata(HataNumarasi::BicimYanlis, Dizge(Dz::OkunamadiDosyaBos).arg(yol));
        Esle(gecici_, gecici_.fileName());
    }

    QFile dosya_;
    QTemporaryFile gecici_;
    // Points into the mapping of dosya_, or of gecici_ after a conversion. The QFile concerned
    // owns the mapping, so there is nothing to free here; the temporary file is removed along with
    // its object.
    uchar *veri_ = nullptr;
    size_t boy_ = 0;
    bool utf8_ = true;
    QString kodlama_;
    qint64 bozukBayt_ = 0;
    std::vector<qint64> bozukSatirlar_;
    qint64 birakilan_ = 0;
};

QString SiraAdi(Aktarim::Bicim b, qint64 sira)
{
    return (b == Aktarim::Bicim::Csv || b == Aktarim::Bicim::Jet) ? Dizge(Dz::Satir).arg(sira)
                                                                   : Dizge(Dz::Kayit).arg(sira);
}

} // namespace

// Only the last suffix counts, in either case of letters, and the content is not looked at. An
// unknown extension gives no value, and the callers turn that into their own error.
std::optional<Aktarim::Bicim> Aktarim::Uzantidan(const QString &dosya)
{
    const QString u = QFileInfo(dosya).suffix().toLower();
    if (u == u"mdb" || u == u"mde" || u == u"accdb")
        return Bicim::Jet;
    if (u == u"csv" || u == u"tsv" || u == u"tab")
        return Bicim::Csv;
    if (u == u"bib")
        return Bicim::BibTeX;
    if (u == u"ris")
        return Bicim::Ris;
    if (u == u"json")
        return Bicim::CslJson;
    if (u == u"xml")
        return Bicim::EndNoteXml;
    if (u == u"txt")
        return Bicim::Wos;
    return std::nullopt;
}

// Splits at commas, then at the first '=', so "yazar=A=B" maps yazar to the column "A=B". Empty
// parts are skipped, which makes a trailing comma harmless. Spaces around names are dropped and
// field names are lower-cased, but column names keep their case. If a field is given twice, the
// last one holds.
QMap<QString, QString> Aktarim::AlanlariCozumle(const QString &metin)
{
    QMap<QString, QString> alanlar;
    for (const QString &parca : metin.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const qsizetype esit = parca.indexOf(QLatin1Char('='));
        const QString alan = parca.left(esit).trimmed().toLower();
        const QString sutun = esit < 0 ? QString() : parca.mid(esit + 1).trimmed();
        if (esit < 0 || !AktarimBicimleri::AlanAdlari.contains(alan) || sutun.isEmpty())
            throw Hata(HataNumarasi::GecersizOzellikDegeri,
                       Dizge(Dz::AlanlarAnlasilmadiBicimYazar).arg(parca));
        alanlar[alan] = sutun;
    }
    return alanlar;
}

namespace {

// The import's rules on every record read, each that keeps them handed to
// `ekleyici`; `sonuç` is filled as it goes.
void Oku(MakaleDeposu *depo, MakaleDeposu::TopluEkleyici *ekleyici, const QString &dosya, const Aktarim::Secenekler &secenekler,
         const Aktarim::Ilerleme &ilerleme, Aktarim::Sonuc &sonuc)
{
    using namespace Aktarim;
    const auto bicim = Uzantidan(dosya);
    if (!bicim)
        throw Hata(HataNumarasi::BicimYanlis,
                   Dizge(Dz::IceAktarilamazYalnizcaMdb).arg(dosya));
    // Stays empty for Jet, whose reader opens the file by its path. It is declared ahead of the
    // callback, which uses it, and lives until the reader has returned.
    std::optional<OkunanDosya> metin;
    if (*bicim != Bicim::Jet) {
        metin.emplace(dosya);
        metin->Bildir(sonuc);
    }
    qint64 toplam = 0;
    int sayac = 0;
    // What is stored is read at the first record that could be taken:
    // a file that gives none costs no reading of the collection.
    std::optional<Yinelenenler::Kume> yinelenenler;
    // The checks run in a fixed order: the reader's own fault, kind, empty fields, over-long
    // fields, duplicates, and then the adding. A record leaves at the first check that rejects it
    // and so is counted under one outcome, though it can still have drawn notices on its way.
    const AktarimBicimleri::Alici al = [&](const AktarimBicimleri::Kayit &k) {
        ++sonuc.okunan;
        toplam = std::max(toplam, k.toplam);
        if (metin)
            metin->Okundu(k.konum);
        // The callback is asked at every 64th record, to keep its cost low. Throwing here unwinds
        // through the reader and past Onayla.
        if (ilerleme && ++sayac % 64 == 0 && !ilerleme(k.konum, toplam))
            throw Kesildi();
        const QString yer = k.ad.isEmpty() ? SiraAdi(*bicim, k.sira) : k.ad;
        auto alinmadi = [&](const QString &neden, const QString &grup) {
            ++sonuc.alinmayan;
            sonuc.bildirimler.push_back({yer, Dizge(Dz::Alinmadi), neden, grup});
        };
        if (!k.sorun.isEmpty())
            return alinmadi(k.sorun, k.sorunGrubu.isEmpty() ? k.sorun : k.sorunGrubu);
        // These records have counts and a list of their own and do not add to alinmayan, since
        // they broke no field rule.
        if (!k.tur.isEmpty() && secenekler.yalnizMakaleler) {
            ++sonuc.alinmayanTurler[k.tur];
            sonuc.turBildirimleri.push_back({yer, Dizge(Dz::Alinmadi), Dizge(Dz::MakaleDegilTuru).arg(k.tur),
                                             Dizge(Dz::MakaleDegil)});
            return;
        }
        Makale m = k.makale;
        QStringList boslar, uzunlar;
        for (const AlanKurallari::Alan &s : AlanKurallari::Alanlar) {
            const QString &d = m.*(s.alan);
            // The body may be empty unless yalnizMetinli is set; the other fields follow
            // bosOlabilir. An enCok of zero means the field has no limit.
            if ((!s.bosOlabilir || (s.alan == &Makale::MakaleMetni && secenekler.yalnizMetinli)) && d.isEmpty())
                boslar << QString::fromUtf8(s.ad);
            else if (s.enCok && KarakterSayisi(d) > s.enCok)
                uzunlar << Dizge(Dz::KarakterEnCok).arg(QString::fromUtf8(s.ad)).arg(KarakterSayisi(d)).arg(s.enCok);
        }
        // Tested before the length, because zorla can shorten a text but cannot supply a missing
        // one.
        if (!boslar.isEmpty()) {
            const QString neden = boslar.join(QStringLiteral(", ")) + Dizge(Dz::BosEki);
            return alinmadi(neden, neden);
        }
        // What a record may lack is taken, and counted in the report.
        QStringList eksikler;
        for (const AlanKurallari::Alan &s : AlanKurallari::Alanlar)
            if (s.pencereIster && s.bosOlabilir && s.alan != &Makale::MakaleMetni && (m.*(s.alan)).isEmpty())
                eksikler << QString::fromUtf8(s.ad);
        if (!eksikler.isEmpty()) {
            const QString neden = eksikler.join(QStringLiteral(", ")) + Dizge(Dz::BosEki);
            sonuc.bildirimler.push_back({yer, Dizge(Dz::Alindi), neden, neden});
        }
        if (!m.YazarAdi.isEmpty() && !AlanKurallari::YazarAdiUygun(m.YazarAdi))
            sonuc.bildirimler.push_back({yer, Dizge(Dz::Alindi), Dizge(Dz::YazarAdiTekSozcukAdiyla).arg(m.YazarAdi),
                                         Dizge(Dz::YazarAdiTekSozcukGrubu)});
        if (!uzunlar.isEmpty()) {
            if (!secenekler.zorla)
                return alinmadi(uzunlar.join(QStringLiteral(", ")), Dizge(Dz::SinirdanUzunAlanZorla));
            // Goes over each field that has a limit, not only those found too long; one that fits
            // comes back unchanged.
            for (const AlanKurallari::Alan &s : AlanKurallari::Alanlar)
                if (s.enCok)
                    m.*(s.alan) = IlkKarakterler(m.*(s.alan), s.enCok);
            ++sonuc.kesilen;
            sonuc.bildirimler.push_back({yer, QStringLiteral("kesildi"), uzunlar.join(QStringLiteral(", ")),
                                         Dizge(Dz::SinirdanUzunAlan)});
        }
        if (!secenekler.yinelenenleriAl) {
            // A preview passes no depo, so its set starts empty and finds only repeats within the
            // file itself.
            if (!yinelenenler) {
                yinelenenler.emplace();
                if (depo)
                    depo->KunyeleriGez([&](const MakaleBaytlari &b) { yinelenenler->Ekle(b); });
            }
            // The keys are taken after any cutting, so they describe the record as it would be
            // stored.
            const Yinelenenler::Anahtar anahtar = Yinelenenler::Anahtarlar(m);
            // Matching keys mean the same article, not the same bytes. EsiVar tells the two apart:
            // an exact copy only adds to atlanan, while a near one is also named in the report so
            // that the user can look at it.
            if (yinelenenler->Var(anahtar)) {
                // One equal to the byte is what the count of those already
                // stored has always meant.
                if (ekleyici->EsiVar(m)) {
                    ++sonuc.atlanan;
                } else {
                    ++sonuc.yinelenen;
                    sonuc.bildirimler.push_back({yer, Dizge(Dz::Alinmadi), Dizge(Dz::YinelemesiGibi), Dizge(Dz::YinelemesiGibi)});
                }
                return;
            }
            // Added as soon as a record passes, so that a later record in the same file is
            // measured against it too.
            yinelenenler->Ekle(anahtar);
        }
        // Ekle can still refuse a record, for instance when yinelenenleriAl has skipped the key
        // test. Such a record counts as atlanan.
        if (ekleyici->Ekle(m)) {
            ++sonuc.eklenen;
            sonuc.metinsiz += m.MakaleMetni.isEmpty();
            if (!k.tur.isEmpty())
                ++sonuc.turler[k.tur];
        } else {
            ++sonuc.atlanan;
        }
    };

    if (*bicim == Bicim::Jet) {
        JetOkuyucu::Oku(dosya, secenekler.tablo.isEmpty() ? JetOkuyucu::VarsayilanTablo : secenekler.tablo, secenekler.alanlar,
                        secenekler.kodSayfasi, al);
    } else if (*bicim == Bicim::Csv) {
        AktarimBicimleri::CsvOku(metin->Baytlar(), dosya, secenekler.alanlar, al);
    } else if (*bicim == Bicim::BibTeX) {
        AktarimBicimleri::BibOku(metin->Baytlar(), dosya, al);
    } else if (*bicim == Bicim::CslJson) {
        AktarimBicimleri::CslJsonOku(metin->Baytlar(), dosya, al);
    } else if (*bicim == Bicim::EndNoteXml) {
        AktarimBicimleri::EndNoteXmlOku(metin->Baytlar(), dosya, al);
    } else if (*bicim == Bicim::Wos) {
        AktarimBicimleri::WosOku(metin->Baytlar(), dosya, al);
    } else {
        AktarimBicimleri::RisOku(metin->Baytlar(), dosya, al);
    }
    // The last call reports the whole as done. It can still stop the import, because IceAktar
    // calls Onayla only after this function returns.
    if (ilerleme && !ilerleme(toplam, toplam))
        throw Kesildi();
}

// What the preview's reading throws once it has its rows.
struct Yeter {};

// Whatever the file held, running out of memory ends the import with
// nothing written, as any other fault.
Hata BellekYetmedi(const QString &dosya)
{
    return Hata(HataNumarasi::BellekYetersiz,
                Dizge(Dz::OkunurkenBellekYetmediHicbir).arg(dosya));
}

} // namespace

Aktarim::Sonuc Aktarim::IceAktar(MakaleDeposu &depo, const QString &dosya, const Secenekler &secenekler, const Ilerleme &ilerleme)
{
    Sonuc sonuc;
    // Nothing is confirmed until Oku has returned normally: a fault, a stop or a lack of memory
    // leaves this function without reaching Onayla.
    const std::unique_ptr<MakaleDeposu::TopluEkleyici> ekleyici = depo.TopluEkleyiciAc();
    try {
        Oku(&depo, ekleyici.get(), dosya, secenekler, ilerleme, sonuc);
    } catch (const std::bad_alloc &) {
        throw BellekYetmedi(dosya);
    }
    ekleyici->Onayla();
    return sonuc;
}

Aktarim::Onizleme Aktarim::Onizle(const QString &dosya, const Secenekler &secenekler, int satir)
{
    // Every record that keeps the rules, as it would be stored; nothing is
    // compared with the collection.
    class Toplayici : public MakaleDeposu::TopluEkleyici {
    public:
        Toplayici(Onizleme &o, int satir) : o_(o), satir_(satir) {}
        bool Ekle(const Makale &m) override
        {
            // The record is kept before the limit is tested, so the one that reaches the limit is
            // part of the preview. Throwing is what ends the reading, as the readers are driven
            // from inside Oku and the exception has to pass through them.
            o_.makaleler.push_back(m);
            if (int(o_.makaleler.size()) >= satir_)
                throw Yeter();
            return true;
        }
        // With no collection to compare, a repeat within the file is reported as a near duplicate
        // rather than counted as already stored.
        bool EsiVar(const Makale &) override { return false; }
        void Onayla() override {}

    private:
        Onizleme &o_;
        int satir_;
    };
    Onizleme o;
    Toplayici toplayici(o, satir);
    try {
        Oku(nullptr, &toplayici, dosya, secenekler, {}, o.sonuc);
        // Reached only when the reader came to the end of the file. If the limit stopped it, hepsi
        // stays false, even when the record that reached the limit was the last one.
        o.hepsi = true;
    } catch (const Yeter &) {
    } catch (const std::bad_alloc &) {
        throw BellekYetmedi(dosya);
    }
    return o;
}

qint64 Aktarim::DisaAktar(MakaleDeposu &depo, const QString &dosya, const Ilerleme &ilerleme)
{
    const auto bicim = Uzantidan(dosya);
    // Uzantidan also gives Csv for "tsv" and "tab", which can be read but not written, so the
    // suffix itself is tested again.
    if (!bicim || *bicim == Bicim::Jet || *bicim == Bicim::EndNoteXml || *bicim == Bicim::Wos
        || (*bicim == Bicim::Csv && QFileInfo(dosya).suffix().toLower() != u"csv"))
        throw Hata(HataNumarasi::BicimYanlis,
                   Dizge(Dz::YazilamazDisaAktarmaCsv).arg(dosya));
    DosyaIslemleri::HedefiDenetle(dosya);
    const qint64 toplam = depo.MakaleSayisi();
    DosyaIslemleri::GeciciDosya cikti(dosya);
    QByteArray tampon;
    auto bosalt = [&] {
        cikti.Yaz(tampon.constData(), tampon.size());
        tampon.resize(0);   // keeps its room for the next records
    };
    // The buffer is emptied once it passes 1 MiB, so the 2 MiB reserved leave room for the record
    // that crosses the mark without a new allocation.
    tampon.reserve(2 << 20);
    if (*bicim == Bicim::Csv)
        tampon += AktarimBicimleri::CsvBasligi();
    AktarimBicimleri::BibAnahtarlari anahtarlar;
    qint64 sayi = 0;
    // Owns the repaired texts, since the fields of m are only views. It has one slot for each
    // field, so repairing one does not disturb another, and it stands outside the callback so that
    // the bytes live until the record is written.
    QByteArray onarilan[5];
    depo.HepsiniGez([&](const MakaleBaytlari &saklanan) {
        // A row changed outside the program may hold bytes that are not
        // UTF-8: they are written as the windows show them, so that the file
        // reads back as UTF-8.
        MakaleBaytlari m = saklanan;
        std::string_view *alanlar[] = {&m.YazarAdi, &m.MakaleBasligi, &m.MakaleMetni, &m.YayimYeri, &m.YayimTarihi};
        for (int i = 0; i < 5; ++i) {
            const std::string_view v = *alanlar[i];
            if (!AktarimBicimleri::GecerliUtf8(v)) {
                onarilan[i] = QString::fromUtf8(v.data(), qsizetype(v.size())).toUtf8();
                *alanlar[i] = std::string_view(onarilan[i].constData(), size_t(onarilan[i].size()));
            }
        }
        if (*bicim == Bicim::Csv)
            AktarimBicimleri::CsvKaydi(m, tampon);
        else if (*bicim == Bicim::BibTeX)
            AktarimBicimleri::BibKaydi(m, anahtarlar, tampon);
        else if (*bicim == Bicim::CslJson)
            AktarimBicimleri::CslKaydi(m, anahtarlar, sayi == 0, tampon);
        else
            AktarimBicimleri::RisKaydi(m, tampon);
        if (tampon.size() > (1 << 20))
            bosalt();
        // A stop throws before Yerlestir is reached, so the unfinished output is not put in the
        // target's place.
        if (++sayi % 64 == 0 && ilerleme && !ilerleme(sayi, toplam))
            throw Kesildi();
    });
    // The closing text gets the number of records written, so it can only be added after the walk.
    // The bosalt call that follows is needed for whatever is still below the 1 MiB mark.
    if (*bicim == Bicim::CslJson)
        tampon += AktarimBicimleri::CslJsonSonu(sayi);
    bosalt();
    // The user's alone, as the collection is; a file replaced keeps its mode.
    cikti.Yerlestir();
    return toplam;
}

QString Aktarim::Bildirim::Olay(bool gelecek) const
{
    if (!gelecek)
        return olay;
    // The stored text serves as the key: it is compared with two literal words, and any other text
    // gets the "left out" form. A change in the wording of those events where Oku fills them in
    // has to be made here as well.
    return olay == u"alındı" ? Dizge(Dz::Alinacak) : olay == u"kesildi" ? Dizge(Dz::KesilerekAlinacak)
                                                                                : Dizge(Dz::Alinmayacak);
}

QString Aktarim::Bildirim::Satir(bool gelecek) const
{
    return yer + QLatin1Char(' ') + Olay(gelecek) + QStringLiteral(": ") + neden + QLatin1Char('.');
}

QStringList Aktarim::Sonuc::Satirlar(bool gelecek) const
{
    // Both lists are in the order read; merged by where each record stood
    // would need its place as a number, so the left-out kinds follow.
    QStringList satirlar;
    for (const auto *liste : {&bildirimler, &turBildirimleri})
        for (const Bildirim &b : *liste)
            satirlar << b.Satir(gelecek);
    return satirlar;
}

QString Aktarim::Ozet(const Sonuc &s, int ornek)
{
    // Numbers follow Turkish grouping, so 12345 is shown as 12.345.
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    QString metin = QStringLiteral("%1 makale eklendi").arg(tr.toString(s.eklenen));
    metin += Dizge(Dz::MakaleKoleksiyondaZatenOldugu).arg(tr.toString(s.atlanan));
    if (s.yinelenen)
        metin += Dizge(Dz::KayitYinelemeGibi).arg(tr.toString(s.yinelenen));
    if (s.alinmayan)
        metin += Dizge(Dz::KayitKurallaraUymadigiIcin).arg(tr.toString(s.alinmayan));
    if (s.kesilen)
        metin += Dizge(Dz::KayitSigacakBicimdeKesildi).arg(tr.toString(s.kesilen));
    metin += QLatin1Char('.');
    if (!s.kodlama.isEmpty())
        metin += QStringLiteral("\nDosya %1 olarak okundu.").arg(s.kodlama);
    if (s.bozukBayt) {
        QStringList satirlar;
        for (const qint64 n : s.bozukBaytSatirlari)
            satirlar << tr.toString(n) + QLatin1Char('.');
        metin += Dizge(Dz::DosyaUTFOlarakOkundu)
                     .arg(tr.toString(s.bozukBayt), satirlar.join(QStringLiteral(", ")));
    }
    if (s.metinsiz)
        metin += QStringLiteral("\n%1 makalenin metni yok.").arg(tr.toString(s.metinsiz));
    // Pointers keep the two maps from being copied into the list. A map with no entries adds no
    // line.
    for (const auto &[turler, olay] : {std::pair{&s.turler, QStringLiteral("da eklendi")},
                                         std::pair{&s.alinmayanTurler, Dizge(Dz::Alinmadi)}}) {
        QStringList sayilar;
        for (const auto &[tur, sayi] : *turler)
            sayilar << tr.toString(sayi) + QLatin1Char(' ') + tur;
        if (!sayilar.isEmpty())
            metin += Dizge(Dz::MakaleOlmayanKayitlar).arg(olay, sayilar.join(QStringLiteral(", ")));
    }
    // Each cause once, in the order first met, with a few of its records.
    std::vector<std::pair<QString, std::vector<const Bildirim *>>> gruplar;
    for (const Bildirim &b : s.bildirimler) {
        // The event is part of the key, so a cause that left some records out and let others in
        // gives two groups. The linear search keeps the groups in the order they were first met.
        const QString anahtar = b.olay + QLatin1Char(':') + b.grup;
        auto it = std::find_if(gruplar.begin(), gruplar.end(), [&](const auto &g) { return g.first == anahtar; });
        if (it == gruplar.end()) {
            gruplar.push_back({anahtar, {}});
            // push_back may move the vector's storage, so the iterator is taken afresh.
            it = gruplar.end() - 1;
        }
        it->second.push_back(&b);
    }
    for (const auto &[anahtar, uyeler] : gruplar) {
        QStringList ornekler;
        // A lone record shows its own cause with its figures, where that differs from the group's;
        // in a larger group only the places are listed, to keep the line short.
        for (size_t i = 0; i < uyeler.size() && int(i) < ornek; ++i)
            ornekler << (uyeler.size() == 1 && uyeler[i]->neden != uyeler[i]->grup
                             ? uyeler[i]->yer + QStringLiteral(" (") + uyeler[i]->neden + QLatin1Char(')')
                             : uyeler[i]->yer);
        QString satir = Dizge(Dz::KayitGrubuSatiri).arg(tr.toString(qint64(uyeler.size())), uyeler.front()->olay,
                                                                  uyeler.front()->grup, ornekler.join(QStringLiteral(", ")));
        // With 10 records and ornek at 3, three are named and the line ends by telling of 7 more.
        if (int(uyeler.size()) > ornek)
            satir += Dizge(Dz::VeKayitDahaKisa).arg(tr.toString(qint64(uyeler.size()) - ornek));
        metin += QLatin1Char('\n') + satir + QLatin1Char('.');
    }
    return metin;
}

QString Aktarim::RaporuYaz(const Sonuc &sonuc)
{
    if (sonuc.bildirimler.empty() && sonuc.turBildirimleri.empty())
        return QString();
    QString durum = qEnvironmentVariable("XDG_STATE_HOME");
    // An unset variable gives an empty string, which is not an absolute path, so it takes the same
    // way as a relative one: the default under the home folder.
    if (!QDir::isAbsolutePath(durum))
        durum = QDir::homePath() + QStringLiteral("/.local/state");
    QString klasor;
    try {
        klasor = DosyaIslemleri::SahibineOzelKlasor(durum + QStringLiteral("/Dervana"));
    } catch (const Hata &) {
        return QString();   // the summary is still shown, without the list's file
    }
    const QString kok = klasor + QStringLiteral("/ice-aktarma-")
                        + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString yol = kok + QStringLiteral(".txt");
    // The name is exact to the second, so two imports within one second would meet. The second
    // file gets "-2", the next "-3", and an earlier report is not overwritten.
    for (int i = 2; QFileInfo::exists(yol); ++i)
        yol = kok + QStringLiteral("-%1.txt").arg(i);
    // Only a failure to get the folder is swallowed above; an error thrown while writing the
    // report reaches the caller.
    DosyaIslemleri::YeniDosyaYaz(yol, (sonuc.Satirlar().join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    return yol;
}

QString Aktarim::DisaAktarmaOzeti(qint64 sayi, const QString &dosya)
{
    return Dizge(Dz::MakaleDosyasinaYazildi).arg(QLocale(QLocale::Turkish, QLocale::Turkey).toString(sayi), dosya);
}
