#pragma once
#include <QDialog>
#include "store/BaslikBloklari.h"
#include "store/MakaleDeposu.h"

#include <array>
#include <future>
#include <optional>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class ListeKutusu;
class QPushButton;
class ZenginMetinKutusu;

// The controls of SilFormu, by the design's names; tests reach them through Denetimleri().
struct SilFormuDenetimleri {
    std::array<QLabel *, 6> Etiket{};
    QLabel *ToplamMakaleSayisi = nullptr;
    ListeKutusu *MakaleListesi = nullptr;
    QLineEdit *MakaleBulKutusu = nullptr;
    QFrame *Altlik = nullptr;
    QLineEdit *YazarAdiKutusu = nullptr;
    QLineEdit *YayimYeriKutusu = nullptr;
    QLineEdit *YayimTarihiKutusu = nullptr;
    ZenginMetinKutusu *MakaleMetniKutusu = nullptr;
    QPushButton *SilButonu = nullptr;
    QPushButton *KapatButonu = nullptr;
};

// Lists every title, shows the chosen article and deletes it after a
// confirmation; the last article is never deleted.
class SilFormu : public QDialog, private SilFormuDenetimleri {
    Q_OBJECT
public:
    SilFormu(MakaleDeposu &depo, QWidget *ust);
    // The controls, for tests.
    const SilFormuDenetimleri &Denetimleri() const { return *this; }

    // Selects the entry with this title, as the main window's delete
    // command does; with an author, the first entry of that author.
    void BasligiSec(const QString &baslik, const QString &yazar = QString());
    QString SeciliYazar() const;

    void MakaleBulKutusu_Change();
    void MakaleListesi_Click();
    void SilButonu_Click();

signals:
    // An article left the collection.
    void Silindi();

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void AlanlariBosalt();
    void SayiyiGoster();
    // The entries are the rows in title order, each read when shown: a
    // number each is all the window holds.
    std::optional<YazarVeBaslik> Satir(int sira) const;
    QString Baslik(int sira) const;
    // The first entry with the title (and the author, when given); -1 when none.
    int EsitBaslikBul(const QString &baslik, const QString &yazar) const;
    // Waits for the numbers read beside the opening, when they are wanted.
    void Tamamla() const;
    MakaleDeposu &depo_;
    // The article shown, with the version read: a delete does not take a
    // version that another copy wrote since without asking.
    std::optional<MakaleDeposu::Surumlu> gosterilen_;
    // The first rows at the opening; all of them once the reading is in.
    mutable KimlikDizisi kimlikler_;
    mutable std::future<KimlikDizisi> kalani_;
    mutable BaslikBloklari basliklar_;
    mutable quint64 surum_ = 0;   // counts changes to the numbers
};
