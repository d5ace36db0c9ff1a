/*
 * Shows a single column of texts in rows of one height, drawn, scrolled and selected by the view
 * itself over a small model. The texts come either from a packed store, where most entries keep
 * only their difference from the one before, or from a function asked for a row when it is needed;
 * refilling by one way drops the other. Row changes go through the model, whose signals bring the
 * view's geometry, painting and accessibility notices up to date. The scroll bar counts rows, not
 * pixels, so painting, hit testing and scrolling all start from its value and the shared row
 * height.
 */
#include "controls/ListeKutusu.h"
#include "controls/ListeKutusuErisimi.h"

#include <QAccessible>

#include <QAbstractListModel>
#include <QApplication>
#include <QCursor>
#include <QPaintEvent>
#include <QItemSelectionModel>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <array>
#include <vector>

// Works in one of two modes, told apart by okuyucu_: when it is set, tembelSayi_ is the row count
// and the texts come from the function through the cache; otherwise both count and texts come from
// girdiler_.
class ListeKutusu::Model : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &ust = {}) const override
    {
        // A flat list: a valid parent is a row, and rows have no children.
        return ust.isValid() ? 0 : rowCount_();
    }

    QVariant data(const QModelIndex &yer, int rol) const override
    {
        if (!yer.isValid() || (rol != Qt::DisplayRole && rol != Qt::EditRole && rol != Qt::AccessibleTextRole))
            return {};
        return Metin(yer.row());
    }

    int rowCount_() const { return okuyucu_ ? tembelSayi_ : girdiler_.Sayi(); }

    QString Metin(int sira) const
    {
        if (sira < 0 || sira >= rowCount())
            return {};
        if (okuyucu_) {
            // The view asks for the same few rows again and again.
            QString &yer = onbellek_[size_t(sira) % onbellek_.size()].second;
            // Each row has one slot, its number modulo 256, so rows 44 and 300 share slot 44 and
            // push each other out. The number beside the text tells whose it is; it is written
            // after the text, so a reader that throws leaves the slot as it was.
            if (onbellek_[size_t(sira) % onbellek_.size()].first != sira) {
                yer = okuyucu_(sira);
                onbellek_[size_t(sira) % onbellek_.size()].first = sira;
            }
            return yer;
        }
        const std::string_view g = girdiler_.Girdi(sira);
        // The view points into a buffer that the next Girdi call overwrites, so the text is copied
        // out here.
        return QString::fromUtf8(g.data(), qsizetype(g.size()));
    }

    void Ekle(const QStringList &metinler)
    {
        // With nothing to add, the range below would end before it begins. With 3 rows and 2 new
        // texts it is 3 to 4.
        if (metinler.isEmpty())
            return;
        beginInsertRows({}, rowCount(), rowCount() + int(metinler.size()) - 1);
        for (const QString &m : metinler) {
            const QByteArray u = m.toUtf8();
            girdiler_.Ekle(std::string_view(u.constData(), size_t(u.size())));
        }
        endInsertRows();
    }

    bool YenidenDoldur(Girdiler g)
    {
        // Nothing is reset in this case: the old rows and the selection stay, and the caller
        // learns it from false.
        if (g.Bos())
            return false;
        beginResetModel();
        okuyucu_ = nullptr;
        tembelSayi_ = 0;
        OnbellegiBosalt();
        girdiler_ = std::move(g);
        endResetModel();
        return true;
    }

    void TembelDoldur(int sayi, Okuyucu oku)
    {
        beginResetModel();
        girdiler_ = {};
        okuyucu_ = std::move(oku);
        // Without a function the model is in the packed mode, whose store has just been emptied,
        // so the count must be 0 as well.
        tembelSayi_ = okuyucu_ ? sayi : 0;
        OnbellegiBosalt();
        endResetModel();
    }

    void SatiriCikar(int sira)
    {
        // Only a list filled by a function can lose a single row; packed entries depend on the
        // ones before them.
        if (!okuyucu_ || sira < 0 || sira >= tembelSayi_)
            return;
        beginRemoveRows({}, sira, sira);
        --tembelSayi_;
        // Every row after the removed one moves up by one, so cached texts would stand under wrong
        // numbers. From here the function is asked by the new numbers and must answer by them.
        OnbellegiBosalt();
        endRemoveRows();
    }

    void Temizle()
    {
        okuyucu_ = nullptr;
        tembelSayi_ = 0;
        OnbellegiBosalt();
        beginResetModel();
        girdiler_ = {};
        endResetModel();
    }

