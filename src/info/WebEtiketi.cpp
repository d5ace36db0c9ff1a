/*
 * Implements a link label and the bag of named settings it is loaded from and saved to. The inner
 * QLabel holds the caption and font and receives the mouse; the event filter turns its moves into
 * the MouseMove callback and a left click into a call of AdresAçıcı::Aç. BoyutKuralı keeps the
 * outer widget fitted around the caption. ÖzellikleriOku and ÖzellikleriYaz must use the same
 * names and defaults, because a value equal to its default is left out on saving and has to be
 * supplied again on loading.
 */
#include "info/WebEtiketi.h"

#include "controls/Renkler.h"
#include "controls/Ölçüler.h"
#include "info/AdresAçıcı.h"

#include <QLabel>
#include <QMouseEvent>

QVariant ÖzellikÇantası::Oku(const QString &ad, const QVariant &varsayılan) const
{
    return değerler_.value(ad.toLower(), varsayılan);
}

void ÖzellikÇantası::Yaz(const QString &ad, const QVariant &değer, const QVariant &varsayılan)
{
    if (değer == varsayılan)
        değerler_.remove(ad.toLower());
    else
        değerler_.insert(ad.toLower(), değer);
}

WebEtiketi::WebEtiketi(QWidget *üst) : QWidget(üst), önRenk_(Renkler::DüğmeMetni)
{
    Etiket = new QLabel(QStringLiteral("..."), this);
    Etiket->setCursor(Qt::PointingHandCursor);
    // Set on the inner label because that is the widget under the pointer; its moves without a
    // pressed button would otherwise never reach the filter.
    Etiket->setMouseTracking(true);
    Etiket->installEventFilter(this);
    url_ = AdresAçıcı::WebSitesi().toString();
    Boya(önRenk_);
    BoyutKuralı();
}

QString WebEtiketi::Caption() const
{
    return Etiket->text();
}

void WebEtiketi::CaptionAyarla(const QString &metin)
{
    Etiket->setText(metin);
    BoyutKuralı();
}

bool WebEtiketi::FontUnderline() const
{
    return Etiket->font().underline();
}

void WebEtiketi::FontUnderlineAyarla(bool açık)
{
    QFont f = Etiket->font();
    f.setUnderline(açık);
    Etiket->setFont(f);
}

void WebEtiketi::ForeColorAyarla(quint32 renk)
{
    // The hover rule sets colours through this method too, so önRenk_ is the last colour set, and
    // that is what ÖzellikleriYaz stores.
    önRenk_ = renk;
    Boya(renk);
}

QFont WebEtiketi::Font() const
{
    return Etiket->font();
}

void WebEtiketi::FontAyarla(const QFont &yazı)
{
    Etiket->setFont(yazı);
}

void WebEtiketi::AktifRenkAyarla(quint32 renk)
{
    // Paints at once but leaves önRenk_ alone, so ForeColor() can differ from the colour on screen
    // afterwards.
    aktifRenk_ = renk;
    Boya(renk);
}

void WebEtiketi::Boya(quint32 renk)
{
    Renkler::YazıRengiVer(Etiket, renk);
}

QFont WebEtiketi::OrtamYazısı() const
{
    // Loading starts from this font and saving compares with it, so a link in its window's own
    // font needs no Font entry and follows the window.
    return parentWidget() ? parentWidget()->font() : QWidget::font();
}

// The caption with a margin of 30 twips on every side.
void WebEtiketi::BoyutKuralı()
{
    // The resize below can bring a resizeEvent, which calls this method again; the flag ends that
    // inner call.
    if (boyutlanıyor_)
        return;
    boyutlanıyor_ = true;
    const int kenar = Ölçüler::TwiptenPiksele(this, 30);
    Etiket->adjustSize();
    Etiket->move(kenar, kenar);
    // At 96 dots per inch 30 twips are 2 pixels, so a caption of 80 by 16 gives a widget of 84 by
    // 20.
    resize(Etiket->width() + 2 * kenar, Etiket->height() + 2 * kenar);
    boyutlanıyor_ = false;
}

