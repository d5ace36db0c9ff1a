/*
 * Answers accessibility queries about a list box with one small object per row, made when that row
 * is first asked for. child() registers a new row with the toolkit and keeps its id in satirlar_,
 * so later queries get the same object; childAt() and focusChild() work out a row number and go
 * through child() too. A row object holds just its number and reads text, place and state live
 * from the box. After rows shift, SatirlariBirak() must run, or an old object would speak for a
 * different entry.
 */
#include "controls/ListeKutusuErisimi.h"

#include "controls/ListeKutusu.h"
#include "controls/SayiliSatirTemsilcisi.h"

#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QWindow>

namespace {

class Satir : public QAccessibleInterface {
public:
    Satir(ListeKutusu *kutu, int sira) : kutu_(kutu), sira_(sira) {}

    // The lower bound is not tested here because child() refuses negative numbers before making a
    // row.
    bool isValid() const override { return kutu_ && sira_ < kutu_->count(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return kutu_ ? kutu_->window()->windowHandle() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(kutu_.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    void setText(QAccessible::Text, const QString &) override {}
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !isValid())
            return {};
        // A row "Roman" with a count of 12 is read as "Roman (12)". Zero is read as well; a
        // negative count adds nothing.
        QString metin = kutu_->Metin(sira_);
        // The count a results list draws beside a title is read with it.
        if (const auto *sayili = qobject_cast<const SayiliSatirTemsilcisi *>(kutu_->itemDelegate()))
            if (const int n = sayili->Sayi(sira_); n >= 0)
                metin += QStringLiteral(" (%1)").arg(n);
        return metin;
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        // visualRect() answers in viewport coordinates, while the toolkit expects screen
        // coordinates, so the corner is mapped and the size kept.
        const QRect r = kutu_->visualRect(kutu_->model()->index(sira_, 0));
        return QRect(kutu_->viewport()->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.selectable = s.focusable = true;
        const bool gecerli = kutu_->currentRow() == sira_;
        // A row can be current without being selected, so both are asked.
        s.selected = gecerli && kutu_->selectionModel()->isRowSelected(sira_, {});
        s.focused = gecerli && kutu_->hasFocus();
        const QRect r = kutu_->visualRect(kutu_->model()->index(sira_, 0));
        // A row scrolled out of the viewport still exists for the reader, but is reported as not
        // on screen.
        s.invisible = s.offscreen = !kutu_->viewport()->rect().intersects(r);
        return s;
    }

private:
    // Turns null when the box is destroyed, as the toolkit may still hold this object then;
    // isValid() becomes false and text, rect and state stop before using it.
    QPointer<ListeKutusu> kutu_;
    int sira_;
};

// Null for other classes lets the toolkit go on to its other sources of an interface.
QAccessibleInterface *Fabrika(const QString &sinif, QObject *nesne)
{
    if (sinif == QLatin1String("ListeKutusu"))
        if (auto *kutu = qobject_cast<ListeKutusu *>(nesne))
            return new ListeKutusuErisimi(kutu);
    return nullptr;
}

} // namespace

ListeKutusuErisimi::ListeKutusuErisimi(ListeKutusu *kutu) : QAccessibleWidget(kutu, QAccessible::List) {}

ListeKutusuErisimi::~ListeKutusuErisimi()
{
    SatirlariBirak();
}

ListeKutusu *ListeKutusuErisimi::Kutu() const
{
    return static_cast<ListeKutusu *>(widget());
}

int ListeKutusuErisimi::childCount() const
{
    return Kutu()->count();
}

QAccessibleInterface *ListeKutusuErisimi::child(int sira) const
{
    if (sira < 0 || sira >= childCount())
        return nullptr;
    if (const auto yer = satirlar_.constFind(sira); yer != satirlar_.cend())
        return QAccessible::accessibleInterface(*yer);
    // Registration hands the object to the toolkit's cache, so it must be released by id through
    // SatirlariBirak(), not deleted directly.
    auto *s = new Satir(Kutu(), sira);
    satirlar_.insert(sira, QAccessible::registerAccessibleInterface(s));
    return s;
}

int ListeKutusuErisimi::indexOfChild(const QAccessibleInterface *cocuk) const
{
    if (!cocuk)
        return -1;
    // The search runs over the rows made so far, not the whole list; an object that is not among
    // them gives -1.
    const QAccessible::Id kimlik = QAccessible::uniqueId(const_cast<QAccessibleInterface *>(cocuk));
    for (auto it = satirlar_.cbegin(); it != satirlar_.cend(); ++it)
        if (it.value() == kimlik)
            return it.key();
    return -1;
}

QAccessibleInterface *ListeKutusuErisimi::childAt(int x, int y) const
{
    const QPoint yer = Kutu()->viewport()->mapFromGlobal(QPoint(x, y));
    const QModelIndex i = Kutu()->indexAt(yer);
    return i.isValid() ? child(i.row()) : nullptr;
}

QAccessibleInterface *ListeKutusuErisimi::focusChild() const
{
    return Kutu()->hasFocus() && Kutu()->currentRow() >= 0 ? child(Kutu()->currentRow()) : nullptr;
}

QString ListeKutusuErisimi::text(QAccessible::Text t) const
{
    // The toolkit's answer comes first, and the labels are searched when the name is empty. The
    // mnemonic mark is stripped from the caption: "&Yazarlar" gives "Yazarlar", and "A && B" gives
    // "A & B".
    QString metin = QAccessibleWidget::text(t);
    // The toolkit looks for a label only among the list's siblings; a list
    // inside a frame of its own is named by its label all the same.
    if (t == QAccessible::Name && metin.isEmpty())
        for (const QLabel *etiket : Kutu()->window()->findChildren<QLabel *>())
            if (etiket->buddy() == Kutu())
                return etiket->text().replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    return metin;
}

void ListeKutusuErisimi::SatirlariBirak()
{
    // The ids are copied and the hash emptied before anything is deleted, so a lookup during
    // deletion cannot reach a row that is going.
    const auto kimlikler = satirlar_.values();
    satirlar_.clear();
    for (const QAccessible::Id k : kimlikler)
        QAccessible::deleteAccessibleInterface(k);
}

void ListeKutusuErisimi::Kur()
{
    // The static's initialiser runs a single time, so repeated calls do not install the factory
    // again.
    static const bool kuruldu = [] {
        QAccessible::installFactory(&Fabrika);
        return true;
    }();
    (void)kuruldu;
}
