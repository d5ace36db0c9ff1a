#pragma once
#include <QtGlobal>

#include <array>

class ListeKutusu;
class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QTimer;
class ZenginMetinKutusu;

// What the main window is built of, by the design's names. The window
// alone changes them; tests and the benchmark reach them through
// AnaForm::Denetimleri().
struct AnaFormDenetimleri {
    // Menus; what their entries do is wired where those windows are opened.
    QMenu *MakaleMenusu = nullptr;
    QMenu *MakaleMetniMenusu = nullptr;   // the article view's pop-up only
    QMenu *YardimMenusu = nullptr;
    QAction *GeriAlMenusu = nullptr;
    QAction *YineleMenusu = nullptr;
    QAction *MakaleEkleMenusu = nullptr;
    QAction *MakeleDegistirMenusu = nullptr;
    QAction *MakaleSilMenusu = nullptr;
    QAction *CopKutusuMenusu = nullptr;
    QAction *YinelenenlerMenusu = nullptr;
    QAction *AyarlarMenusu = nullptr;
    QAction *IceAktarMenusu = nullptr;
    QAction *DisaAktarMenusu = nullptr;
    QAction *KaynakcaMenusu = nullptr;
    QAction *TumunuSecMenusu = nullptr;
    QAction *KopyalaMenusu = nullptr;
    QAction *YazdirMenusu = nullptr;
    QAction *WordeYapistirMenusu = nullptr;
    QAction *ReferansOlusturMenusu = nullptr;
    QAction *AyarlarMenusu1 = nullptr;
    QAction *IcindekilerMenusu = nullptr;
    QAction *DizinMenusu = nullptr;
    QAction *HatalariBildirinMenusu = nullptr;
    QAction *HakkindaMenusu = nullptr;

    std::array<QLabel *, 6> Etiket{};
    QLabel *ToplamYazarSayisiEtiketi = nullptr;
    QLabel *ToplamMakaleSayisiEtiketi = nullptr;
    QFrame *Altlik = nullptr;
    ListeKutusu *YazarListesi = nullptr;
    QLineEdit *YazarBulKutusu = nullptr;
    ListeKutusu *MakaleListesi = nullptr;
    QLineEdit *MakaleBulKutusu = nullptr;
    ZenginMetinKutusu *MakaleMetniKutusu = nullptr;
    QLineEdit *BulKutusu = nullptr;
    QPushButton *BulButonu = nullptr;
    QPushButton *TemizleButonu = nullptr;
    QPushButton *TumundeBulButonu = nullptr;
    QPushButton *CikisButonu = nullptr;
    // What both searches may ignore, kept in the settings.
    QCheckBox *HarfsizKutusu = nullptr;
    QCheckBox *EkleriyleKutusu = nullptr;
    QLabel *IsabetEtiketi = nullptr;   // "3 / 17": the hit shown of the article's hits
    ZenginMetinKutusu *YazdirKutusu = nullptr;   // never shown; the print buffer
    QTimer *Sinirla = nullptr;
    QProgressBar *DizinCubugu = nullptr;   // the index built behind the window
};