void WebEtiketi::resizeEvent(QResizeEvent *olay)
{
    QWidget::resizeEvent(olay);
    // A size set from outside is overruled here, since only the caption decides it.
    BoyutKuralı();
}

bool WebEtiketi::eventFilter(QObject *nesne, QEvent *olay)
{
    if (nesne == Etiket) {
        if (olay->type() == QEvent::MouseMove && MouseMove) {
            const auto *m = static_cast<QMouseEvent *>(olay);
            // Left, right and middle count 1, 2 and 4, so left and middle held together give 5.
            // Shift, Ctrl and Alt are summed the same way below.
            const int düğme = (m->buttons() & Qt::LeftButton ? 1 : 0) | (m->buttons() & Qt::RightButton ? 2 : 0)
                              | (m->buttons() & Qt::MiddleButton ? 4 : 0);
            const int shift = (m->modifiers() & Qt::ShiftModifier ? 1 : 0) | (m->modifiers() & Qt::ControlModifier ? 2 : 0)
                              | (m->modifiers() & Qt::AltModifier ? 4 : 0);
            MouseMove(düğme, shift, m->position().x(), m->position().y());
        } else if (olay->type() == QEvent::MouseButtonRelease
                   && static_cast<QMouseEvent *>(olay)->button() == Qt::LeftButton
                   && Etiket->rect().contains(static_cast<QMouseEvent *>(olay)->position().toPoint())) {
            // Reached only when the left button is released inside the caption, so dragging off
            // before letting go cancels the click.
            AdresAçıcı::Aç(QUrl(url_));
        }
    }
    return QWidget::eventFilter(nesne, olay);
}

void WebEtiketi::ÖzellikleriOku(const ÖzellikÇantası &ç)
{
    Etiket->setText(ç.Oku(QStringLiteral("Caption"), QStringLiteral("...")).toString());
    QFont yazı = OrtamYazısı();
    const QString kayıtlı = ç.Oku(QStringLiteral("Font"), QString()).toString();
    if (!kayıtlı.isEmpty())
        yazı.fromString(kayıtlı);
    // Must follow fromString, which replaces the whole font, underline included.
    yazı.setUnderline(ç.Oku(QStringLiteral("FontUnderline"), false).toBool());
    önRenk_ = ç.Oku(QStringLiteral("ForeColor"), Renkler::DüğmeMetni).toUInt();
    Etiket->setFont(yazı);
    Boya(önRenk_);
    // Loading does not paint with AktifRenk: the stored ForeColor shows
    // until the window first applies its hover rule.
    aktifRenk_ = ç.Oku(QStringLiteral("AktifRenk"), 0xFF0000u).toUInt();
    pasifRenk_ = ç.Oku(QStringLiteral("PasifRenk"), 0x404080u).toUInt();
    renkDeğiştir_ = ç.Oku(QStringLiteral("RenkDeğiştir"), false).toBool();
    url_ = ç.Oku(QStringLiteral("Url"), AdresAçıcı::WebSitesi().toString()).toString();
    // Comes last because both the caption and the font change the size.
    BoyutKuralı();
}

void WebEtiketi::ÖzellikleriYaz(ÖzellikÇantası &ç) const
{
    ç.Yaz(QStringLiteral("Caption"), Caption(), QStringLiteral("..."));
    ç.Yaz(QStringLiteral("FontUnderline"), FontUnderline(), false);
    ç.Yaz(QStringLiteral("ForeColor"), önRenk_, Renkler::DüğmeMetni);
    QFont yazı = Font();
    // The underline has its own entry; left in the copy, it would make a font that is otherwise
    // the default look changed.
    yazı.setUnderline(false);
    ç.Yaz(QStringLiteral("Font"), yazı.toString(), OrtamYazısı().toString());
    ç.Yaz(QStringLiteral("PasifRenk"), pasifRenk_, 0x404080u);
    ç.Yaz(QStringLiteral("AktifRenk"), aktifRenk_, 0xFF0000u);
    ç.Yaz(QStringLiteral("Url"), url_, AdresAçıcı::WebSitesi().toString());
    ç.Yaz(QStringLiteral("RenkDeğiştir"), renkDeğiştir_, false);
}
