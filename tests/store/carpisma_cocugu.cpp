// The child of the crash test: it runs the real store code until it is
// killed, and reports each finished step on standard output.
//   carpisma_cocugu ac KLASOR        one opening and closing, with the closing's compaction
//   carpisma_cocugu kopya KLASOR     an opening, then the copy a start makes after its window shows
//   carpisma_cocugu yaz KLASOR TOHUM  opens, then adds, edits and deletes forever
// Each write step prints "B <digest> <title>" before it starts (the digest of
// what it stores, "-" for a delete) and "T" once the store has returned.
#include "CarpismaOrnekleri.h"

#include "accounts/Kimlikler.h"
#include "store/Veritabani.h"
#include "store/VeritabaniModulu.h"

#include <QCoreApplication>
#include <cstdio>
#include <optional>

int main(int argc, char **argv)
{
    QCoreApplication uygulama(argc, argv);
    const QStringList arg = uygulama.arguments().mid(1);
    const QString klasor = arg.value(1);
    try {
        VeritabaniModulu::VeritabaniniAc(klasor, Kimlikler{});
        if (arg.value(0) == QLatin1String("kopya")) {
            VeritabaniModulu::KopyayiBaslat();
            VeritabaniModulu::KopyayiBekle();
        }
        if (arg.value(0) == QLatin1String("ac") || arg.value(0) == QLatin1String("kopya")) {
            VeritabaniModulu::VeritabaniniKapat();
            // What the closing of a run that changed something does.
            if (arg.value(0) == QLatin1String("ac"))
                VeritabaniModulu::KapanistaSikistir(klasor);
            return 0;
        }
        Veritabani &vt = *VeritabaniModulu::AcikVeritabani();
        quint64 durum = arg.value(2).toULongLong() * 2654435761ULL + 1;
        auto rastgele = [&](quint64 n) {
            durum = durum * 6364136223846793005ULL + 1442695040888963407ULL;
            return (durum >> 33) % n;
        };
        QStringList benim = CarpismaOrnekleri::CocukBasliklari(vt);
        for (int adim = 0;; ++adim) {
            const quint64 secim = rastgele(12);
            // Now and then one of its own back from the trash ("R"), or the
            // trash emptied ("E").
            if (secim == 10) {
                std::optional<MakaleDeposu::CoptekiMakale> geri;
                for (const auto &c : vt.Coptekiler())
                    if (c.baslik.startsWith(CarpismaOrnekleri::Onek) && !benim.contains(c.baslik)) {
                        geri = c;
                        break;
                    }
                if (geri) {
                    auto k = vt.Baglanti().Hazirla("SELECT YazarAdi, MakaleBasligi, MakaleMetni, YayimYeri, YayimTarihi FROM Cop WHERE Sira = ?1");
                    k.Bagla(1, geri->sira);
                    k.Adim();
                    const Makale m{k.Metin(0), k.Metin(1), k.Metin(2), k.Metin(3), k.Metin(4)};
                    std::printf("R %s %s\n", CarpismaOrnekleri::Ozet(m).constData(), geri->baslik.toUtf8().constData());
                    std::fflush(stdout);
                    vt.CoptenGeriAl(geri->sira);
                    benim << geri->baslik;
                    std::printf("T\n");
                    std::fflush(stdout);
                    continue;
                }
            } else if (secim == 11) {
                std::printf("E\n");
                std::fflush(stdout);
                vt.CopuBosalt(0);
                std::printf("T\n");
                std::fflush(stdout);
                continue;
            }
            QString baslik;
            if (secim < 5 || benim.isEmpty())
                baslik = QStringLiteral("%1 %2-%3").arg(CarpismaOrnekleri::Onek, arg.value(2)).arg(adim);
            else
                baslik = benim[qsizetype(rastgele(quint64(benim.size())))];
            const bool sil = secim >= 8 && benim.contains(baslik);
            const Makale m = CarpismaOrnekleri::Uret(baslik, rastgele(1ULL << 40));
            const QByteArray ozet = sil ? QByteArray("-") : CarpismaOrnekleri::Ozet(m);
            std::printf("B %s %s\n", ozet.constData(), baslik.toUtf8().constData());
            std::fflush(stdout);
            if (sil) {
                vt.BasligaGoreSil(baslik);
                benim.removeOne(baslik);
            } else if (benim.contains(baslik)) {
                vt.BasligaGoreGuncelle(baslik, m);
            } else {
                vt.Ekle(m);
                benim << baslik;
            }
            std::printf("T\n");
            std::fflush(stdout);
        }
    } catch (const Hata &h) {
        std::fprintf(stderr, "%d %s\n", h.Numara(), h.Aciklama().toUtf8().constData());
        return 3;
    }
}
