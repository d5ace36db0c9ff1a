/*
 * Shows a one-column text list as a view of equally high rows over its own model. Rows come either
 * from a packed store in memory or from a reader function that is asked for a row when it is
 * wanted; the filling methods switch between the two. The view overrides work by arithmetic on the
 * scroll bar, which counts rows, the cached row height and the viewport size. A change in the
 * number of rows must therefore reach updateGeometries, or the scroll range no longer fits.
 */
#include "controls/ListeKutusu.h"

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

// Has two sources of rows, and okuyucu_ decides: when set, rows come from it and tembelSayı_ is
// their number; otherwise both come from girdiler_.
class ListeKutusu::Model : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &üst = {}) const override
    {
        // A flat list: no row has children.
        return üst.isValid() ? 0 : rowCount_();
    }

    QVariant data(const QModelIndex &yer, int rol) const override
    {
        if (!yer.isValid() || (rol != Qt::DisplayRole && rol != Qt::EditRole && rol != Qt::AccessibleTextRole))
            return {};
        return Metin(yer.row());
    }

    int rowCount_() const { return okuyucu_ ? tembelSayı_ : girdiler_.Sayı(); }

    QString Metin(int sıra) const
    {
        if (sıra < 0 || sıra >= rowCount())
            return {};
        if (okuyucu_) {
            // The view asks for the same few rows again and again.
            QString &yer = önbellek_[size_t(sıra) % önbellek_.size()].second;
            // Each row has one possible slot, its number modulo 256, so rows 5 and 261 displace
            // each other and the stored number tells whose text is there. It is written after the
            // text, so a reader that throws leaves the slot unclaimed.
            if (önbellek_[size_t(sıra) % önbellek_.size()].first != sıra) {
                yer = okuyucu_(sıra);
                önbellek_[size_t(sıra) % önbellek_.size()].first = sıra;
            }
            return yer;
        }
        // The view points into the store's decoding buffer and lasts only until the next Girdi
        // call; fromUtf8 copies it in time.
        const std::string_view g = girdiler_.Girdi(sıra);
        return QString::fromUtf8(g.data(), qsizetype(g.size()));
    }

    void Ekle(const QStringList &metinler)
    {
        // beginInsertRows needs a last row not before the first, which an empty list would break.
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
        // An empty filling is refused and the present rows stay.
        if (g.Boş())
            return false;
        beginResetModel();
        okuyucu_ = nullptr;
        tembelSayı_ = 0;
        ÖnbelleğiBoşalt();
        girdiler_ = std::move(g);
        endResetModel();
        return true;
    }

    void TembelDoldur(int sayı, Okuyucu oku)
    {
        beginResetModel();
        girdiler_ = {};
        okuyucu_ = std::move(oku);
        // A null reader means no rows, whatever number was given.
        tembelSayı_ = okuyucu_ ? sayı : 0;
        ÖnbelleğiBoşalt();
        endResetModel();
    }

    // Works for reader rows only. The rows after this one move up, so the cached texts no longer
    // match their numbers. The reader must already answer by the new numbering, as endRemoveRows
    // makes the view ask again.
    void SatırıÇıkar(int sıra)
    {
        if (!okuyucu_ || sıra < 0 || sıra >= tembelSayı_)
            return;
        beginRemoveRows({}, sıra, sıra);
        --tembelSayı_;
        ÖnbelleğiBoşalt();
        endRemoveRows();
    }

    void Temizle()
    {
        okuyucu_ = nullptr;
        tembelSayı_ = 0;
        ÖnbelleğiBoşalt();
        beginResetModel();
        girdiler_ = {};
        endResetModel();
    }

private:
    void ÖnbelleğiBoşalt()
    {
        for (auto &y : önbellek_)
            y = {-1, QString()};
    }

    Girdiler girdiler_;
    Okuyucu okuyucu_;
    int tembelSayı_ = 0;
    // Starts with 0 as the row number in each slot, which would pass for row 0; TembelDoldur sets
    // them to -1 before a reader is used.
    mutable std::array<std::pair<int, QString>, 256> önbellek_{};
};

namespace {

// Seven bits to a byte, lowest first, with the high bit set while more follow: 300 becomes 0xAC
// 0x02, and numbers below 128 take one byte.
void SayıYaz(QByteArray &veri, size_t n)
{
    for (; n >= 0x80; n >>= 7)
        veri.append(char(0x80 | (n & 0x7F)));
    veri.append(char(n));
}

// The reverse of SayıYaz, leaving p after the number: 0xAC 0x02 gives 44 + (2 << 7) = 300. It
// stops only at a byte without the high bit, so p must stand at the start of a written number.
size_t SayıOku(const char *&p)
{
    size_t n = 0;
    for (int kaydır = 0;; kaydır += 7) {
        const auto b = static_cast<unsigned char>(*p++);
        n |= size_t(b & 0x7F) << kaydır;
        if (!(b & 0x80))
            return n;
    }
}

} // namespace

