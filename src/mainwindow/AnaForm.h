#pragma once
#include <vector>
#include "base/DizgeTablosu.h"
#include "search/TurkceSozcukler.h"
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <optional>

#include "controls/ListeKutusu.h"
#include "mainwindow/AnaFormDenetimleri.h"
#include "mainwindow/GeriAlmaGecmisi.h"
#include "store/MakaleDeposu.h"
#include "store/BaslikBloklari.h"
#include "config/GorunumAyarlari.h"

class QAction;
class SayiliSatirTemsilcisi;
class QFrame;
class QLabel;
class QCheckBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;
class ZenginMetinKutusu;
class AyarlarFormu;
class DegistirFormu;
class EkleFormu;
class ReferansFormu;
class SilFormu;

// The main window. It lives from the end of start-up until the closing
// sequence ends the program.
class AnaForm : public QMainWindow, private AnaFormDenetimleri {
    Q_OBJECT
public:
    // Why the window is closing; the closing sequence asks only below 3.
    enum KapanmaKipi { KapatmaKutusu = 0, Program = 1, OturumSonu = 2, GorevYoneticisi = 3 };

    // The collection the start opened; it stays open until the closing.
    explicit AnaForm(MakaleDeposu *depo, QWidget *ust = nullptr);
    ~AnaForm() override;

    void KarsilamayiKapatinca(QWidget *karsilama) { karsilama_ = karsilama; }
    // Loads the window (settings, lists) and shows it as last left. A start
    // may leave the authors to be read once the window is first drawn, so
    // that no collection's size delays the first screen.
    void Goster(bool yazarlarCizilince = false);
    // Another start asked for this window: normal state, in front.
    void OneGetir();
    // Starts a search index that the opening left to build, and shows its
    // progress at the foot of the window until it is whole.
    void DiziniKur();
    // Closes the window as the given cause does: the closing sequence runs
    // with that unload mode. False when the user chose to stay.
    bool Kapat(int kip);
    // The session ends: mode 2, with the question only when it may be asked.
    // False when the user chose to stay.
    bool OturumBitiyor(bool sorulabilir);

    MakaleDeposu *Depo() const { return depo_; }

    // The windows the menu opens, made as it makes them: with the store,
    // the selection they work on, and what they tell wired to this window.
    std::unique_ptr<EkleFormu> EklePenceresi();
    std::unique_ptr<DegistirFormu> DegistirPenceresi();
    std::unique_ptr<SilFormu> SilPenceresi();
    std::unique_ptr<AyarlarFormu> AyarlarPenceresi();
    // The selected article's; a selection the store no longer has is fatal.
    std::unique_ptr<ReferansFormu> ReferansPenceresi();

    void YazarListesiYukle();
    void YazarListesi_Click();
    void MakaleListesi_Click();
    void YazarBulKutusu_Change();
    void MakaleBulKutusu_Change();
    void BulKutusu_Change();
    void BulButonu_Click();
    void TumundeBulButonu_Click();
    void TemizleButonu_Click();
    void CikisButonu_Click();
    void Form_Resize();
    void Sinirla_Timer();
    void Form_QueryUnload(bool &iptal, int kip);

    // Menu commands. The windows of printing, the word processor, the
    // citation, the font settings and the information are opened here.
    void MakaleEkleMenusu_Click();
    void MakeleDegistirMenusu_Click();
    void MakaleSilMenusu_Click();
    void TumunuSecMenusu_Click();
    void KopyalaMenusu_Click();
    void YazdirMenusu_Click();
    void WordeYapistirMenusu_Click();
    void ReferansOlusturMenusu_Click();
    void KaynakcaMenusu_Click();
    void CopKutusunuAc();
    void YinelenenleriAc();
    // Ctrl+Z and Ctrl+Shift+Z: this run's changes taken back and done again.
    void GeriAlVeyaYinele(bool geri);
    void GeriAl() { GeriAlVeyaYinele(true); }
    void Yinele() { GeriAlVeyaYinele(false); }
    void GeriAlmaMenusunuGuncelle();
    void AyarlarMenusu_Click();
    void IceAktarMenusu_Click();
    void DisaAktarMenusu_Click();
    void HatalariBildirinMenusu_Click();
    void HakkindaMenusu_Click();
    void MakaleMetniKutusu_MouseUp(int dugme);

