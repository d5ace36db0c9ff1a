#pragma once
#include <QMainWindow>
#include <QPointer>

class QListWidget;
class QPushButton;

// The main window. It lives from the end of start-up until the closing
// sequence ends the program.
class AnaForm : public QMainWindow {
public:
    // Why the window is closing; the closing sequence asks only below 3.
    enum KapanmaKipi { KapatmaKutusu = 0, Program = 1, OturumSonu = 2, GörevYöneticisi = 3 };

    explicit AnaForm(QWidget *üst = nullptr);
    ~AnaForm() override;

    void KarşılamayıKapatınca(QWidget *karşılama) { karşılama_ = karşılama; }
    // Loads the window (settings, lists) and shows it as last left.
    void Göster();
    // Another start asked for this window: normal state, in front.
    void ÖneGetir();

    void YazarListesiYükle();
    void ÇıkışButonu_Click();
    void Form_QueryUnload(bool &iptal, int kip);

    // 0 normal, 1 minimized, 2 maximized.
    int PencereDurumu() const;
    double PikseldenTwipe(int piksel) const;
    int TwiptenPiksele(double twip) const;

    QListWidget *YazarListesi = nullptr;
    QPushButton *ÇıkışButonu = nullptr;

protected:
    void closeEvent(QCloseEvent *olay) override;

private:
    void Form_Load();
    void PencereDurumunuGeriYükle();
    double NoktaYoğunluğu() const;   // logical dots per inch of the window's screen

    int kapanmaKipi_ = KapatmaKutusu;
    QPointer<QWidget> karşılama_;
};
