#pragma once
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

// Style numbers of a message box: one button set plus one icon, and flags.
namespace MesajBiçimi {
inline constexpr int Tamam = 0;
inline constexpr int EvetHayırİptal = 3;
inline constexpr int EvetHayır = 4;
inline constexpr int Dur = 16;
inline constexpr int Soru = 32;
inline constexpr int Ünlem = 48;
inline constexpr int Bilgi = 64;
inline constexpr int İkinciDüğmeVarsayılan = 256;
}

// Answer codes.
namespace MesajYanıtı {
inline constexpr int Tamam = 1;
inline constexpr int İptal = 2;
inline constexpr int Evet = 6;
inline constexpr int Hayır = 7;
}

// Every message box of the program goes through here. Tests install an
// answerer: then no box is shown, and each one is recorded instead.
class MesajKutusu {
public:
    struct Kayıt {
        QString metin;
        int biçim = 0;
        bool ortalandı = false;
        QRect sahipAlanı;     // what it was centred over, when it was
        QStringList düğmeler; // captions in place of Evet, Hayır, İptal
    };
    using Yanıtlayıcı = std::function<int(const Kayıt &)>;

    static int Göster(const QString &metin, int biçim);
    // The same with captions of its own for the buttons, in their order.
    static int Göster(const QString &metin, int biçim, const QStringList &düğmeler);

    // The next box shown is centred over this rectangle (global pixels).
    static void SonrakiniOrtala(const QRect &sahipAlanı);

    static void YanıtlayıcıKur(Yanıtlayıcı yanıtlayıcı);

    // Asks for a password, typed unseen; empty when the user gave up. Tests
    // answer it through their own function.
    static QString ParolaSor(const QString &metin);
    static void ParolaYanıtlayıcısıKur(std::function<QString(const QString &)> yanıtlayıcı);

    // Top-left corner of a box of the given size centred over the owner;
    // halves go to the even neighbour.
    static QPoint OrtalamaKonumu(const QRect &sahip, const QSize &kutu);
};

// Centres the next message box over the active window, or the screen.
void MesajKutusunuOrtala();
