#include "exchange/Aktarım.h"

#include "base/Dosyaİşlemleri.h"
#include "exchange/AktarımBiçimleri.h"
#include "exchange/JetOkuyucu.h"
#include "store/MakaleDeposu.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <set>

namespace {

Hata Kesildi()
{
    return Hata(HataNumarası::KullanıcıKesti, QStringLiteral("İşlem durduruldu; hiçbir şey değiştirilmedi."));
}

qsizetype KarakterSayısı(const QString &s)
{
    qsizetype n = 0;
    for (qsizetype i = 0; i < s.size(); ++i)
        if (!s[i].isLowSurrogate())
            ++n;
    return n;
}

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

struct Sınır {
    QString Makale::*alan;
    qsizetype enÇok;   // 0: no limit
    bool boşOlabilir;
    const char *ad;
};
const Sınır Sınırlar[] = {
    {&Makale::YazarAdi, 0, false, "yazar adı"},
    {&Makale::MakaleBasligi, MakaleSınırları::Başlık, false, "makale başlığı"},
    {&Makale::MakaleMetni, 0, false, "makale metni"},
    {&Makale::YayimYeri, MakaleSınırları::Yer, false, "yayım yeri"},
    {&Makale::YayimTarihi, MakaleSınırları::Tarih, true, "yayım tarihi"},
};

// The file, mapped, for the text readers.
class EşlenmişDosya {
public:
    explicit EşlenmişDosya(const QString &yol) : dosya_(yol)
    {
        errno = 0;
        if (!dosya_.open(QIODevice::ReadOnly))
            throw Dosyaİşlemleri::SistemHatası(QFileInfo(yol).isDir() ? EISDIR : errno ? errno : EACCES, yol);
        if (dosya_.size() == 0)
            throw Hata(HataNumarası::BiçimYanlış, QStringLiteral("'%1' okunamadı: dosya boş.").arg(yol));
        veri_ = dosya_.map(0, dosya_.size());
        if (!veri_)
            throw Dosyaİşlemleri::SistemHatası(errno ? errno : EIO, yol);
    }
    std::string_view Veri() const { return {reinterpret_cast<const char *>(veri_), size_t(dosya_.size())}; }

private:
    QFile dosya_;
    uchar *veri_ = nullptr;
};

QString SıraAdı(Aktarım::Biçim b, qint64 sıra)
{
    return (b == Aktarım::Biçim::Csv || b == Aktarım::Biçim::Jet) ? QStringLiteral("%1. satır").arg(sıra)
                                                                   : QStringLiteral("%1. kayıt").arg(sıra);
}

} // namespace

std::optional<Aktarım::Biçim> Aktarım::Uzantıdan(const QString &dosya)
{
    const QString u = QFileInfo(dosya).suffix().toLower();
    if (u == u"mdb" || u == u"mde")
        return Biçim::Jet;
    if (u == u"csv")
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
        const qsizetype eşit = parça.indexOf(QLatin1Char('='));
        const QString alan = parça.left(eşit).trimmed().toLower();
        const QString sütun = eşit < 0 ? QString() : parça.mid(eşit + 1).trimmed();
        if (eşit < 0 || !AktarımBiçimleri::AlanAdları.contains(alan) || sütun.isEmpty())
            throw Hata(HataNumarası::GeçersizÖzellikDeğeri,
                       QStringLiteral("--alanlar anlaşılmadı: '%1'. Biçim: yazar=A,baslik=B,metin=C,yer=D,tarih=E").arg(parça));
        alanlar[alan] = sütun;
    }
    return alanlar;
}

