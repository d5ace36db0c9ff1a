/*
 * Lays out the error-report window on the shared dialog frame: a heading, a wrapped text and two
 * links, one to the message page and one to a mail address. Everything is first placed at the
 * design's sizes. Once the text is known, the constructor measures it and, if it needs more
 * height, stretches what surrounds it and shifts what lies below. The links get their captions and
 * addresses last, which does not disturb their positions.
 */
#include "info/HataBildirmeFormu.h"

#include "base/DizgeTablosu.h"
#include "base/Süreç.h"
#include "controls/KarakterKümesi.h"
#include "controls/Renkler.h"
#include "controls/Resimler.h"
#include "controls/Ölçüler.h"
#include "info/AdresAçıcı.h"
#include "info/WebEtiketi.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

HataBildirmeFormu::HataBildirmeFormu(QWidget *sahip) : BilgiPenceresi(sahip, 5010, 3120)
{
    setObjectName(QStringLiteral("HataBildirmeFormu"));
    Ölçüler::Yerleştir(Çerçeve, 270, 225, 4455, 2085);
    Ölçüler::Yerleştir(Altlık, 90, 180, 4275, 1815);
    Ölçüler::Yerleştir(SimgeKutusu, 240, 300, 480, 480);
    Etiket[0] = new QLabel(Altlık);
    Etiket[1] = new QLabel(Altlık);
    Etiket[1]->setWordWrap(true);
    Ölçüler::Yerleştir(Etiket[1], 1050, 450, 3030, 585);
    BağlantıEkle(1050, 1140);
    BağlantıEkle(1050, 1440);
    KapatButonu = KapatmaDüğmesi(3480, 2490);
    HatayıGeç([&] { TürkçeKarakterKümesiUygula(this); });
    HatayıGeç([&] { SimgeKutusu->setPixmap(Resimler::Zarf(devicePixelRatioF())); });
    HatayıGeç([&] { setWindowTitle(Dizge(510)); });
    HatayıGeç([&] {
        Etiket[0]->setText(Dizge(510));
        QFont f = Etiket[0]->font();
        f.setUnderline(true);
        Etiket[0]->setFont(f);
        Renkler::YazıRengiVer(Etiket[0], 0x0040C0u);
        Ölçüler::EtiketYerleştir(Etiket[0], 1050, 180);
    });
    HatayıGeç([&] {
        Etiket[1]->setText(Dizge(515));
        // The design's height was for a smaller font: grow the window
        // rather than cut the text.
        const int fazla = Etiket[1]->heightForWidth(Etiket[1]->width()) - Etiket[1]->height();
        // At 96 dots per inch the label is 39 pixels high; if the text needs 52, fazla is 13, so
        // the label, panel, frame and window grow by 13 and the links and button move down by 13.
        // Zero or less leaves the design as it is.
        if (fazla > 0) {
            Etiket[1]->resize(Etiket[1]->width(), Etiket[1]->height() + fazla);
            for (WebEtiketi *b : Bağlantılar)
                b->move(b->pos() + QPoint(0, fazla));
            for (QWidget *w : std::initializer_list<QWidget *>{Altlık, Çerçeve})
                w->resize(w->width(), w->height() + fazla);
            KapatButonu->move(KapatButonu->pos() + QPoint(0, fazla));
            // The base constructor fixed the window's size, so a plain resize would be held to the
            // old height.
            setFixedSize(width(), height() + fazla);
        }
    });
    HatayıGeç([&] { KapatButonu->setText(Dizge(275)); });
    HatayıGeç([&] {
        // The indexes follow the order of the BağlantıEkle calls: 0 is the upper link, 1 the
        // lower.
        Bağlantılar[0]->ÖzellikleriOku(BağlantıTanımı(QStringLiteral("Mesaj Gönder"), AdresAçıcı::MesajSayfası().toString()));
        Bağlantılar[1]->ÖzellikleriOku(BağlantıTanımı(QStringLiteral("E-Posta Gönder"), AdresAçıcı::EPosta().toString()));
    });
}