private:
    void OnbellegiBosalt()
    {
        // No row has the number -1, so an emptied slot never matches in Metin.
        for (auto &y : onbellek_)
            y = {-1, QString()};
    }

    Girdiler girdiler_;
    Okuyucu okuyucu_;
    int tembelSayi_ = 0;
    // Fresh slots hold the number 0 with an empty text and would pass for row 0; TembelDoldur
    // empties the cache before the function is first asked. Mutable because Metin, a const method,
    // fills it.
    mutable std::array<std::pair<int, QString>, 256> onbellek_{};
};

namespace {

// Writes a number seven bits to a byte, lowest first, with the high bit set on all but the last
// byte. 300 becomes AC 02, and numbers below 128 take one byte.
void SayiYaz(QByteArray &veri, size_t n)
{
    for (; n >= 0x80; n >>= 7)
        veri.append(char(0x80 | (n & 0x7F)));
    veri.append(char(n));
}

// Reads what SayiYaz wrote and leaves p just past it: AC 02 gives 44 + (2 << 7) = 300. There is no
// end to check against, so p must stand at the start of such a number.
size_t SayiOku(const char *&p)
{
    size_t n = 0;
    for (int kaydir = 0;; kaydir += 7) {
        const auto b = static_cast<unsigned char>(*p++);
        n |= size_t(b & 0x7F) << kaydir;
        if (!(b & 0x80))
            return n;
    }
}

} // namespace

void ListeKutusu::Girdiler::Ekle(std::string_view m)
{
    // A whole entry: its length and its bytes; the others: how many bytes
    // of the one before they begin with, then the rest.
    size_t ortak = 0;
    if (sayi_ % Adim == 0) {
        // The start of every Adim-th entry is noted, so that Girdi can begin decoding there
        // instead of at the first entry.
        tamlar_.push_back(quint32(veri_.size()));
    } else {
        // Compared byte by byte, so a shared beginning may end inside a UTF-8 letter ("ç" and "ö"
        // share their first byte); Girdi joins the bytes again before anyone reads them. After
        // "kalem", "kalemlik" is stored as 5, 3 and "lik".
        const size_t en = std::min(m.size(), onceki_.size());
        while (ortak < en && m[ortak] == onceki_[ortak])
            ++ortak;
        SayiYaz(veri_, ortak);
    }
    SayiYaz(veri_, m.size() - ortak);
    veri_.append(m.data() + ortak, qsizetype(m.size() - ortak));
    onceki_.assign(m);
    ++sayi_;
    sonSira_ = -1;
}

// Rebuilds an entry in son_ and returns a view of it, good only until the next call. Rows read in
// order cost one step each; any other row is reached from the nearest whole entry at or before it.
// If Adim were 16, row 37 would start at 32 and decode six entries.
std::string_view ListeKutusu::Girdiler::Girdi(int sira) const
{
    if (sira < 0 || sira >= sayi_)
        return {};
    int i = sira;
    const char *p = veri_.constData() + sonraki_;
    // Going on from the last position works only for the very next row, since son_ must still hold
    // the entry just before it. Ekle sets sonSira_ to -1, which also leads here.
    if (sira != sonSira_ + 1 || sonSira_ < 0) {
        i = sira - sira % Adim;
        p = veri_.constData() + tamlar_[size_t(sira / Adim)];
    }
    for (; i <= sira; ++i) {
        const size_t ortak = i % Adim == 0 ? 0 : SayiOku(p);
        const size_t kalan = SayiOku(p);
        // Cutting son_ to the shared length keeps the beginning taken from the entry before; the
        // rest is then appended.
        son_.resize(ortak);
        son_.append(p, kalan);
        p += kalan;
    }
    sonSira_ = sira;
    sonraki_ = p - veri_.constData();
    return son_;
}

// The reader's interface is set up before the view's own constructor,
// which already tells the accessibility layer of the new widget.
ListeKutusu::ListeKutusu(QWidget *ust) : QAbstractItemView((ListeKutusuErisimi::Kur(), ust)), model_(new Model(this))
{
    setModel(model_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The base view has a virtual slot for inserted rows, overridden below, but none that runs
    // after a removal, so the scroll range is renewed by the signal.
    connect(model_, &QAbstractItemModel::rowsRemoved, this, &ListeKutusu::Yenile);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &ListeKutusu::SecimDegisti);
    connect(model_, &QAbstractItemModel::modelReset, this, &ListeKutusu::ErisimeBildir);
    connect(model_, &QAbstractItemModel::rowsInserted, this, &ListeKutusu::ErisimeBildir);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, &ListeKutusu::ErisimeBildir);
}

