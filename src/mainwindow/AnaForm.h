#pragma once
#include <vector>
#include "search/TürkçeSözcükler.h"
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <string>
#include <thread>
#include <optional>

#include "controls/AnaPencereArayüzü.h"
#include "controls/ListeKutusu.h"
#include "store/MakaleDeposu.h"
#include "store/BaşlıkBlokları.h"

class QAction;
class SayılıSatırTemsilcisi;
class QFrame;
class QLabel;
class QCheckBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;
class ZenginMetinKutusu;

// The main window. It lives from the end of start-up until the closing
// sequence ends the program.
class AnaForm : public QMainWindow, public AnaPencereArayüzü {
public:
    // Why the window is closing; the closing sequence asks only below 3.
    enum KapanmaKipi { KapatmaKutusu = 0, Program = 1, OturumSonu = 2, GörevYöneticisi = 3 };

    explicit AnaForm(QWidget *üst = nullptr);
    ~AnaForm() override;

    void KarşılamayıKapatınca(QWidget *karşılama) { karşılama_ = karşılama; }
    // Loads the window (settings, lists) and shows it as last left. A start
    // may leave the authors to be read once the window is first drawn, so
    // that no collection's size delays the first screen.
    void Göster(bool yazarlarÇizilince = false);
    // Another start asked for this window: normal state, in front.
    void ÖneGetir();
    // Starts a search index that the opening left to build, and shows its
    // progress at the foot of the window until it is whole.
    void DiziniKur();
    // Closes the window as the given cause does: the closing sequence runs
    // with that unload mode. False when the user chose to stay.
    bool Kapat(int kip);
    // The session ends: mode 2, with the question only when it may be asked.
    // False when the user chose to stay.
    bool OturumBitiyor(bool sorulabilir);

    void YazarListesiYükle() override;
    void YazarListesi_Click();
    void MakaleListesi_Click();
    void YazarBulKutusu_Change();
    void MakaleBulKutusu_Change();
    void BulKutusu_Change();
    void BulButonu_Click();
    void TümündeBulButonu_Click();
    void TemizleButonu_Click();
    void ÇıkışButonu_Click();
    void Form_Resize();
    void Sınırla_Timer();
    void Form_QueryUnload(bool &iptal, int kip);

    // Menu commands. The windows of printing, the word processor, the
    // citation, the font settings and the information are opened here.
    void MakaleEkleMenüsü_Click();
    void MakeleDeğiştirMenüsü_Click();
    void MakaleSilMenüsü_Click();
    void TümünüSeçMenüsü_Click();
    void KopyalaMenüsü_Click();
    void YazdırMenüsü_Click();
    void WordeYapıştırMenüsü_Click();
    void ReferansOluşturMenüsü_Click();
    void KaynakçaMenüsü_Click();
    void AyarlarMenüsü_Click();
    void İçeAktarMenüsü_Click();
    void DışaAktarMenüsü_Click();
    void HatalarıBildirinMenüsü_Click();
    void HakkındaMenüsü_Click();
    void MakaleMetniKutusu_MouseUp(int düğme);

    // 0 normal, 1 minimized, 2 maximized.
    int PencereDurumu() const;
    double PikseldenTwipe(double piksel) const;
    int TwiptenPiksele(double twip) const;
    // The search-results mode is on exactly while the author panel is disabled.
    bool AramaSonucuKipi() const;
    // The author of the article selected in the article list; empty when none.
    QString SeçiliYazar() const override;
    QString SeçiliBaşlık() const override;
    QWidget *Pencere() override { return this; }
    ZenginMetinKutusu *MakaleGörünümü() override { return MakaleMetniKutusu; }
    void MakaleleriBoşalt() override;

    // Menus; what their entries do is wired where those windows are opened.
    QMenu *MakaleMenüsü = nullptr;
    QMenu *MakaleMetniMenüsü = nullptr;   // the article view's pop-up only
    QMenu *YardımMenüsü = nullptr;
    QAction *MakaleEkleMenüsü = nullptr;
    QAction *MakeleDeğiştirMenüsü = nullptr;
    QAction *MakaleSilMenüsü = nullptr;
    QAction *AyarlarMenüsü = nullptr;
    QAction *İçeAktarMenüsü = nullptr;
    QAction *DışaAktarMenüsü = nullptr;
    QAction *KaynakçaMenüsü = nullptr;
    QAction *TümünüSeçMenüsü = nullptr;
    QAction *KopyalaMenüsü = nullptr;
    QAction *YazdırMenüsü = nullptr;
    QAction *WordeYapıştırMenüsü = nullptr;
    QAction *ReferansOluşturMenüsü = nullptr;
    QAction *AyarlarMenüsü1 = nullptr;
    QAction *İçindekilerMenüsü = nullptr;
    QAction *DizinMenüsü = nullptr;
    QAction *HatalarıBildirinMenüsü = nullptr;
    QAction *HakkındaMenüsü = nullptr;

