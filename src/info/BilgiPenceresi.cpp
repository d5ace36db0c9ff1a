/*
 * Builds the fixed-size dialog skeleton that the derived windows fill in, and runs the hover rule
 * for their links. A mouse move over a link's caption comes in through that link's MouseMove
 * callback and marks the link; a move over the dialog or its panel comes in through the event
 * filter and resets them all. A derived constructor calls BağlantıEkle first and then loads each
 * link from a bag made by BağlantıTanımı.
 */
#include "info/BilgiPenceresi.h"

#include "controls/Ölçüler.h"
#include "info/WebEtiketi.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

BilgiPenceresi::BilgiPenceresi(QWidget *sahip, double genişlik, double yükseklik)
    : QDialog(sahip, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setFixedSize(Ölçüler::TwiptenPiksele(this, genişlik), Ölçüler::TwiptenPiksele(this, yükseklik));
    Çerçeve = new QGroupBox(this);
    Altlık = new QFrame(Çerçeve);
    Altlık->setAutoFillBackground(true);
    Altlık->setBackgroundRole(QPalette::Window);
    SimgeKutusu = new QLabel(Altlık);
    // Without tracking, Qt sends moves only while a button is held, and links would stay marked
    // after the pointer left them.
    setMouseTracking(true);
    Altlık->setMouseTracking(true);
    Çerçeve->setMouseTracking(true);
    installEventFilter(this);
    Altlık->installEventFilter(this);
}

WebEtiketi *BilgiPenceresi::BağlantıEkle(double sol, double üst)
{
    auto *b = new WebEtiketi(Altlık);
    b->move(Ölçüler::TwiptenPiksele(this, sol), Ölçüler::TwiptenPiksele(this, üst));
    const size_t sıra = Bağlantılar.size();
    // The index stays right because links are only appended here; Bağlantı_MouseMove looks it up
    // with at(), which throws if it is out of range.
    b->MouseMove = [this, sıra](int, int, double, double) { Bağlantı_MouseMove(sıra); };
    Bağlantılar.push_back(b);
    return b;
}

QPushButton *BilgiPenceresi::KapatmaDüğmesi(double sol, double üst)
{
    auto *d = new QPushButton(this);
    Ölçüler::Yerleştir(d, sol, üst, 1245, 345);
    d->setAutoDefault(false);
    connect(d, &QPushButton::clicked, this, &QDialog::accept);
    return d;
}

ÖzellikÇantası BilgiPenceresi::BağlantıTanımı(const QString &başlık, const QString &adres) const
{
    ÖzellikÇantası ç;
    ç.Yaz(QStringLiteral("caption"), başlık, QString());
    // Red is the low byte, so 0x0000FF is red and not blue. The invalid QVariant as default equals
    // no number, so the colour is stored even where it matches the label's own default.
    ç.Yaz(QStringLiteral("forecolor"), 0x0000FFu, QVariant());
    QFont yazı = font();
    yazı.setPointSizeF(8.25);
    ç.Yaz(QStringLiteral("font"), yazı.toString(), QString());
    ç.Yaz(QStringLiteral("url"), adres, QString());
    return ç;
}

void BilgiPenceresi::Bağlantı_MouseMove(size_t sıra)
{
    WebEtiketi *b = Bağlantılar.at(sıra);
    if (b->RenkDeğiştir())
        b->ForeColorAyarla(b->PasifRenk());
    else
        b->FontUnderlineAyarla(true);
}

void BilgiPenceresi::Form_MouseMove()
{
    for (WebEtiketi *b : Bağlantılar) {
        b->FontUnderlineAyarla(false);
        b->ForeColorAyarla(b->AktifRenk());
    }
}

bool BilgiPenceresi::eventFilter(QObject *nesne, QEvent *olay)
{
    if ((nesne == this || nesne == Altlık) && olay->type() == QEvent::MouseMove)
        Form_MouseMove();
    return QDialog::eventFilter(nesne, olay);
}