// After "kalem", the entry "kalemlik" is stored as 5, 3 and "lik". Every Adım-th entry is stored
// whole and its offset kept in tamlar_, which bounds how far Girdi must go back.
void ListeKutusu::Girdiler::Ekle(std::string_view m)
{
    // A whole entry: its length and its bytes; the others: how many bytes
    // of the one before they begin with, then the rest.
    size_t ortak = 0;
    if (sayı_ % Adım == 0) {
        tamlar_.push_back(quint32(veri_.size()));
    } else {
        const size_t en = std::min(m.size(), önceki_.size());
        // Bytes are compared, so the split may fall inside a UTF-8 character; Girdi joins the
        // bytes again before anything decodes them.
        while (ortak < en && m[ortak] == önceki_[ortak])
            ++ortak;
        SayıYaz(veri_, ortak);
    }
    SayıYaz(veri_, m.size() - ortak);
    veri_.append(m.data() + ortak, qsizetype(m.size() - ortak));
    önceki_.assign(m);
    ++sayı_;
    // Makes the next Girdi start from a whole entry.
    sonSıra_ = -1;
}

// Rebuilds an entry in son_ and returns a view of it, overwritten by the next call. Reading in
// ascending order decodes one entry a call; a jump starts at the whole entry at or before sıra, so
// one with sıra % Adım equal to 3 takes four steps.
std::string_view ListeKutusu::Girdiler::Girdi(int sıra) const
{
    if (sıra < 0 || sıra >= sayı_)
        return {};
    int i = sıra;
    const char *p = veri_.constData() + sonraki_;
    // The second test matters for row 0 when nothing has been read: -1 + 1 equals 0, yet sonraki_
    // is no position to rely on.
    if (sıra != sonSıra_ + 1 || sonSıra_ < 0) {
        i = sıra - sıra % Adım;
        p = veri_.constData() + tamlar_[size_t(sıra / Adım)];
    }
    for (; i <= sıra; ++i) {
        const size_t ortak = i % Adım == 0 ? 0 : SayıOku(p);
        const size_t kalan = SayıOku(p);
        // son_ still holds the entry before; cutting it to the shared length leaves the beginning
        // to which the rest is added.
        son_.resize(ortak);
        son_.append(p, kalan);
        p += kalan;
    }
    sonSıra_ = sıra;
    sonraki_ = p - veri_.constData();
    return son_;
}

ListeKutusu::ListeKutusu(QWidget *üst) : QAbstractItemView(üst), model_(new Model(this))
{
    // Comes first, because it creates the selection model used below.
    setModel(model_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The base class has a virtual function for inserted rows but none for removed ones, hence the
    // signal.
    connect(model_, &QAbstractItemModel::rowsRemoved, this, &ListeKutusu::Yenile);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // SeçimDeğişti is a plain callback, which blockSignals on this list would not silence by
        // itself.
        if (!signalsBlocked() && SeçimDeğişti)
            SeçimDeğişti();
    });
}

int ListeKutusu::count() const
{
    return model_->rowCount();
}

void ListeKutusu::addItems(const QStringList &metinler)
{
    model_->Ekle(metinler);
}

// The source fills a separate store, so the old rows stay until it has finished, and also when it
// throws or adds nothing.
bool ListeKutusu::YenidenDoldur(const std::function<void(const Ekleyici &)> &kaynak)
{
    Girdiler g;
    kaynak([&g](std::string_view m) { g.Ekle(m); });
    return model_->YenidenDoldur(std::move(g));
}

bool ListeKutusu::YenidenDoldur(Girdiler girdiler)
{
    return model_->YenidenDoldur(std::move(girdiler));
}

void ListeKutusu::TembelDoldur(int sayı, Okuyucu oku)
{
    model_->TembelDoldur(sayı, std::move(oku));
}

void ListeKutusu::SatırıÇıkar(int sıra)
{
    model_->SatırıÇıkar(sıra);
}

void ListeKutusu::keyboardSearch(const QString &arama)
{
    if (!BaşıylaBulucu) {
        QAbstractItemView::keyboardSearch(arama);
        return;
    }
    // Letters typed in quick succession make one beginning, as the toolkit's own.
    if (!yazılanZamanı_.isValid() || yazılanZamanı_.elapsed() > QApplication::keyboardInputInterval())
        yazılan_.clear();
    // "k" and then "a" within the interval search for "ka"; each key restarts the clock. A
    // negative answer leaves the current row, but the letters stay.
    yazılan_ += arama;
    yazılanZamanı_.start();
    const int sıra = BaşıylaBulucu(yazılan_);
    if (sıra >= 0)
        setCurrentRow(sıra);
}