void ListeKutusu::ErisimeBildir()
{
    if (!QAccessible::isActive())
        return;
    // This comes before the event is sent, so a reader that asks for the rows on hearing it finds
    // them already let go.
    if (auto *erisim = dynamic_cast<ListeKutusuErisimi *>(QAccessible::queryAccessibleInterface(this)))
        erisim->SatirlariBirak();
    QAccessibleEvent olay(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&olay);
}

void ListeKutusu::currentChanged(const QModelIndex &simdiki, const QModelIndex &onceki)
{
    QAbstractItemView::currentChanged(simdiki, onceki);
    // A reader follows the current row as keys and clicks move it.
    if (QAccessible::isActive() && simdiki.isValid()) {
        QAccessibleEvent secim(this, QAccessible::Selection);
        secim.setChild(simdiki.row());
        QAccessible::updateAccessibility(&secim);
        // Focus is announced only when the list has it; a row made current before that is
        // announced by focusInEvent.
        if (hasFocus()) {
            QAccessibleEvent odak(this, QAccessible::Focus);
            odak.setChild(simdiki.row());
            QAccessible::updateAccessibility(&odak);
        }
    }
}

void ListeKutusu::focusInEvent(QFocusEvent *olay)
{
    QAbstractItemView::focusInEvent(olay);
    if (QAccessible::isActive() && currentRow() >= 0) {
        QAccessibleEvent odak(this, QAccessible::Focus);
        odak.setChild(currentRow());
        QAccessible::updateAccessibility(&odak);
    }
}

int ListeKutusu::count() const
{
    return model_->rowCount();
}

void ListeKutusu::addItems(const QStringList &metinler)
{
    model_->Ekle(metinler);
}

bool ListeKutusu::YenidenDoldur(const std::function<void(const Ekleyici &)> &kaynak)
{
    // The entries are gathered aside and handed over at once, so the list shows its old rows until
    // the source is done, and keeps them if it throws or gives nothing.
    Girdiler g;
    kaynak([&g](std::string_view m) { g.Ekle(m); });
    return model_->YenidenDoldur(std::move(g));
}

bool ListeKutusu::YenidenDoldur(Girdiler girdiler)
{
    return model_->YenidenDoldur(std::move(girdiler));
}

void ListeKutusu::TembelDoldur(int sayi, Okuyucu oku)
{
    model_->TembelDoldur(sayi, std::move(oku));
}

void ListeKutusu::SatiriCikar(int sira)
{
    model_->SatiriCikar(sira);
}

void ListeKutusu::keyboardSearch(const QString &arama)
{
    if (!BasiylaBulucu) {
        QAbstractItemView::keyboardSearch(arama);
        return;
    }
    // Letters typed in quick succession make one beginning, as the toolkit's own.
    if (!yazilanZamani_.isValid() || yazilanZamani_.elapsed() > QApplication::keyboardInputInterval())
        yazilan_.clear();
    // The timer restarts with each key, so the pause is counted from the last one: "k" and then
    // "a" soon after looks for "ka". A negative answer leaves the current row where it is.
    yazilan_ += arama;
    yazilanZamani_.start();
    const int sira = BasiylaBulucu(yazilan_);
    if (sira >= 0)
        setCurrentRow(sira);
}

void ListeKutusu::clear()
{
    model_->Temizle();
}

QString ListeKutusu::Metin(int sira) const
{
    return model_->Metin(sira);
}

// Gives the first row whose text is exactly equal, or -1. It walks in order, which is the cheap
// way through the packed store.
int ListeKutusu::Bul(const QString &metin) const
{
    for (int i = 0; i < count(); ++i)
        if (Metin(i) == metin)
            return i;
    return -1;
}

