#include "controls/TuşKuralları.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

class KuralSüzgeci : public QObject {
public:
    KuralSüzgeci(QObject *üst, TuşKuralları::Kural kural) : QObject(üst), kural_(std::move(kural)) {}
    void KuralDeğiştir(TuşKuralları::Kural kural) { kural_ = std::move(kural); }

    bool eventFilter(QObject *nesne, QEvent *olay) override
    {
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
        for (const char32_t c : metin.toUcs4()) {
            const char32_t d = kural_(c);
            değişti |= d != c;
            if (d == TuşKuralları::Sekme && c != TuşKuralları::Sekme)
                sekme = true;
            else if (d != TuşKuralları::Yut)
                yeni += QString::fromUcs4(&d, 1);
        }
        if (!değişti)
            return false;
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

    static int TuşKodu(const QString &metin)
    {
        if (metin == QLatin1String("\r"))
            return Qt::Key_Return;
        const QChar c = metin.at(0).toUpper();
        return c.unicode() < 0x80 ? int(c.unicode()) : int(Qt::Key_unknown);
    }

    void Gönder(QObject *nesne, QKeyEvent olay)
    {
        yeniden_ = true;
        QCoreApplication::sendEvent(nesne, &olay);
        yeniden_ = false;
    }

    TuşKuralları::Kural kural_;
    bool yeniden_ = false;
};

} // namespace

void TuşKuralları::Kur(QWidget *kutu, Kural kural)
{
    for (QObject *çocuk : kutu->children()) {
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
    if (c == U'\u0131')
        return U'I';
    if (c == U'i')
        return U'\u0130';
    const QString büyük = QString::fromUcs4(&c, 1).toUpper();
    return büyük.size() == 1 ? char32_t(büyük[0].unicode()) : c;
}

TuşKuralları::Kural TuşKuralları::Zincir(std::initializer_list<char32_t (*)(char32_t)> kurallar)
{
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
