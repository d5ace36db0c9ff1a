/*
 * Passes typed characters through a box's rule before the box sees them. An event filter handles
 * key presses by swallowing the original and sending a replacement, and input-method text by
 * editing the event in place. Where asked, signal handlers on the line edit also correct text that
 * was inserted by other means.
 */
#include "controls/TuşKuralları.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <memory>

namespace {

class KuralSüzgeci : public QObject {
public:
    KuralSüzgeci(QObject *üst, TuşKuralları::Kural kural) : QObject(üst), kural_(std::move(kural)) {}
    void KuralDeğiştir(TuşKuralları::Kural kural) { kural_ = std::move(kural); }

    bool eventFilter(QObject *nesne, QEvent *olay) override
    {
        // A replacement key press comes back through this filter, and must pass without the rule
        // being applied again.
        if (yeniden_)
            return false;
        if (olay->type() == QEvent::KeyPress)
            return TuşaBak(nesne, static_cast<QKeyEvent *>(olay));
        if (olay->type() == QEvent::InputMethod)
            GirdiYöntemineBak(static_cast<QInputMethodEvent *>(olay));
        return false;
    }

private:
    // Enter arrives with text "\r"; shortcuts with Ctrl are not typing.
    bool TuşaBak(QObject *nesne, QKeyEvent *olay)
    {
        const QString metin = olay->text();
        if (metin.isEmpty() || (olay->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
            return false;
        QString yeni;
        bool değişti = false, sekme = false;
        // Going by code points keeps a surrogate pair together as one character for the rule.
        for (const char32_t c : metin.toUcs4()) {
            const char32_t d = kural_(c);
            değişti |= d != c;
            // A Tab made by the rule becomes a key press of its own; a Tab that was typed counts
            // as unchanged.
            if (d == TuşKuralları::Sekme && c != TuşKuralları::Sekme)
                sekme = true;
            else if (d != TuşKuralları::Yut)
                yeni += QString::fromUcs4(&d, 1);
        }
        if (!değişti)
            return false;
        // A Tab takes precedence over other text from the same key. If everything was swallowed,
        // nothing is sent, but the original is still consumed.
        if (sekme)
            Gönder(nesne, QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t")));
        else if (!yeni.isEmpty())
            Gönder(nesne, QKeyEvent(QEvent::KeyPress, TuşKodu(yeni), olay->modifiers() & ~Qt::ShiftModifier, yeni));
        return true;
    }

    void GirdiYöntemineBak(QInputMethodEvent *olay)
    {
        const QString metin = olay->commitString();
        if (metin.isEmpty())
            return;
        QString yeni;
        for (const char32_t c : metin.toUcs4()) {
            const char32_t d = kural_(c);
            if (d != TuşKuralları::Yut)
                yeni += QString::fromUcs4(&d, 1);
        }
        if (yeni != metin)
            olay->setCommitString(yeni, olay->replacementStart(), olay->replacementLength());
    }

    // Needs non-empty text. Qt's codes for ASCII letters are those of the capitals, so "a" gives
    // 0x41; "İ" lies outside ASCII and gives Key_unknown.
    static int TuşKodu(const QString &metin)
    {
        if (metin == QLatin1String("\r"))
            return Qt::Key_Return;
        const QChar c = metin.at(0).toUpper();
        return c.unicode() < 0x80 ? int(c.unicode()) : int(Qt::Key_unknown);
    }

    void Gönder(QObject *nesne, QKeyEvent olay)
    {
        // sendEvent returns after delivery, so the flag covers just this event, including a combo
        // box's forwarding of it to its line edit, which the same filter watches.
        yeniden_ = true;
        QCoreApplication::sendEvent(nesne, &olay);
        yeniden_ = false;
    }

    TuşKuralları::Kural kural_;
    bool yeniden_ = false;
};

} // namespace

namespace {

// What the user put in by other means than typing: the rule on the
// inserted characters alone (what was there, stored or typed, stays), the
// caret kept where it was counted from the end.
void YapıştırılanıDüzelt(QLineEdit *satır, const TuşKuralları::Kural &kural)
{
    // Shared by both handlers. The second needs the text from before the edit, and relies on
    // textEdited being emitted ahead of textChanged.
    auto önceki = std::make_shared<QString>(satır->text());
    QObject::connect(satır, &QLineEdit::textChanged, satır, [önceki](const QString &m) { *önceki = m; });
    QObject::connect(satır, &QLineEdit::textEdited, satır, [satır, kural, önceki](const QString &metin) {
        const QString &eski = *önceki;
        // Finds the inserted part as what lies between the common beginning and the common end.
        // "ad" becoming "abcd" gives baş 1 and son 1, so the rule sees "bc". The bounds on son
        // keep the two ends from overlapping when letters repeat.
        qsizetype baş = 0, son = 0;
        while (baş < eski.size() && baş < metin.size() && eski[baş] == metin[baş])
            ++baş;
        while (son < eski.size() - baş && son < metin.size() - baş && eski[eski.size() - 1 - son] == metin[metin.size() - 1 - son])
            ++son;
        QString yeni;
        for (const char32_t c : metin.mid(baş, metin.size() - baş - son).toUcs4()) {
            const char32_t d = kural(c);
            if (d != TuşKuralları::Yut && d != TuşKuralları::Sekme && d != TuşKuralları::Enter)
                yeni += QString::fromUcs4(&d, 1);
        }
        yeni = metin.left(baş) + yeni + metin.right(son);
        if (yeni == metin)
            return;
        // Measured before setText, which moves the caret. With "abcd" and the caret at 3, sondan
        // is 1; if "b" is swallowed, the caret lands at 2 in "acd". setText does not emit
        // textEdited, so this handler is not entered again.
        const qsizetype sondan = metin.size() - satır->cursorPosition();
        satır->setText(yeni);
        satır->setCursorPosition(int(std::max<qsizetype>(0, yeni.size() - sondan)));
    });
}

} // namespace

void TuşKuralları::Kur(QWidget *kutu, Kural kural, bool yapıştırılanaDa)
{
    // Comes first because it copies the rule, which is moved away below.
    if (yapıştırılanaDa) {
        auto *liste = qobject_cast<QComboBox *>(kutu);
        if (QLineEdit *satır = liste ? liste->lineEdit() : qobject_cast<QLineEdit *>(kutu))
            YapıştırılanıDüzelt(satır, kural);
    }
    for (QObject *çocuk : kutu->children()) {
        // KuralSüzgeci has no Q_OBJECT, so qobject_cast could not tell it from other children. A
        // filter found here is already installed and just takes the new rule.
        if (auto *mevcut = dynamic_cast<KuralSüzgeci *>(çocuk)) {
            mevcut->KuralDeğiştir(std::move(kural));
            return;
        }
    }
    auto *süzgeç = new KuralSüzgeci(kutu, std::move(kural));
    kutu->installEventFilter(süzgeç);
    // An editable combo box hands typing to its line edit, which may also
    // receive it directly.
    if (auto *liste = qobject_cast<QComboBox *>(kutu); liste && liste->lineEdit())
        liste->lineEdit()->installEventFilter(süzgeç);
}

char32_t TuşKuralları::EnterSekmeOlur(char32_t c)
{
    return c == Enter ? Sekme : c;
}

char32_t TuşKuralları::KesmeAksanOlur(char32_t c)
{
    return c == U'\'' ? U'\u00B4' : c;
}

char32_t TuşKuralları::BüyükHarfOlur(char32_t c)
{
    // The two Turkish pairs are set by hand, because QString::toUpper ignores the locale and would
    // turn "i" into "I".
    if (c == U'\u0131')
        return U'I';
    if (c == U'i')
        return U'\u0130';
    const QString büyük = QString::fromUcs4(&c, 1).toUpper();
    // A capital longer than one UTF-16 unit is refused: "ß" would become "SS", so it stays "ß".
    return büyük.size() == 1 ? char32_t(büyük[0].unicode()) : c;
}

TuşKuralları::Kural TuşKuralları::Zincir(std::initializer_list<char32_t (*)(char32_t)> kurallar)
{
    // The rules are copied into a vector because the initializer list's array does not outlive the
    // call, while the returned function does.
    std::vector<char32_t (*)(char32_t)> sıra(kurallar);
    return [sıra](char32_t c) {
        for (auto *k : sıra) {
            if (c == Yut)
                break;
            c = k(c);
        }
        return c;
    };
}
