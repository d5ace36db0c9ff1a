/*
 * Fills the shared window with a heading, a wrapped text and two links, one to the message page
 * and one for e-mail. Everything is first placed at its design size; once the text is set, the
 * window is stretched if the text needs more height. The links and the button must therefore exist
 * before the text is measured.
 */
#include "info/HataBildirmeFormu.h"

#include "base/DizgeTablosu.h"
#include "ui/Surec.h"
#include "controls/KarakterKumesi.h"
#include "controls/Renkler.h"
#include "controls/Resimler.h"
#include "controls/Olculer.h"
#include "info/AdresAcici.h"
#include "info/WebEtiketi.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

HataBildirmeFormu::HataBildirmeFormu(QWidget *sahip) : BilgiPenceresi(sahip, 5010, 3120)
{
    setObjectName(QStringLiteral("HataBildirmeFormu"));
    Olculer::Yerlestir(Cerceve, 270, 225, 4455, 2085);
    Olculer::Yerlestir(Altlik, 90, 180, 4275, 1815);
    Olculer::Yerlestir(SimgeKutusu, 240, 300, 480, 480);
    Etiket[0] = new QLabel(Altlik);
    Etiket[1] = new QLabel(Altlik);
    // Wrapping must be on for heightForWidth() to give a height, and the width set here is the one
    // the text is later measured at.
    Etiket[1]->setWordWrap(true);
    Olculer::Yerlestir(Etiket[1], 1050, 450, 3030, 585);
    BaglantiEkle(1050, 1140);
    BaglantiEkle(1050, 1440);
    KapatButonu = KapatmaDugmesi(3480, 2490);
    HatayiGec([&] { TurkceKarakterKumesiUygula(this); });
    HatayiGec([&] { SimgeKutusu->setPixmap(Resimler::Zarf(devicePixelRatioF())); });
    HatayiGec([&] { setWindowTitle(Dizge(Dz::HatalariBildirinPencereBasligi)); });
    HatayiGec([&] {
        Etiket[0]->setText(Dizge(Dz::HatalariBildirinPencereBasligi));
        QFont f = Etiket[0]->font();
        f.setUnderline(true);
        Etiket[0]->setFont(f);
        Renkler::YaziRengiVer(Etiket[0], 0x0040C0u);
        Olculer::EtiketYerlestir(Etiket[0], 1050, 180);
    });
    HatayiGec([&] {
        Etiket[1]->setText(Dizge(Dz::LutfenProgramdaGordugunuzHatalari));
        // The design's height was for a smaller font: grow the window
        // rather than cut the text.
        const int fazla = Etiket[1]->heightForWidth(Etiket[1]->width()) - Etiket[1]->height();
        // If the text needs 52 pixels and the label has 39, fazla is 13: label, panel, frame and
        // window grow by 13, and both links and the button move down by 13. The heading lies above
        // the text and stays.
        if (fazla > 0) {
            Etiket[1]->resize(Etiket[1]->width(), Etiket[1]->height() + fazla);
            for (WebEtiketi *b : Baglantilar)
                b->move(b->pos() + QPoint(0, fazla));
            for (QWidget *w : std::initializer_list<QWidget *>{Altlik, Cerceve})
                w->resize(w->width(), w->height() + fazla);
            KapatButonu->move(KapatButonu->pos() + QPoint(0, fazla));
            // The base class fixed the window's size, so a plain resize() could not enlarge it.
            setFixedSize(width(), height() + fazla);
        }
    });
    HatayiGec([&] { KapatButonu->setText(Dizge(Dz::Tamam)); });
    HatayiGec([&] {
        // The indexes follow the order of the BaglantiEkle calls: 0 is the upper link, 1 the
        // lower.
        Baglantilar[0]->OzellikleriOku(BaglantiTanimi(Dizge(Dz::MesajGonder), AdresAcici::MesajSayfasi().toString()));
        Baglantilar[1]->OzellikleriOku(BaglantiTanimi(Dizge(Dz::EPostaGonder), AdresAcici::EPosta().toString()));
    });
}
