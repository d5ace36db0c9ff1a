#pragma once
#include <QDialog>
#include <array>

class AnaForm;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class ZenginMetinKutusu;

// Lists every title, shows the chosen article and deletes it after a
// confirmation; the last article is never deleted.
class SilFormu : public QDialog {
public:
    explicit SilFormu(AnaForm *anaPencere);

    // Selects the entry with this title, as the main window's delete
    // command does; with an author, the first entry of that author.
    void BaşlığıSeç(const QString &başlık, const QString &yazar = QString());
    QString SeçiliYazar() const;

    std::array<QLabel *, 6> Etiket{};
    QLabel *ToplamMakaleSayısı = nullptr;
    QListWidget *MakaleListesi = nullptr;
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
    AnaForm *anaPencere_;
};
