/*
 * Installs an event filter that recolours a field's label as focus comes and goes and selects the
 * field's text on arrival. The filter is a child of the field, so it is destroyed with it.
 */
#include "controls/OdakDavranışı.h"

#include "controls/Renkler.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace {

class OdakSüzgeci : public QObject {
public:
    OdakSüzgeci(QWidget *alan, QLabel *etiket) : QObject(alan), etiket_(etiket) {}

    bool eventFilter(QObject *nesne, QEvent *olay) override
    {
        if (olay->type() == QEvent::FocusIn) {
            if (etiket_)
                Boya(Renkler::Renk(0xFF0000));
            if (auto *satır = qobject_cast<QLineEdit *>(nesne))
                satır->selectAll();
            else if (auto *liste = qobject_cast<QComboBox *>(nesne); liste && liste->lineEdit())
                liste->lineEdit()->selectAll();
        } else if (olay->type() == QEvent::FocusOut && etiket_) {
            // The label's own palette still holds the blue, so the ordinary colour comes from its
            // window.
            Boya(etiket_->window()->palette().color(QPalette::WindowText));
        }
        // The event goes on to the field, which still does its own focus handling.
        return false;
    }

private:
    void Boya(const QColor &renk) { Renkler::YazıRengiVer(etiket_, renk); }

    // Becomes null if the label is destroyed before the field.
    QPointer<QLabel> etiket_;
};

} // namespace

void OdakDavranışı::Kur(QWidget *alan, QLabel *etiket)
{
    alan->installEventFilter(new OdakSüzgeci(alan, etiket));
}