    std::array<QLabel *, 6> Etiket{};
    QLabel *ToplamYazarSayısıEtiketi = nullptr;
    QLabel *ToplamMakaleSayısıEtiketi = nullptr;
    QFrame *Altlık = nullptr;
    ListeKutusu *YazarListesi = nullptr;
    QLineEdit *YazarBulKutusu = nullptr;
    ListeKutusu *MakaleListesi = nullptr;
    QLineEdit *MakaleBulKutusu = nullptr;
    ZenginMetinKutusu *MakaleMetniKutusu = nullptr;
    QLineEdit *BulKutusu = nullptr;
    QPushButton *BulButonu = nullptr;
    QPushButton *TemizleButonu = nullptr;
    QPushButton *TümündeBulButonu = nullptr;
    QPushButton *ÇıkışButonu = nullptr;
    // What both searches may ignore, kept in the settings.
    QCheckBox *HarfsizKutusu = nullptr;
    QCheckBox *EkleriyleKutusu = nullptr;
    QLabel *İsabetEtiketi = nullptr;   // "3 / 17": the hit shown of the article's hits
    // The next and the previous hit of the last search in the article
    // shown, wrapping at the ends (F3, Shift+F3).
    void SonrakiİsabeteGit(int yön);
    ZenginMetinKutusu *YazdırKutusu = nullptr;   // never shown; the print buffer
    QTimer *Sınırla = nullptr;
    class QProgressBar *DizinÇubuğu = nullptr;   // the index built behind the window

protected:
    void closeEvent(QCloseEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void MenüleriKur();
    void Form_Load(bool yazarlarÇizilince);
    // The author list as stored, the last author chosen, and the counts.
    void YazarlarıYükleVeSeç();
    void YazarlarıSeç();
    void YazarListesiniDoldur(ListeKutusu::Girdiler yazarlar);
    void YazarlarıAyrıOku(MakaleDeposu::YazarOkuyucu okuyucu);
    // The authors read on a thread of their own at a start; joined before
    // the window goes.
    std::thread yazarOkuyucu_;
    ListeKutusu::Girdiler okunanYazarlar_;
    quint64 yazarYüklemesi_ = 0;   // a newer load of the list makes the thread's reading old
    void PencereDurumunuGeriYükle();
    void SayılarıGöster();
    void SözcüğüBoya();
    // The article list's rows: an author's titles (each by `listeYazarı_`),
    // or a search's results: row numbers whose titles are read as they are
    // shown, or whole from a store that hands them over so.
    std::optional<YazarVeBaşlık> Satırı(int sıra) const;
    QString listeYazarı_;
    std::vector<qint64> sonuçKimlikleri_;
    std::vector<QString> sonuçYazarları_;
    mutable BaşlıkBlokları sonuçBaşlıkları_;   // by filling (doldurma_)
    // Message 223 once the store has rebuilt a damaged search index.
    void DizinOnarıldıysaBildir();
    // A collection shared with other copies: their changes shown as they
    // come, the connection's state in the title, and a reading role's
    // commands disabled.
    void PaylaşılanıKur();
    void DışarıdaDeğişti();
    // The search line's label keeps to the room left of the Bul button: its
    // texts were written for a narrower font, so a long one is set smaller.
    void SonuçEtiketiniSığdır();
    void İşiİzle(const QString &yazıcı, int iş);
    TürkçeSözcükler::Kip AramaKipi() const;
    // Fills the article list with what the last search in all articles finds now.
    void SonuçlarıGöster(const YazarVeBaşlık &seçilecek);
    // After an add, edit or delete: the lists as stored, that article shown.
    void GörünümüYenile(const YazarVeBaşlık &seçilecek);
    void Bildir(int mesaj, QWidget *odak);      // an information box, then the focus

    int kapanmaKipi_ = KapatmaKutusu;
    QPointer<QWidget> karşılama_;
    QString gösterilenYazar_;
    QString arananSözcük_;
    SayılıSatırTemsilcisi *sayılar_ = nullptr;
    qint32 sonBulunan_ = 0;
    // The hits of the last search, in the text they were found in.
    std::vector<std::pair<qsizetype, qsizetype>> isabetler_;
    QString isabetMetni_, isabetSözcüğü_;
    int isabet_ = -1;
    void İsabetleriKoy(const std::vector<std::pair<qsizetype, qsizetype>> &yerler, const QString &metin, const QString &sözcük);   // 1-based start of the last match; 0 between searches
    quint64 doldurma_ = 0;    // counts author choices, so that a newer one stops an older fill
    bool boyutlanıyor_ = false;
};
