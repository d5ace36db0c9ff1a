/*
 * Fills the shared window with product line, version, legal notice and one link to the web site.
 * The constructor does it all: it places the frame and creates the labels, link and button first,
 * then sets texts and picture, each in a HatayiGec call of its own. The base constructor has
 * already made the frame, panel and picture label.
 */
#include "info/HakkindaFormu.h"

#include "base/DizgeTablosu.h"
#include "ui/Surec.h"
#include "base/Surum.h"
#include "base/Urun.h"
#include "controls/KarakterKumesi.h"
#include "controls/Renkler.h"
#include "controls/Resimler.h"
#include "controls/Olculer.h"
#include "info/AdresAcici.h"
#include "info/WebEtiketi.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

HakkindaFormu::HakkindaFormu(QWidget *sahip) : BilgiPenceresi(sahip, 4755, 2910)
{
    setObjectName(QStringLiteral("HakkındaFormu"));
    Olculer::Yerlestir(Cerceve, 300, 195, 4155, 1905);
    Olculer::Yerlestir(Altlik, 90, 180, 3975, 1635);
    Olculer::Yerlestir(SimgeKutusu, 300, 300, 480, 480);
    for (auto &e : Etiket)
        e = new QLabel(Altlik);
    BaglantiEkle(1050, 1170);
    TamamButonu = KapatmaDugmesi(3210, 2280);
    HatayiGec([&] { TurkceKarakterKumesiUygula(this); });
    HatayiGec([&] { SimgeKutusu->setPixmap(Resimler::NotDefteri(devicePixelRatioF())); });
    HatayiGec([&] { setWindowTitle(Dizge(Dz::HakkindaPencereBasligi)); });
    HatayiGec([&] {
        Etiket[0]->setText(UrunSatiri());
        Renkler::YaziRengiVer(Etiket[0], 0x004080u);
    });
    HatayiGec([&] { Etiket[1]->setText(SurumYazisi()); });
    HatayiGec([&] { Etiket[2]->setText(QString::fromUtf16(Surum::YasalUyari)); });
    // Placed once the texts are in: these calls give a left and a top edge but no size.
    Olculer::EtiketYerlestir(Etiket[0], 1080, 240);
    Olculer::EtiketYerlestir(Etiket[1], 1080, 510);
    Olculer::EtiketYerlestir(Etiket[2], 1080, 810);
    HatayiGec([&] { TamamButonu->setText(Dizge(Dz::Tamam)); });
    // The site's address serves as the caption. Index 0 exists only because BaglantiEkle ran
    // above.
    HatayiGec([&] { Baglantilar[0]->OzellikleriOku(BaglantiTanimi(AdresAcici::WebSitesi().toString())); });
}