Aktarım::Sonuç Aktarım::İçeAktar(MakaleDeposu &depo, const QString &dosya, const Seçenekler &seçenekler, const İlerleme &ilerleme)
{
    const auto biçim = Uzantıdan(dosya);
    if (!biçim)
        throw Hata(HataNumarası::BiçimYanlış,
                   QStringLiteral("'%1' içe aktarılamaz: yalnızca .mdb, .mde, .csv, .bib ve .ris dosyaları okunur.").arg(dosya));
    Sonuç sonuç;
    const std::unique_ptr<MakaleDeposu::TopluEkleyici> ekleyici = depo.TopluEkleyiciAç();
    qint64 toplam = 0;
    int sayaç = 0;
    const AktarımBiçimleri::Alıcı al = [&](const AktarımBiçimleri::Kayıt &k) {
        ++sonuç.okunan;
        toplam = std::max(toplam, k.toplam);
        if (ilerleme && ++sayaç % 64 == 0 && !ilerleme(k.konum, toplam))
            throw Kesildi();
        const QString yer = SıraAdı(*biçim, k.sıra);
        if (!k.sorun.isEmpty()) {
            ++sonuç.alınmayan;
            sonuç.bildirimler << QStringLiteral("%1 alınmadı: %2.").arg(yer, k.sorun);
            return;
        }
        Makale m = k.makale;
        QStringList boşlar, uzunlar;
        for (const Sınır &s : Sınırlar) {
            const QString &d = m.*(s.alan);
            if (!s.boşOlabilir && d.isEmpty())
                boşlar << QString::fromUtf8(s.ad);
            else if (s.enÇok && KarakterSayısı(d) > s.enÇok)
                uzunlar << QStringLiteral("%1 %2 karakter (en çok %3)").arg(QString::fromUtf8(s.ad)).arg(KarakterSayısı(d)).arg(s.enÇok);
        }
        if (!boşlar.isEmpty()) {
            ++sonuç.alınmayan;
            sonuç.bildirimler << QStringLiteral("%1 alınmadı: %2 boş.").arg(yer, boşlar.join(QStringLiteral(", ")));
            return;
        }
        if (!uzunlar.isEmpty()) {
            if (!seçenekler.zorla) {
                ++sonuç.alınmayan;
                sonuç.bildirimler << QStringLiteral("%1 alınmadı: %2.").arg(yer, uzunlar.join(QStringLiteral(", ")));
                return;
            }
            for (const Sınır &s : Sınırlar)
                if (s.enÇok)
                    m.*(s.alan) = İlkKarakterler(m.*(s.alan), s.enÇok);
            ++sonuç.kesilen;
            sonuç.bildirimler << QStringLiteral("%1 kesildi: %2.").arg(yer, uzunlar.join(QStringLiteral(", ")));
        }
        if (ekleyici->Ekle(m))
            ++sonuç.eklenen;
        else
            ++sonuç.atlanan;
    };

    if (*biçim == Biçim::Jet) {
        JetOkuyucu::Oku(dosya, seçenekler.tablo.isEmpty() ? JetOkuyucu::VarsayılanTablo : seçenekler.tablo, seçenekler.alanlar,
                        seçenekler.kodSayfası, al);
    } else {
        const EşlenmişDosya e(dosya);
        if (*biçim == Biçim::Csv)
            AktarımBiçimleri::CsvOku(e.Veri(), dosya, seçenekler.alanlar, al);
        else if (*biçim == Biçim::BibTeX)
            AktarımBiçimleri::BibOku(e.Veri(), dosya, al);
        else
            AktarımBiçimleri::RisOku(e.Veri(), dosya, al);
    }
    if (ilerleme && !ilerleme(toplam, toplam))
        throw Kesildi();
    ekleyici->Onayla();
    return sonuç;
}

qint64 Aktarım::DışaAktar(MakaleDeposu &depo, const QString &dosya, const İlerleme &ilerleme)
{
    const auto biçim = Uzantıdan(dosya);
    if (!biçim || *biçim == Biçim::Jet)
        throw Hata(HataNumarası::BiçimYanlış,
                   QStringLiteral("'%1' yazılamaz: dışa aktarma .csv, .bib ya da .ris dosyasına yapılır.").arg(dosya));
    const qint64 toplam = depo.MakaleSayısı();
    Dosyaİşlemleri::GeçiciDosya çıktı(dosya);
    QByteArray tampon;
    auto boşalt = [&] {
        çıktı.Yaz(tampon.constData(), tampon.size());
        tampon.clear();
    };
    if (*biçim == Biçim::Csv)
        tampon = AktarımBiçimleri::CsvBaşlığı();
    std::set<QString> anahtarlar;
    qint64 sayı = 0;
    depo.HepsiniGez([&](const Makale &m) {
        tampon += *biçim == Biçim::Csv ? AktarımBiçimleri::CsvKaydı(m)
                  : *biçim == Biçim::BibTeX ? AktarımBiçimleri::BibKaydı(m, anahtarlar)
                                            : AktarımBiçimleri::RisKaydı(m);
        if (tampon.size() > (1 << 20))
            boşalt();
        if (ilerleme && ++sayı % 64 == 0 && !ilerleme(sayı, toplam))
            throw Kesildi();
    });
    boşalt();
    çıktı.Yerleştir(nullptr, Dosyaİşlemleri::GeçiciDosya::Olağan);
    return toplam;
}

QString Aktarım::Özet(const Sonuç &s, int satır)
{
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    QString metin = QStringLiteral("%1 makale eklendi").arg(tr.toString(s.eklenen));
    metin += QStringLiteral(", %1 makale koleksiyonda zaten olduğu için atlandı").arg(tr.toString(s.atlanan));
    if (s.alınmayan)
        metin += QStringLiteral(", %1 kayıt kurallara uymadığı için alınmadı").arg(tr.toString(s.alınmayan));
    if (s.kesilen)
        metin += QStringLiteral(", %1 kayıt sığacak biçimde kesildi").arg(tr.toString(s.kesilen));
    metin += QLatin1Char('.');
    for (qsizetype i = 0; i < s.bildirimler.size() && i < satır; ++i)
        metin += QLatin1Char('\n') + s.bildirimler[i];
    if (s.bildirimler.size() > satır)
        metin += QStringLiteral("\n… ve %1 satır daha.").arg(tr.toString(s.bildirimler.size() - satır));
    return metin;
}

QString Aktarım::DışaAktarmaÖzeti(qint64 sayı, const QString &dosya)
{
    return QStringLiteral("%1 makale '%2' dosyasına yazıldı.").arg(QLocale(QLocale::Turkish, QLocale::Turkey).toString(sayı), dosya);
}
