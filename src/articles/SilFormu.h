#pragma once
#include <QDialog>
#include "store/BaşlıkBlokları.h"
#include "store/MakaleDeposu.h"

#include <array>
#include <future>
#include <optional>
#include <vector>

class AnaPencereArayüzü;
class QFrame;
class QLabel;
class QLineEdit;
class ListeKutusu;
class QPushButton;
class ZenginMetinKutusu;

// Lists every title, shows the chosen article and deletes it after a
// confirmation; the last article is never deleted.
class SilFormu : public QDialog {
public:
    explicit SilFormu(AnaPencereArayüzü *anaPencere);

    // Selects the entry with this title, as the main window's delete
    // command does; with an author, the first entry of that author.
    void BaşlığıSeç(const QString &başlık, const QString &yazar = QString());
    QString SeçiliYazar() const;

    std::array<QLabel *, 6> Etiket{};
    QLabel *ToplamMakaleSayısı = nullptr;
    ListeKutusu *MakaleListesi = nullptr;
    QLineEdit *MakaleBulKutusu = nullptr;
    QFrame *Altlık = nullptr;
    QLineEdit *YazarAdıKutusu = nullptr;
    QLineEdit *YayımYeriKutusu = nullptr;
    QLineEdit *YayımTarihiKutusu = nullptr;
    ZenginMetinKutusu *MakaleMetniKutusu = nullptr;
    QPushButton *SilButonu = nullptr;
    QPushButton *KapatButonu = nullptr;

    void MakaleBulKutusu_Change();
    void MakaleListesi_Click();
    void SilButonu_Click();

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void AlanlarıBoşalt();
    void SayıyıGöster();
    // The entries are the rows in title order, each read when shown: a
    // number each is all the window holds.
    std::optional<YazarVeBaşlık> Satır(int sıra) const;
    QString Başlık(int sıra) const;
    // The first entry with the title (and the author, when given); -1 when none.
    int EşitBaşlıkBul(const QString &başlık, const QString &yazar) const;
    // Waits for the numbers read beside the opening, when they are wanted.
    void Tamamla() const;
    AnaPencereArayüzü *anaPencere_;
    // The first rows at the opening; all of them once the reading is in.
    mutable KimlikDizisi kimlikler_;
    mutable std::future<KimlikDizisi> kalanı_;
    mutable BaşlıkBlokları başlıklar_;
    mutable quint64 sürüm_ = 0;   // counts changes to the numbers
};
