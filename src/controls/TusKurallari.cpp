/*
 * Changes characters on their way into a box by running a rule over them. An event filter sits on
 * the box, and on the line edit of an editable combo box; a key whose text the rule changes is
 * swallowed and a new key event may be sent in its place, while input-method text is rewritten
 * inside its event. Pasted text does not arrive as typing, so one-line boxes that ask for it are
 * corrected after the insertion, through the line edit's signals.
 */
#include "controls/TusKurallari.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <memory>

namespace {

class KuralSuzgeci : public QObject {
public:
    KuralSuzgeci(QObject *ust, TusKurallari::Kural kural) : QObject(ust), kural_(std::move(kural)) {}
    void KuralDegistir(TusKurallari::Kural kural) { kural_ = std::move(kural); }

    bool eventFilter(QObject *nesne, QEvent *olay) override
    {
        // The key sent by Gonder comes through this same filter; without the flag the rule would
        // run on its own result.
        if (yeniden_)
            return false;
        if (olay->type() == QEvent::KeyPress)
            return TusaBak(nesne, static_cast<QKeyEvent *>(olay));
        if (olay->type() == QEvent::InputMethod)
            GirdiYontemineBak(static_cast<QInputMethodEvent *>(olay));
        return false;
    }

private:
    // Enter arrives with text "\r"; shortcuts with Ctrl are not typing.
    bool TusaBak(QObject *nesne, QKeyEvent *olay)
    {
        const QString metin = olay->text();
        if (metin.isEmpty() || (olay->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
            return false;
        QString yeni;
        bool degisti = false, sekme = false;
        for (const char32_t c : metin.toUcs4()) {
            const char32_t d = kural_(c);
            degisti |= d != c;
            if (d == TusKurallari::Sekme && c != TusKurallari::Sekme)
                sekme = true;
            else if (d != TusKurallari::Yut)
                yeni += QString::fromUcs4(&d, 1);
        }
        // An unchanged key goes on as the original event, with its own key code and modifiers.
        if (!degisti)
            return false;
        // A Tab made by the rule wins over other text of the key. With nothing left, nothing is
        // sent, yet the original key is still swallowed.
        if (sekme)
            Gonder(nesne, QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t")));
        else if (!yeni.isEmpty())
            Gonder(nesne, QKeyEvent(QEvent::KeyPress, TusKodu(yeni), olay->modifiers() & ~Qt::ShiftModifier, yeni));
        return true;
    }

    void GirdiYontemineBak(QInputMethodEvent *olay)
    {
        const QString metin = olay->commitString();
        if (metin.isEmpty())
            return;
        QString yeni;
        for (const char32_t c : metin.toUcs4()) {
            const char32_t d = kural_(c);
            if (d != TusKurallari::Yut)
                yeni += QString::fromUcs4(&d, 1);
        }
        // The replacement range is passed again because setCommitString would otherwise reset it
        // to zero.
        if (yeni != metin)
            olay->setCommitString(yeni, olay->replacementStart(), olay->replacementLength());
    }

    // Qt's codes for the basic Latin letters are the ASCII values of their capitals: "a" gives
    // 0x41, Key_A, while "İ" lies outside ASCII and gives Key_unknown. The text must not be empty.
    static int TusKodu(const QString &metin)
    {
        if (metin == QLatin1String("\r"))
            return Qt::Key_Return;
        const QChar c = metin.at(0).toUpper();
        return c.unicode() < 0x80 ? int(c.unicode()) : int(Qt::Key_unknown);
    }

    void Gonder(QObject *nesne, QKeyEvent olay)
    {
        yeniden_ = true;
        QCoreApplication::sendEvent(nesne, &olay);
        yeniden_ = false;
    }

    TusKurallari::Kural kural_;
    bool yeniden_ = false;
};

} // namespace

namespace {

// What the user put in by other means than typing: the rule on the
// inserted characters alone (what was there, stored or typed, stays), the
// caret kept where it was counted from the end.
void YapistirilaniDuzelt(QLineEdit *satir, const TusKurallari::Kural &kural)
{
    auto onceki = std::make_shared<QString>(satir->text());
    QObject::connect(satir, &QLineEdit::textChanged, satir, [onceki](const QString &m) { *onceki = m; });
    QObject::connect(satir, &QLineEdit::textEdited, satir, [satir, kural, onceki](const QString &metin) {
        const QString &eski = *onceki;
        // "abef" edited to "abXYef" gives bas 2 and son 2, so only "XY" goes through the rule.
        // Subtracting bas keeps the two ends from overlapping when characters repeat.
        qsizetype bas = 0, son = 0;
        while (bas < eski.size() && bas < metin.size() && eski[bas] == metin[bas])
            ++bas;
        while (son < eski.size() - bas && son < metin.size() - bas && eski[eski.size() - 1 - son] == metin[metin.size() - 1 - son])
            ++son;
        QString yeni;
        for (const char32_t c : metin.mid(bas, metin.size() - bas - son).toUcs4()) {
            const char32_t d = kural(c);
            if (d != TusKurallari::Yut && d != TusKurallari::Sekme && d != TusKurallari::Enter)
                yeni += QString::fromUcs4(&d, 1);
        }
        yeni = metin.left(bas) + yeni + metin.right(son);
        // setText clears the line's undo history, so it is called only when the rule changed
        // something.
        if (yeni == metin)
            return;
        const qsizetype sondan = metin.size() - satir->cursorPosition();
        satir->setText(yeni);
        satir->setCursorPosition(int(std::max<qsizetype>(0, yeni.size() - sondan)));
    });
}

} // namespace

void TusKurallari::Kur(QWidget *kutu, Kural kural, bool yapistirilanaDa)
{
    if (yapistirilanaDa) {
        auto *liste = qobject_cast<QComboBox *>(kutu);
        if (QLineEdit *satir = liste ? liste->lineEdit() : qobject_cast<QLineEdit *>(kutu))
            YapistirilaniDuzelt(satir, kural);
    }
    for (QObject *cocuk : kutu->children()) {
        // One filter per box: with a second one, both rules would run on the same key.
        if (auto *mevcut = dynamic_cast<KuralSuzgeci *>(cocuk)) {
            mevcut->KuralDegistir(std::move(kural));
            return;
        }
    }
    // As a child of the box, the filter is found by the next call and deleted with the box.
    auto *suzgec = new KuralSuzgeci(kutu, std::move(kural));
    kutu->installEventFilter(suzgec);
    // An editable combo box hands typing to its line edit, which may also
    // receive it directly.
    if (auto *liste = qobject_cast<QComboBox *>(kutu); liste && liste->lineEdit())
        liste->lineEdit()->installEventFilter(suzgec);
}

char32_t TusKurallari::EnterSekmeOlur(char32_t c)
{
    return c == Enter ? Sekme : c;
}

char32_t TusKurallari::KesmeAksanOlur(char32_t c)
{
    return c == U'\'' ? U'\u00B4' : c;
}

char32_t TusKurallari::BuyukHarfOlur(char32_t c)
{
    // The Turkish pairs are set by hand, since toUpper without a locale would turn i into I.
    if (c == U'\u0131')
        return U'I';
    if (c == U'i')
        return U'\u0130';
    const QString buyuk = QString::fromUcs4(&c, 1).toUpper();
    // "ß" becomes "SS", two characters, and so stays "ß".
    return buyuk.size() == 1 ? char32_t(buyuk[0].unicode()) : c;
}

TusKurallari::Kural TusKurallari::Zincir(std::initializer_list<char32_t (*)(char32_t)> kurallar)
{
    // The list's array ends with the call, so the returned rule carries its own copy.
    std::vector<char32_t (*)(char32_t)> sira(kurallar);
    return [sira](char32_t c) {
        for (auto *k : sira) {
            if (c == Yut)
                break;
            c = k(c);
        }
        return c;
    };
}
