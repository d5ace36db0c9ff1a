/*
 * Reports errors and ends the process when they are fatal. The std::exception overload turns
 * whatever it gets into a Hata, whose report is shown through MesajKutusu before SureciBitir.
 * SunucuHatasiysaBildir tells of two server errors and lets the caller go on.
 */
#include "ui/Surec.h"

#include "base/DizgeTablosu.h"
#include "ui/MesajKutusu.h"

#include <cstdlib>
#include <new>

namespace {
std::function<void(int)> bitirici_;
}

void SurecBitiriciKur(std::function<void(int)> bitirici)
{
    bitirici_ = std::move(bitirici);
}

void SureciBitir(int kod)
{
    if (bitirici_)
        bitirici_(kod);
    // Reached also when a replacement returns instead of throwing, which keeps the noreturn
    // promise. No destructors or exit handlers run.
    std::_Exit(kod);
}

void BeklenmeyenHataBildir(const Hata &hata)
{
    MesajKutusunuOrtala();
    const QString metin = Dizge(Dz::AsagidakiHataNedeniyleProgram) + QStringLiteral("\n\n") + Dizge(Dz::HataKodu) + QLatin1Char(' ')
        + QString::number(hata.Numara()) + QStringLiteral("\n\n") + Dizge(Dz::HataMesaji) + QLatin1Char(' ') + hata.Aciklama();
    MesajKutusu::Goster(metin, MesajBicimi::Dur | MesajBicimi::Tamam);
    SureciBitir(1);
}

void BeklenmeyenHataBildir(const std::exception &hata)
{
    // The Hata overload does not return, so each test here ends the matter when it holds.
    if (const auto *h = dynamic_cast<const Hata *>(&hata))
        BeklenmeyenHataBildir(*h);
    if (dynamic_cast<const std::bad_alloc *>(&hata))
        BeklenmeyenHataBildir(Hata(HataNumarasi::BellekYetersiz, QStringLiteral("Bellek yetersiz.")));
    BeklenmeyenHataBildir(Hata(HataNumarasi::IcHata, QString::fromLocal8Bit(hata.what())));
}

bool SunucuHatasiysaBildir(const std::exception &hata)
{
    const auto *h = dynamic_cast<const Hata *>(&hata);
    // Other errors return false with nothing shown, left for the caller to report.
    if (!h || (h->Numara() != HataNumarasi::SunucuyaBaglanilamadi && h->Numara() != HataNumarasi::SunucuIslemYapmadi))
        return false;
    MesajKutusunuOrtala();
    MesajKutusu::Goster(h->Aciklama() + QStringLiteral("\n\n") + Dizge(Dz::IslemYapilmadiProgramSuruyor), MesajBicimi::Unlem);
    return true;
}
