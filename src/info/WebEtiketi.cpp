/*
 * Shows a caption that acts as a web link and keeps its settings in a bag of named values. The
 * widget wraps one label: its own size follows the caption, and mouse events are taken from the
 * label through an event filter, which either passes movement on as a signal or opens url_.
 * Settings travel through OzellikleriOku and OzellikleriYaz, which must agree on names and
 * defaults because a value equal to its default is left out of the bag.
 */
#include "info/WebEtiketi.h"

#include "controls/Renkler.h"
#include "controls/Olculer.h"
#include "info/AdresAcici.h"

#include <QLabel>
#include <QMouseEvent>

QVariant OzellikCantasi::Oku(const QString &ad, const QVariant &varsayilan) const
{
    // The map itself compares keys with case, so reading and writing both fold the name: "Url" and
    // "URL" reach the same entry.
    return degerler_.value(ad.toLower(), varsayilan);
}

void OzellikCantasi::Yaz(const QString &ad, const QVariant &deger, const QVariant &varsayilan)
{
    // Removing the entry, rather than just skipping it, keeps an older value from coming back on
    // the next Oku, which then returns the default its caller passes.
    if (deger == varsayilan)
        degerler_.remove(ad.toLower());
    else
        degerler_.insert(ad.toLower(), deger);
}

WebEtiketi::WebEtiketi(QWidget *ust) : QWidget(ust), onRenk_(Renkler::DugmeMetni)
{
    Etiket = new QLabel(QStringLiteral("..."), this);
    Etiket->setCursor(Qt::PointingHandCursor);
    // Without tracking, movement would be reported only while a button is held down.
    Etiket->setMouseTracking(true);
    // The filter sees the label's events before the label does; eventFilter relies on this.
    Etiket->installEventFilter(this);
    url_ = AdresAcici::WebSitesi().toString();
    Boya(onRenk_);
    BoyutKurali();
}

QString WebEtiketi::Caption() const
{
    return Etiket->text();
}

void WebEtiketi::CaptionAyarla(const QString &metin)
{
    Etiket->setText(metin);
    BoyutKurali();
}

bool WebEtiketi::FontUnderline() const
{
    return Etiket->font().underline();
}

void WebEtiketi::FontUnderlineAyarla(bool acik)
{
    QFont f = Etiket->font();
    f.setUnderline(acik);
    Etiket->setFont(f);
}

void WebEtiketi::ForeColorAyarla(quint32 renk)
{
    onRenk_ = renk;
    Boya(renk);
}

QFont WebEtiketi::Font() const
{
    return Etiket->font();
}

void WebEtiketi::FontAyarla(const QFont &yazi)
{
    Etiket->setFont(yazi);
}

void WebEtiketi::AktifRenkAyarla(quint32 renk)
{
    aktifRenk_ = renk;
    // Paints at once but leaves onRenk_ alone, so ForeColor() still returns the resting colour.
    Boya(renk);
}

void WebEtiketi::Boya(quint32 renk)
{
    Renkler::YaziRengiVer(Etiket, renk);
}

QFont WebEtiketi::OrtamYazisi() const
{
    // Stands for "no font of its own": OzellikleriOku starts from it, and OzellikleriYaz leaves
    // out a font equal to it.
    return parentWidget() ? parentWidget()->font() : QWidget::font();
}

// The caption with a margin of 30 twips on every side.
void WebEtiketi::BoyutKurali()
{
    // The resize below can bring resizeEvent back here; the flag ends that second call at once.
    if (boyutlaniyor_)
        return;
    boyutlaniyor_ = true;
    const int kenar = Olculer::TwiptenPiksele(this, 30);
    Etiket->adjustSize();
    Etiket->move(kenar, kenar);
    // With a margin of 2 pixels and a label of 50 by 13, the widget becomes 54 by 17 and the label
    // sits at 2, 2.
    resize(Etiket->width() + 2 * kenar, Etiket->height() + 2 * kenar);
    boyutlaniyor_ = false;
}

