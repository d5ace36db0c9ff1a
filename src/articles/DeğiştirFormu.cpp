#include "articles/DeğiştirFormu.h"

#include "base/DizgeTablosu.h"
#include "base/Hata.h"
#include "base/OrtakDeğişkenlerModülü.h"
#include "base/Süreç.h"
#include "controls/AnaPencereArayüzü.h"
#include "controls/Listeler.h"
#include "controls/ZenginMetinKutusu.h"
#include "controls/Ölçüler.h"
#include "store/MakaleDeposu.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {
Hata MakaleYok(const QString &başlık)
{
    return Hata(HataNumarası::GeçersizÇağrı, QStringLiteral("'%1' başlıklı makale bulunamadı.").arg(başlık));
}
} // namespace

DeğiştirFormu::DeğiştirFormu(AnaPencereArayüzü *anaPencere) : MakaleAlanları(anaPencere, 9510, 6720)
{
    setObjectName(QStringLiteral("DeğiştirFormu"));
    DosyaYükleDüğmesi = Düğme("DosyaYükleDüğmesi", 420, 5070, 1545);
    YapıştırDüğmesi = Düğme("YapıştırDüğmesi", 420, 5520, 1545);
    KaydetDüğmesi = Düğme("KaydetDüğmesi", 6540, 6000, 1245);
    VazgeçDüğmesi = Düğme("VazgeçDüğmesi", 7860, 6000, 1245);
    setTabOrder(MakaleMetniKutusu, DosyaYükleDüğmesi);
    setTabOrder(DosyaYükleDüğmesi, YapıştırDüğmesi);
    setTabOrder(YapıştırDüğmesi, KaydetDüğmesi);
    setTabOrder(KaydetDüğmesi, VazgeçDüğmesi);
    connect(KaydetDüğmesi, &QPushButton::clicked, this, &DeğiştirFormu::KaydetDüğmesi_Click);
    // Esc and the close box reject as this button does.
    connect(VazgeçDüğmesi, &QPushButton::clicked, this, &QDialog::reject);
    connect(DosyaYükleDüğmesi, &QPushButton::clicked, this, [this] {
        if (!TarihReddedildi())
            DosyadanYükle(false);
    });
    connect(YapıştırDüğmesi, &QPushButton::clicked, this, [this] {
        if (!TarihReddedildi())
            PanodanYapıştır();
    });

    try {
        AlanlarıYükle();
        setWindowTitle(Dizge(342));
        KaydetDüğmesi->setText(Dizge(410));
        VazgeçDüğmesi->setText(Dizge(377));
        YapıştırDüğmesi->setText(Dizge(380));
        DosyaYükleDüğmesi->setText(Dizge(385));
        const QString başlık = SeçiliBaşlık();
        const auto makale = OrtakDeğişkenlerModülü::Veritabanı_->BaşlığaGöre(başlık, SeçiliYazar());
        if (!makale)
            throw MakaleYok(başlık);
        YazarAdıListesi->setEditText(makale->YazarAdi);
        MakaleBaşlığıKutusu->setText(makale->MakaleBasligi);
        YayımYeriKutusu->setText(makale->YayimYeri);
        if (!makale->YayimTarihi.isEmpty())
            YayımTarihiKutusu->setText(makale->YayimTarihi);
        MakaleMetniKutusu->TextAyarla(makale->MakaleMetni);
        metinsizOlabilir_ = makale->MakaleMetni.isEmpty();
    } catch (const std::exception &e) {
        BeklenmeyenHataBildir(e);
    }
}

QString DeğiştirFormu::SeçiliBaşlık() const
{
    return anaPencere_ ? anaPencere_->SeçiliBaşlık() : QString();
}

QString DeğiştirFormu::SeçiliYazar() const
{
    return anaPencere_ ? anaPencere_->SeçiliYazar() : QString();
}

void DeğiştirFormu::KaydetDüğmesi_Click()
{
    if (TarihReddedildi())
        return;
    try {
        if (!KayıtDenetimleri())
            return;
        const Makale yeni = Girilen();
        bool bulundu = true;
        if (!KaydetVeyaBildir([&] { bulundu = OrtakDeğişkenlerModülü::Veritabanı_->BaşlığaGöreGüncelle(SeçiliBaşlık(), yeni, SeçiliYazar()); }))
            return;
        if (!bulundu)
            throw MakaleYok(SeçiliBaşlık());
        if (anaPencere_)
            anaPencere_->YazarListesiYükle();
        OrtakDeğişkenlerModülü::DeğiştirilenYazar = yeni.YazarAdi;
        OrtakDeğişkenlerModülü::DeğiştirilenBaşlık = yeni.MakaleBasligi;
        accept();
    } catch (const std::exception &e) {
        BeklenmeyenHataBildir(e);
    }
}
