/*
 * Installs an event filter on a field that recolours its label as focus comes and goes, and
 * selects the field's text on arrival.
 */
#include "controls/OdakDavranisi.h"

#include "controls/Renkler.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace {

class OdakSuzgeci : public QObject {
public:
    // The field is the filter's parent, so the filter is destroyed with it.
    OdakSuzgeci(QWidget *alan, QLabel *etiket) : QObject(alan), etiket_(etiket) {}

    bool eventFilter(QObject *nesne, QEvent *olay) override
    {
        if (olay->type() == QEvent::FocusIn) {
            // The value is stored as blue, green, red, so 0xFF0000 is full blue.
            if (etiket_)
                Boya(Renkler::Renk(0xFF0000));
            if (auto *satir = qobject_cast<QLineEdit *>(nesne))
                satir->selectAll();
            else if (auto *liste = qobject_cast<QComboBox *>(nesne); liste && liste->lineEdit())
                liste->lineEdit()->selectAll();
        } else if (olay->type() == QEvent::FocusOut && etiket_) {
            Boya(etiket_->window()->palette().color(QPalette::WindowText));
        }
        // False passes the event on, so the field still does its own focus handling.
        return false;
    }

private:
    void Boya(const QColor &renk) { Renkler::YaziRengiVer(etiket_, renk); }

    // Turns null if the label is destroyed before the field; the colouring is then skipped.
    QPointer<QLabel> etiket_;
};

} // namespace

void OdakDavranisi::Kur(QWidget *alan, QLabel *etiket)
{
    alan->installEventFilter(new OdakSuzgeci(alan, etiket));
}
