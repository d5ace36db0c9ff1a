/*
 * Builds the frame, panel and picture label that the derived windows place and fill, and gives
 * them helpers for links and the closing button. Positions come in twips and are turned into
 * pixels for this window. Mouse moves over a link mark it; moves over the window or panel arrive
 * through the event filter and unmark all links.
 */
#include "info/BilgiPenceresi.h"

#include "controls/Olculer.h"
#include "info/WebEtiketi.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

BilgiPenceresi::BilgiPenceresi(QWidget *sahip, double genislik, double yukseklik)
    : QDialog(sahip, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setFixedSize(Olculer::TwiptenPiksele(this, genislik), Olculer::TwiptenPiksele(this, yukseklik));
    Cerceve = new QGroupBox(this);
    Altlik = new QFrame(Cerceve);
    Altlik->setAutoFillBackground(true);
    Altlik->setBackgroundRole(QPalette::Window);
    SimgeKutusu = new QLabel(Altlik);
    // Without tracking, Qt sends mouse moves only while a button is held down, and the hover marks
    // would not follow the pointer.
    setMouseTracking(true);
    Altlik->setMouseTracking(true);
    Cerceve->setMouseTracking(true);
    installEventFilter(this);
    Altlik->installEventFilter(this);
}

WebEtiketi *BilgiPenceresi::BaglantiEkle(double sol, double ust)
{
    auto *b = new WebEtiketi(Altlik);
    b->move(Olculer::TwiptenPiksele(this, sol), Olculer::TwiptenPiksele(this, ust));
    // The index is read before the push, so it is this link's own place: the first link gets 0.
    // Links must not be removed or reordered later, as the lambda keeps the number.
    const size_t sira = Baglantilar.size();
    connect(b, &WebEtiketi::MouseMove, this, [this, sira] { Baglanti_MouseMove(sira); });
    Baglantilar.push_back(b);
    return b;
}

QPushButton *BilgiPenceresi::KapatmaDugmesi(double sol, double ust)
{
    auto *d = new QPushButton(this);
    Olculer::Yerlestir(d, sol, ust, 1245, 345);
    d->setAutoDefault(false);
    connect(d, &QPushButton::clicked, this, &QDialog::accept);
    return d;
}

OzellikCantasi BilgiPenceresi::BaglantiTanimi(const QString &baslik, const QString &adres) const
{
    OzellikCantasi c;
    c.Yaz(QStringLiteral("caption"), baslik, QString());
    // Colours are written with blue in the high byte and red in the low one: 0x0000FF is red.
    c.Yaz(QStringLiteral("forecolor"), 0x0000FFu, QVariant());
    QFont yazi = font();
    yazi.setPointSizeF(8.25);
    c.Yaz(QStringLiteral("font"), yazi.toString(), QString());
    c.Yaz(QStringLiteral("url"), adres, QString());
    return c;
}

void BilgiPenceresi::Baglanti_MouseMove(size_t sira)
{
    WebEtiketi *b = Baglantilar.at(sira);
    if (b->RenkDegistir())
        b->ForeColorAyarla(b->PasifRenk());
    else
        b->FontUnderlineAyarla(true);
}

void BilgiPenceresi::Form_MouseMove()
{
    for (WebEtiketi *b : Baglantilar) {
        b->FontUnderlineAyarla(false);
        b->ForeColorAyarla(b->AktifRenk());
    }
}

bool BilgiPenceresi::eventFilter(QObject *nesne, QEvent *olay)
{
    if ((nesne == this || nesne == Altlik) && olay->type() == QEvent::MouseMove)
        Form_MouseMove();
    // The filter only watches; the event goes on to its receiver as usual.
    return QDialog::eventFilter(nesne, olay);
}