int ListeKutusu::currentRow() const
{
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

void ListeKutusu::setCurrentRow(int sira)
{
    if (sira < 0 || sira >= count()) {
        // A row outside the list, such as -1, is the way to leave nothing selected and nothing
        // current.
        selectionModel()->clear();
        return;
    }
    const QModelIndex yer = model_->index(sira);
    selectionModel()->setCurrentIndex(yer, QItemSelectionModel::ClearAndSelect);
    scrollTo(yer);
}

int ListeKutusu::SatirYuksekligi() const
{
    // The first row's height, as the toolkit's list of uniform rows takes;
    // the text is the font's, so it is measured once for each font.
    if (satirYuksekligi_ <= 0) {
        QStyleOptionViewItem secenek;
        const_cast<ListeKutusu *>(this)->initViewItemOption(&secenek);
        const QModelIndex ilk = model_->index(0);
        // The font's height used for an empty list is not stored, so the first row to arrive is
        // still measured. Both results are at least 1 because other methods divide by them.
        if (ilk.isValid())
            satirYuksekligi_ = std::max(1, itemDelegateForIndex(ilk)->sizeHint(secenek, ilk).height());
        else
            return std::max(1, fontMetrics().height());
    }
    return satirYuksekligi_;
}

int ListeKutusu::IlkGorunen() const
{
    return verticalScrollBar()->value();
}

int ListeKutusu::SiganSatir() const
{
    // Only whole rows count: 250 pixels with rows of 20 give 12.
    return std::max(1, viewport()->height() / SatirYuksekligi());
}

int ListeKutusu::verticalOffset() const
{
    return IlkGorunen() * SatirYuksekligi();
}

QRect ListeKutusu::visualRect(const QModelIndex &yer) const
{
    if (!yer.isValid() || yer.model() != model_)
        return {};
    const int y = SatirYuksekligi();
    return {0, (yer.row() - IlkGorunen()) * y, viewport()->width(), y};
}

QModelIndex ListeKutusu::indexAt(const QPoint &nokta) const
{
    // Negative heights are turned away first, since division rounds towards zero and -5 / 20 would
    // hit the first visible row.
    if (nokta.y() < 0 || nokta.x() < 0 || nokta.x() >= viewport()->width())
        return {};
    const qint64 sira = IlkGorunen() + qint64(nokta.y() / SatirYuksekligi());
    return sira < count() ? model_->index(int(sira)) : QModelIndex();
}

void ListeKutusu::scrollTo(const QModelIndex &yer, ScrollHint ipucu)
{
    if (!yer.isValid())
        return;
    const int sira = yer.row();
    const int sigan = SiganSatir();
    const int ilk = IlkGorunen();
    int yeni = ilk;
    switch (ipucu) {
    case EnsureVisible:
        // Moves no further than needed: with row 10 on top and 12 rows fitting, row 25 gives 25 -
        // 12 + 1 = 14, so rows 14 to 25 show.
        if (sira < ilk)
            yeni = sira;
        else if (sira >= ilk + sigan)
            yeni = sira - sigan + 1;
        break;
    case PositionAtTop:
        yeni = sira;
        break;
    case PositionAtBottom:
        yeni = sira - sigan + 1;
        break;
    case PositionAtCenter:
        yeni = sira - sigan / 2;
        break;
    }
    // The scroll bar holds the value within its range, so a negative or too large row number needs
    // no check here.
    verticalScrollBar()->setValue(yeni);
}

QModelIndex ListeKutusu::moveCursor(CursorAction hareket, Qt::KeyboardModifiers)
{
    const int n = count();
    if (n == 0)
        return {};
    const int simdi = currentRow();
    // With no current row, End goes to the last row and any other key to the first.
    if (simdi < 0)
        return model_->index(hareket == MoveEnd ? n - 1 : 0);
    int sira = simdi;
    switch (hareket) {
    // One column: left and right step as up and down, as a list box's do.
    case MoveUp:
    case MoveLeft:
    case MovePrevious:
        sira = simdi - 1;
        break;
    case MoveDown:
    case MoveRight:
    case MoveNext:
        sira = simdi + 1;
        break;
    case MovePageUp:
        sira = simdi - SiganSatir();
        break;
    case MovePageDown:
        sira = simdi + SiganSatir();
        break;
    case MoveHome:
        sira = 0;
        break;
    case MoveEnd:
        sira = n - 1;
        break;
    }
    // Steps past either end stop at the first or last row rather than wrap round.
    return model_->index(std::clamp(sira, 0, n - 1));
}

void ListeKutusu::setSelection(const QRect &alan, QItemSelectionModel::SelectionFlags bayraklar)
{
    const int n = count();
    if (n == 0)
        return;
    const QRect duz = alan.normalized();
    const int y = SatirYuksekligi();
    // Parts above the viewport count as its first row. A rectangle that begins below the last row
    // returns without touching the selection; one that only ends there is cut to the last row.
    const qint64 ust = IlkGorunen() + qint64(std::max(0, duz.top()) / y);
    const qint64 alt = IlkGorunen() + qint64(std::max(0, duz.bottom()) / y);
    if (ust >= n)
        return;
    selectionModel()->select(QItemSelection(model_->index(int(ust)), model_->index(int(std::min<qint64>(alt, n - 1)))), bayraklar);
}

QRegion ListeKutusu::visualRegionForSelection(const QItemSelection &secim) const
{
    const int ilk = IlkGorunen();
    // One row more than fits whole, so that a row cut by the lower edge is included.
    const int son = ilk + SiganSatir();
    const int y = SatirYuksekligi();
    QRegion bolge;
    for (const QItemSelectionRange &aralik : secim) {
        const int ust = std::max(aralik.top(), ilk);
        const int alt = std::min(aralik.bottom(), son);
        if (ust <= alt)
            bolge += QRect(0, (ust - ilk) * y, viewport()->width(), (alt - ust + 1) * y);
    }
    return bolge;
}

void ListeKutusu::paintEvent(QPaintEvent *olay)
{
    QPainter boyaci(viewport());
    QStyleOptionViewItem taban;
    initViewItemOption(&taban);
    const bool etkin = isEnabled();
    const bool odakta = hasFocus() || viewport()->hasFocus();
    const QModelIndex guncel = currentIndex();
    const QModelIndex altindaki = viewport()->underMouse() ? indexAt(viewport()->mapFromGlobal(QCursor::pos())) : QModelIndex();
    const int y = SatirYuksekligi();
    // Only rows touching the area to be redrawn are painted: with row 5 on top and rows of 20
    // pixels, an area from 30 to 70 takes rows 6 to 8.
    const int ilk = IlkGorunen() + olay->rect().top() / y;
    const int son = std::min(count() - 1, IlkGorunen() + olay->rect().bottom() / y);
    for (int sira = ilk; sira <= son; ++sira) {
        const QModelIndex yer = model_->index(sira);
        // Each row starts from a fresh copy, so one row's selection, focus or hover marks do not
        // pass to the next.
        QStyleOptionViewItem secenek = taban;
        secenek.rect = visualRect(yer);
        secenek.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
        if (etkin)
            secenek.state |= QStyle::State_Enabled;
        if (selectionModel()->isSelected(yer))
            secenek.state |= QStyle::State_Selected;
        if (odakta && yer == guncel)
            secenek.state |= QStyle::State_HasFocus;
        if (yer == altindaki)
            secenek.state |= QStyle::State_MouseOver;
        secenek.palette.setCurrentColorGroup(!etkin ? QPalette::Disabled
                                             : isActiveWindow() ? QPalette::Active : QPalette::Inactive);
        itemDelegateForIndex(yer)->paint(&boyaci, secenek, yer);
    }
}

void ListeKutusu::updateGeometries()
{
    const int sigan = SiganSatir();
    QScrollBar *cubuk = verticalScrollBar();
    cubuk->setSingleStep(1);
    cubuk->setPageStep(sigan);
    // The top row can go only so far that the last page is full: 100 rows with 12 fitting give 0
    // to 88, and 88 shows rows 88 to 99. When all rows fit, the range is 0 to 0.
    cubuk->setRange(0, std::max(0, count() - sigan));
    QAbstractItemView::updateGeometries();
}

void ListeKutusu::scrollContentsBy(int, int)
{
    // The offset is counted in rows: the whole view is drawn again.
    viewport()->update();
}

void ListeKutusu::rowsInserted(const QModelIndex &ust, int ilk, int son)
{
    QAbstractItemView::rowsInserted(ust, ilk, son);
    Yenile();
}

void ListeKutusu::Yenile()
{
    updateGeometries();
    viewport()->update();
}

void ListeKutusu::changeEvent(QEvent *olay)
{
    // 0 means not measured. It is set before the base class handles the event, since that lays the
    // view out again and needs the new height.
    if (olay->type() == QEvent::FontChange || olay->type() == QEvent::StyleChange)
        satirYuksekligi_ = 0;
    QAbstractItemView::changeEvent(olay);
}