void WebEtiketi::resizeEvent(QResizeEvent *olay)
{
    QWidget::resizeEvent(olay);
    // A size set from outside does not last: the rule puts back the one that fits the caption.
    BoyutKurali();
}

bool WebEtiketi::eventFilter(QObject *nesne, QEvent *olay)
{
    if (nesne == Etiket) {
        if (olay->type() == QEvent::MouseMove) {
            const auto *m = static_cast<QMouseEvent *>(olay);
            // Buttons are added up as bits, so left and middle together give 5; shift below is
            // built the same way, with Shift and Alt giving 5.
            const int dugme = (m->buttons() & Qt::LeftButton ? 1 : 0) | (m->buttons() & Qt::RightButton ? 2 : 0)
                              | (m->buttons() & Qt::MiddleButton ? 4 : 0);
            const int shift = (m->modifiers() & Qt::ShiftModifier ? 1 : 0) | (m->modifiers() & Qt::ControlModifier ? 2 : 0)
                              | (m->modifiers() & Qt::AltModifier ? 4 : 0);
            emit MouseMove(dugme, shift, m->position().x(), m->position().y());
        } else if (olay->type() == QEvent::MouseButtonRelease
                   && static_cast<QMouseEvent *>(olay)->button() == Qt::LeftButton
                   && Etiket->rect().contains(static_cast<QMouseEvent *>(olay)->position().toPoint())) {
            // Only a left release inside the label opens the address, so a press dragged off the
            // caption does nothing.
            AdresAcici::Ac(QUrl(url_));
        }
    }
    // The label's own handling still goes on after the signal or the click, since neither branch
    // returns early.
    return QWidget::eventFilter(nesne, olay);
}

void WebEtiketi::OzellikleriOku(const OzellikCantasi &c)
{
    Etiket->setText(c.Oku(QStringLiteral("Caption"), QStringLiteral("...")).toString());
    QFont yazi = OrtamYazisi();
    const QString kayitli = c.Oku(QStringLiteral("Font"), QString()).toString();
    // An empty entry means no font was stored, and the surrounding font stays. The underline is
    // set afterwards because it has its own entry and must win over the one in the font string.
    if (!kayitli.isEmpty())
        yazi.fromString(kayitli);
    yazi.setUnderline(c.Oku(QStringLiteral("FontUnderline"), false).toBool());
    onRenk_ = c.Oku(QStringLiteral("ForeColor"), Renkler::DugmeMetni).toUInt();
    Etiket->setFont(yazi);
    Boya(onRenk_);
    // Loading does not paint with AktifRenk: the stored ForeColor shows
    // until the window first applies its hover rule.
    aktifRenk_ = c.Oku(QStringLiteral("AktifRenk"), 0xFF0000u).toUInt();
    pasifRenk_ = c.Oku(QStringLiteral("PasifRenk"), 0x404080u).toUInt();
    renkDegistir_ = c.Oku(QStringLiteral("RenkDeğiştir"), false).toBool();
    url_ = c.Oku(QStringLiteral("Url"), AdresAcici::WebSitesi().toString()).toString();
    BoyutKurali();
}

void WebEtiketi::OzellikleriYaz(OzellikCantasi &c) const
{
    c.Yaz(QStringLiteral("Caption"), Caption(), QStringLiteral("..."));
    c.Yaz(QStringLiteral("FontUnderline"), FontUnderline(), false);
    c.Yaz(QStringLiteral("ForeColor"), onRenk_, Renkler::DugmeMetni);
    QFont yazi = Font();
    // Cleared so that an underlined caption in the surrounding font does not count as having a
    // font of its own; the underline was written above.
    yazi.setUnderline(false);
    c.Yaz(QStringLiteral("Font"), yazi.toString(), OrtamYazisi().toString());
    c.Yaz(QStringLiteral("PasifRenk"), pasifRenk_, 0x404080u);
    c.Yaz(QStringLiteral("AktifRenk"), aktifRenk_, 0xFF0000u);
    c.Yaz(QStringLiteral("Url"), url_, AdresAcici::WebSitesi().toString());
    c.Yaz(QStringLiteral("RenkDeğiştir"), renkDegistir_, false);
}
