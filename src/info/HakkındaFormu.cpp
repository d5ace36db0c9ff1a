/*
 * Lays out the about window on the shared dialog frame and fills it with the product line, the
 * version, the legal notice and one link. The widgets are created before anything is put into
 * them, and each text, picture or link is then set in a HatayıGeç step of its own.
 */
#include "info/HakkındaFormu.h"

#include "base/DizgeTablosu.h"
#include "base/Süreç.h"
#include "base/Sürüm.h"
#include "base/Ürün.h"
#include "controls/KarakterKümesi.h"
#include "controls/Renkler.h"
#include "controls/Resimler.h"
#include "controls/Ölçüler.h"
#include "info/AdresAçıcı.h"
#include "info/WebEtiketi.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

HakkındaFormu::HakkındaFormu(QWidget *sahip) : BilgiPenceresi(sahip, 4755, 2910)
{
    setObjectName(QStringLiteral("HakkındaFormu"));
    Ölçüler::Yerleştir(Çerçeve, 300, 195, 4155, 1905);
    Ölçüler::Yerleştir(Altlık, 90, 180, 3975, 1635);
    Ölçüler::Yerleştir(SimgeKutusu, 300, 300, 480, 480);
    for (auto &e : Etiket)
        e = new QLabel(Altlık);
    // Adds the element that Bağlantılar[0] reads at the end of the constructor, so it has to come
    // first.
    BağlantıEkle(1050, 1170);
    TamamButonu = KapatmaDüğmesi(3210, 2280);
    HatayıGeç([&] { TürkçeKarakterKümesiUygula(this); });
    HatayıGeç([&] { SimgeKutusu->setPixmap(Resimler::NotDefteri(devicePixelRatioF())); });
    HatayıGeç([&] { setWindowTitle(Dizge(530)); });
    HatayıGeç([&] {
        Etiket[0]->setText(ÜrünSatırı());
        Renkler::YazıRengiVer(Etiket[0], 0x004080u);
    });
    HatayıGeç([&] { Etiket[1]->setText(SürümYazısı()); });
    HatayıGeç([&] { Etiket[2]->setText(QString::fromUtf16(Sürüm::YasalUyarı)); });
    Ölçüler::EtiketYerleştir(Etiket[0], 1080, 240);
    Ölçüler::EtiketYerleştir(Etiket[1], 1080, 510);
    Ölçüler::EtiketYerleştir(Etiket[2], 1080, 810);
    HatayıGeç([&] { TamamButonu->setText(Dizge(275)); });
    // Only a caption is passed, so the site's address is the text shown and, through the label's
    // own default, also the address that a click opens.
    HatayıGeç([&] { Bağlantılar[0]->ÖzellikleriOku(BağlantıTanımı(AdresAçıcı::WebSitesi().toString())); });
}
