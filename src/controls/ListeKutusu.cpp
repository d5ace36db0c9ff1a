#include "controls/ListeKutusu.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QItemSelectionModel>
#include <array>
#include <vector>

class ListeKutusu::Model : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &üst = {}) const override
    {
        return üst.isValid() ? 0 : rowCount_();
    }

    QVariant data(const QModelIndex &yer, int rol) const override
    {
        if (!yer.isValid() || (rol != Qt::DisplayRole && rol != Qt::EditRole && rol != Qt::AccessibleTextRole))
            return {};
        return Metin(yer.row());
    }

    int rowCount_() const { return okuyucu_ ? tembelSayı_ : int(başlar_.size()) - 1; }

    QString Metin(int sıra) const
    {
        if (sıra < 0 || sıra >= rowCount())
            return {};
        if (okuyucu_) {
            // The view asks for the same few rows again and again.
            QString &yer = önbellek_[size_t(sıra) % önbellek_.size()].second;
            if (önbellek_[size_t(sıra) % önbellek_.size()].first != sıra) {
                yer = okuyucu_(sıra);
                önbellek_[size_t(sıra) % önbellek_.size()].first = sıra;
            }
            return yer;
        }
        const quint32 baş = başlar_[size_t(sıra)];
        return QString::fromUtf8(veri_.constData() + baş, başlar_[size_t(sıra) + 1] - baş);
    }

    void Ekle(const QStringList &metinler)
    {
        if (metinler.isEmpty())
            return;
        beginInsertRows({}, rowCount(), rowCount() + int(metinler.size()) - 1);
        for (const QString &m : metinler) {
            veri_ += m.toUtf8();
            başlar_.push_back(quint32(veri_.size()));
        }
        endInsertRows();
    }

    bool YenidenDoldur(const std::function<void(const Ekleyici &)> &kaynak)
    {
        QByteArray veri;
        std::vector<quint32> başlar{0};
        kaynak([&](std::string_view m) {
            veri.append(m.data(), qsizetype(m.size()));
            başlar.push_back(quint32(veri.size()));
        });
        if (başlar.size() == 1)
            return false;
        beginResetModel();
        okuyucu_ = nullptr;
        tembelSayı_ = 0;
        ÖnbelleğiBoşalt();
        veri_ = std::move(veri);
        başlar_ = std::move(başlar);
        endResetModel();
        return true;
    }

    void TembelDoldur(int sayı, Okuyucu oku)
    {
        beginResetModel();
        veri_.clear();
        başlar_.assign(1, 0);
        okuyucu_ = std::move(oku);
        tembelSayı_ = okuyucu_ ? sayı : 0;
        ÖnbelleğiBoşalt();
        endResetModel();
    }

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
        veri_.clear();
        veri_.squeeze();
        başlar_.assign(1, 0);
        başlar_.shrink_to_fit();
        endResetModel();
    }

private:
    void ÖnbelleğiBoşalt()
    {
        for (auto &y : önbellek_)
            y = {-1, QString()};
    }

    QByteArray veri_;
    std::vector<quint32> başlar_{0};
    Okuyucu okuyucu_;
    int tembelSayı_ = 0;
    mutable std::array<std::pair<int, QString>, 256> önbellek_{};
};

ListeKutusu::ListeKutusu(QWidget *üst) : QListView(üst), model_(new Model(this))
{
    setModel(model_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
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

bool ListeKutusu::YenidenDoldur(const std::function<void(const Ekleyici &)> &kaynak)
{
    return model_->YenidenDoldur(kaynak);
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
        QListView::keyboardSearch(arama);
        return;
    }
    // Letters typed in quick succession make one beginning, as the toolkit's own.
    if (!yazılanZamanı_.isValid() || yazılanZamanı_.elapsed() > QApplication::keyboardInputInterval())
        yazılan_.clear();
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
    if (sıra < 0 || sıra >= count()) {
        selectionModel()->clear();
        return;
    }
    const QModelIndex yer = model_->index(sıra);
    selectionModel()->setCurrentIndex(yer, QItemSelectionModel::ClearAndSelect);
    scrollTo(yer);
}