void ListeKutusu::clear()
{
    model_->Temizle();
}

QString ListeKutusu::Metin(int sıra) const
{
    return model_->Metin(sıra);
}

// Exact comparison, first match, -1 when none. Going upwards keeps packed entries on the one-step
// path of Girdi; with a reader, each row not cached is fetched.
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

void ListeKutusu::setCurrentRow(int sıra)
{
    // An out-of-range row, such as -1, clears both the selection and the current row.
    if (sıra < 0 || sıra >= count()) {
        selectionModel()->clear();
        return;
    }
    const QModelIndex yer = model_->index(sıra);
    selectionModel()->setCurrentIndex(yer, QItemSelectionModel::ClearAndSelect);
    scrollTo(yer);
}

int ListeKutusu::SatırYüksekliği() const
{
    // The first row's height, as the toolkit's list of uniform rows takes;
    // the text is the font's, so it is measured once for each font.
    if (satırYüksekliği_ <= 0) {
        QStyleOptionViewItem seçenek;
        const_cast<ListeKutusu *>(this)->initViewItemOption(&seçenek);
        const QModelIndex ilk = model_->index(0);
        // The height used for an empty list is not stored, so the first real row is still
        // measured. The minimum of 1 protects the divisions by this height.
        if (ilk.isValid())
            satırYüksekliği_ = std::max(1, itemDelegateForIndex(ilk)->sizeHint(seçenek, ilk).height());
        else
            return std::max(1, fontMetrics().height());
    }
    return satırYüksekliği_;
}

int ListeKutusu::İlkGörünen() const
{
    return verticalScrollBar()->value();
}

int ListeKutusu::SığanSatır() const
{
    // Counts whole rows only: 100 pixels at 30 each give 3. At least 1, so that paging moves even
    // in a very low view.
    return std::max(1, viewport()->height() / SatırYüksekliği());
}

int ListeKutusu::verticalOffset() const
{
    return İlkGörünen() * SatırYüksekliği();
}

QRect ListeKutusu::visualRect(const QModelIndex &yer) const
{
    if (!yer.isValid() || yer.model() != model_)
        return {};
    const int y = SatırYüksekliği();
    // Rows above the view get negative positions: with 10 first and a height of 20, row 8 lies at
    // -40.
    return {0, (yer.row() - İlkGörünen()) * y, viewport()->width(), y};
}

QModelIndex ListeKutusu::indexAt(const QPoint &nokta) const
{
    // Integer division rounds towards zero, so a point slightly above the view would otherwise hit
    // the first visible row.
    if (nokta.y() < 0 || nokta.x() < 0 || nokta.x() >= viewport()->width())
        return {};
    const qint64 sıra = İlkGörünen() + qint64(nokta.y() / SatırYüksekliği());
    return sıra < count() ? model_->index(int(sıra)) : QModelIndex();
}

void ListeKutusu::scrollTo(const QModelIndex &yer, ScrollHint ipucu)
{
    if (!yer.isValid())
        return;
    const int sıra = yer.row();
    const int sığan = SığanSatır();
    const int ilk = İlkGörünen();
    int yeni = ilk;
    switch (ipucu) {
    // Moves as little as possible: with rows 10 to 14 in view, row 17 makes 13 the first row, and
    // row 12 changes nothing.
    case EnsureVisible:
        if (sıra < ilk)
            yeni = sıra;
        else if (sıra >= ilk + sığan)
            yeni = sıra - sığan + 1;
        break;
    case PositionAtTop:
        yeni = sıra;
        break;
    case PositionAtBottom:
        yeni = sıra - sığan + 1;
        break;
    case PositionAtCenter:
        yeni = sıra - sığan / 2;
        break;
    }
    // The scroll bar limits the value to its range, so a negative result above is harmless.
    verticalScrollBar()->setValue(yeni);
}

QModelIndex ListeKutusu::moveCursor(CursorAction hareket, Qt::KeyboardModifiers)
{
    const int n = count();
    if (n == 0)
        return {};
    const int şimdi = currentRow();
    // With no current row, any key but End goes to the first.
    if (şimdi < 0)
        return model_->index(hareket == MoveEnd ? n - 1 : 0);
    int sıra = şimdi;
    switch (hareket) {
    // One column: left and right step as up and down, as a list box's do.
    case MoveUp:
    case MoveLeft:
    case MovePrevious:
        sıra = şimdi - 1;
        break;
    case MoveDown:
    case MoveRight:
    case MoveNext:
        sıra = şimdi + 1;
        break;
    case MovePageUp:
        sıra = şimdi - SığanSatır();
        break;
    case MovePageDown:
        sıra = şimdi + SığanSatır();
        break;
    case MoveHome:
        sıra = 0;
        break;
    case MoveEnd:
        sıra = n - 1;
        break;
    }
    // Steps past either end stop there: a page down from the last but one row lands on the last.
    return model_->index(std::clamp(sıra, 0, n - 1));
}

