#pragma once
#include <QElapsedTimer>
#include <QAbstractItemView>
#include <QStringList>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A one-column list box for long lists: the entries are kept as one block
// of UTF-8 with their offsets, so 50,000 authors cost about a megabyte,
// not an item object each. Single selection, as a list box. Its rows are
// of one height, so the view keeps nothing per row (the toolkit's list
// view keeps a position for each, 4 MB for a million).
class ListeKutusu : public QAbstractItemView {
    Q_OBJECT
public:
    explicit ListeKutusu(QWidget *ust = nullptr);

    int count() const;
    void addItems(const QStringList &metinler);
    // Replaces the entries by those the source hands to `ekle`, as UTF-8,
    // without a QString each on the way; the old entries stay when it
    // gives none, or when it throws.
    using Ekleyici = std::function<void(std::string_view)>;
    bool YenidenDoldur(const std::function<void(const Ekleyici &ekle)> &kaynak);
    // Entries gathered elsewhere (on another thread too) in the box's own
    // form, then handed over whole, without a copy. Sorted lists share
    // long beginnings ("Ahmet Ahmet Akın", "Ahmet Ahmet Arslan"): each
    // entry keeps only what differs from the one before, and every
    // sixteenth is whole, so that any entry is at most fifteen steps away.
    class Girdiler {
    public:
        void Ekle(std::string_view m);
        bool Bos() const { return sayi_ == 0; }
        int Sayi() const { return sayi_; }
        // Valid until the next call. Entries asked for in order (a walk
        // over the list) cost a step each.
        std::string_view Girdi(int sira) const;

    private:
        static constexpr int Adim = 16;
        QByteArray veri_;
        std::vector<quint32> tamlar_;   // where each sixteenth entry begins
        std::string onceki_;
        int sayi_ = 0;
        // The entry last read, and where the next one begins.
        mutable std::string son_;
        mutable int sonSira_ = -1;
        mutable qsizetype sonraki_ = 0;
    };
    bool YenidenDoldur(Girdiler girdiler);   // false, the old entries kept, when it holds none
    void clear();
    // Entries that are read only when wanted: the box holds their count,
    // and a few of those last read. For lists too long to hold at all.
    using Okuyucu = std::function<QString(int sira)>;
    void TembelDoldur(int sayi, Okuyucu oku);
    // Drops one entry of such a list; the source has dropped it already.
    void SatiriCikar(int sira);
    // When set, finding an entry by its beginning (and the box's own
    // type-ahead) asks this instead of reading every entry.
    std::function<int(const QString &bas)> BasiylaBulucu;

    QString Metin(int sira) const;
    int Bul(const QString &metin) const;   // exact; -1 when none
    int currentRow() const;
    void setCurrentRow(int sira);          // -1: none current, none selected

    QRect visualRect(const QModelIndex &yer) const override;
    void scrollTo(const QModelIndex &yer, ScrollHint ipucu = EnsureVisible) override;
    QModelIndex indexAt(const QPoint &nokta) const override;

signals:
    void SecimDegisti();

protected:
    void keyboardSearch(const QString &arama) override;
    QModelIndex moveCursor(CursorAction hareket, Qt::KeyboardModifiers) override;
    int horizontalOffset() const override { return 0; }
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex &) const override { return false; }
    void setSelection(const QRect &alan, QItemSelectionModel::SelectionFlags bayraklar) override;
    QRegion visualRegionForSelection(const QItemSelection &secim) const override;
    void paintEvent(QPaintEvent *olay) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void rowsInserted(const QModelIndex &ust, int ilk, int son) override;
    void changeEvent(QEvent *olay) override;
    void currentChanged(const QModelIndex &simdiki, const QModelIndex &onceki) override;
    void focusInEvent(QFocusEvent *olay) override;

private:
    int SatirYuksekligi() const;
    int IlkGorunen() const;
    int SiganSatir() const;   // whole rows the viewport shows, at least one
    void Yenile();
    void ErisimeBildir();

    mutable int satirYuksekligi_ = 0;
    class Model;
    Model *model_;
    QString yazilan_;
    QElapsedTimer yazilanZamani_;
};