    // 0 normal, 1 minimized, 2 maximized.
    int PencereDurumu() const;
    double PikseldenTwipe(double piksel) const;
    int TwiptenPiksele(double twip) const;
    // The search-results mode is on exactly while the author panel is disabled.
    bool AramaSonucuKipi() const;
    // The author of the article selected in the article list; empty when none.
    QString SeciliYazar() const;
    QString SeciliBaslik() const;
    // Where the view stands, to come back to after a change: the selected
    // author (a result's own in search results) and title.
    YazarVeBaslik GorunenSecim() const;
    // After a delete: no article listed or shown.
    void MakaleleriBosalt();

    // The controls, for tests and the benchmark.
    const AnaFormDenetimleri &Denetimleri() const { return *this; }

    // The next and the previous hit of the last search in the article
    // shown, wrapping at the ends (F3, Shift+F3).
    void SonrakiIsabeteGit(int yon);

protected:
    void closeEvent(QCloseEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    // The steps of the construction.
    void SayilariKur();
    void OdakVeTuslariKur();
    void OlaylariBagla();
    void KomutlariBagla();
    void MenuleriKur();
    void Form_Load(bool yazarlarCizilince);
    // The author list as stored, the last author chosen, and the counts.
    void YazarlariYukleVeSec();
    void YazarlariSec();
    void YazarListesiniDoldur(ListeKutusu::Girdiler yazarlar);
    void YazarlariAyriOku(MakaleDeposu::YazarOkuyucu okuyucu);
    // The authors read on a thread of their own at a start; joined before
    // the window goes.
    std::thread yazarOkuyucu_;
    ListeKutusu::Girdiler okunanYazarlar_;
    quint64 yazarYuklemesi_ = 0;   // a newer load of the list makes the thread's reading old
    void PencereDurumunuGeriYukle();
    void SayilariGoster();
    void SozcuguBoya();
    // The article list's rows: an author's titles (each by `listeYazarı_`),
    // or a search's results: row numbers whose titles are read as they are
    // shown, or whole from a store that hands them over so.
    std::optional<YazarVeBaslik> Satiri(int sira) const;
    QString listeYazari_;
    std::vector<qint64> sonucKimlikleri_;
    std::vector<QString> sonucYazarlari_;
    mutable BaslikBloklari sonucBasliklari_;   // by filling (doldurma_)
    // Message 223 once the store has rebuilt a damaged search index.
    void DizinOnarildiysaBildir();
    // A collection shared with other copies: their changes shown as they
    // come, the connection's state in the title, and a reading role's
    // commands disabled.
    void PaylasilaniKur();
    void DisaridaDegisti();
    // The search line's label keeps to the room left of the Bul button: its
    // texts were written for a narrower font, so a long one is set smaller.
    void SonucEtiketiniSigdir();
    void IsiIzle(const QString &yazici, int is);
    TurkceSozcukler::Kip AramaKipi() const;
    // Fills the article list with what the last search in all articles finds now.
    void SonuclariGoster(const YazarVeBaslik &secilecek);
    // After an add, edit or delete: the lists as stored, that article shown.
    void GorunumuYenile(const YazarVeBaslik &secilecek);
    void Bildir(Dz mesaj, QWidget *odak);      // an information box, then the focus

    // The article view's font, size and background.
    void GorunumuUygula(const GorunumAyarlari &secilen);

    MakaleDeposu *depo_;
    GeriAlmaGecmisi gecmis_;
    GorunumAyarlari gorunum_;
    const QString baslik_;   // the window's title, and the printed document's name
    int kapanmaKipi_ = KapatmaKutusu;
    QPointer<QWidget> karsilama_;
    QString gosterilenYazar_;
    QString arananSozcuk_;
    SayiliSatirTemsilcisi *sayilar_ = nullptr;
    qint32 sonBulunan_ = 0;
    // The hits of the last search, in the text they were found in.
    std::vector<std::pair<qsizetype, qsizetype>> isabetler_;
    QString isabetMetni_, isabetSozcugu_;
    int isabet_ = -1;
    void IsabetleriKoy(const std::vector<std::pair<qsizetype, qsizetype>> &yerler, const QString &metin, const QString &sozcuk);   // 1-based start of the last match; 0 between searches
    quint64 doldurma_ = 0;    // counts author choices, so that a newer one stops an older fill
    bool boyutlaniyor_ = false;
};