void ListeKutusu::setSelection(const QRect &alan, QItemSelectionModel::SelectionFlags bayraklar)
{
    const int n = count();
    if (n == 0)
        return;
    // A rectangle dragged upwards or to the left has negative sizes until it is normalized.
    const QRect düz = alan.normalized();
    const int y = SatırYüksekliği();
    const qint64 üst = İlkGörünen() + qint64(std::max(0, düz.top()) / y);
    const qint64 alt = İlkGörünen() + qint64(std::max(0, düz.bottom()) / y);
    if (üst >= n)
        return;
    // The end is limited to the last row, so dragging below the text selects up to it.
    selectionModel()->select(QItemSelection(model_->index(int(üst)), model_->index(int(std::min<qint64>(alt, n - 1)))), bayraklar);
}

QRegion ListeKutusu::visualRegionForSelection(const QItemSelection &seçim) const
{
    const int ilk = İlkGörünen();
    // One more than the whole rows that fit, to include a row cut off at the bottom edge.
    const int son = ilk + SığanSatır();
    const int y = SatırYüksekliği();
    QRegion bölge;
    for (const QItemSelectionRange &aralık : seçim) {
        const int üst = std::max(aralık.top(), ilk);
        const int alt = std::min(aralık.bottom(), son);
        if (üst <= alt)
            bölge += QRect(0, (üst - ilk) * y, viewport()->width(), (alt - üst + 1) * y);
    }
    return bölge;
}

void ListeKutusu::paintEvent(QPaintEvent *olay)
{
    QPainter boyacı(viewport());
    QStyleOptionViewItem taban;
    initViewItemOption(&taban);
    const bool etkin = isEnabled();
    const bool odakta = hasFocus() || viewport()->hasFocus();
    const QModelIndex güncel = currentIndex();
    const QModelIndex altındaki = viewport()->underMouse() ? indexAt(viewport()->mapFromGlobal(QCursor::pos())) : QModelIndex();
    const int y = SatırYüksekliği();
    // Only the rows touched by the damaged area are drawn, so the cost does not grow with the
    // list.
    const int ilk = İlkGörünen() + olay->rect().top() / y;
    const int son = std::min(count() - 1, İlkGörünen() + olay->rect().bottom() / y);
    for (int sıra = ilk; sıra <= son; ++sıra) {
        const QModelIndex yer = model_->index(sıra);
        QStyleOptionViewItem seçenek = taban;
        seçenek.rect = visualRect(yer);
        // The base option describes the widget as a whole; these flags are cleared and set again
        // for each row.
        seçenek.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
        if (etkin)
            seçenek.state |= QStyle::State_Enabled;
        if (selectionModel()->isSelected(yer))
            seçenek.state |= QStyle::State_Selected;
        if (odakta && yer == güncel)
            seçenek.state |= QStyle::State_HasFocus;
        if (yer == altındaki)
            seçenek.state |= QStyle::State_MouseOver;
        seçenek.palette.setCurrentColorGroup(!etkin ? QPalette::Disabled
                                             : isActiveWindow() ? QPalette::Active : QPalette::Inactive);
        itemDelegateForIndex(yer)->paint(&boyacı, seçenek, yer);
    }
}

void ListeKutusu::updateGeometries()
{
    const int sığan = SığanSatır();
    QScrollBar *çubuk = verticalScrollBar();
    çubuk->setSingleStep(1);
    çubuk->setPageStep(sığan);
    // The last position still fills the view: 100 rows with 10 fitting give 0 to 90.
    çubuk->setRange(0, std::max(0, count() - sığan));
    QAbstractItemView::updateGeometries();
}

void ListeKutusu::scrollContentsBy(int, int)
{
    // The offset is counted in rows: the whole view is drawn again.
    viewport()->update();
}

void ListeKutusu::rowsInserted(const QModelIndex &üst, int ilk, int son)
{
    QAbstractItemView::rowsInserted(üst, ilk, son);
    // More rows mean a longer scroll range.
    Yenile();
}

void ListeKutusu::Yenile()
{
    updateGeometries();
    viewport()->update();
}

void ListeKutusu::changeEvent(QEvent *olay)
{
    // Forgotten before the base class reacts, so a new layout measures the new font or style.
    if (olay->type() == QEvent::FontChange || olay->type() == QEvent::StyleChange)
        satırYüksekliği_ = 0;
    QAbstractItemView::changeEvent(olay);
}
