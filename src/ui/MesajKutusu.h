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
namespace MesajBicimi {
inline constexpr int Tamam = 0;
inline constexpr int EvetHayirIptal = 3;
inline constexpr int EvetHayir = 4;
inline constexpr int Dur = 16;
inline constexpr int Soru = 32;
inline constexpr int Unlem = 48;
inline constexpr int Bilgi = 64;
inline constexpr int IkinciDugmeVarsayilan = 256;
}

// Answer codes.
namespace MesajYaniti {
inline constexpr int Tamam = 1;
inline constexpr int Iptal = 2;
inline constexpr int Evet = 6;
inline constexpr int Hayir = 7;
}

// Every message box of the program goes through here. Tests install an
// answerer: then no box is shown, and each one is recorded instead.
class MesajKutusu {
public:
    struct Kayit {
        QString metin;
        int bicim = 0;
        bool ortalandi = false;
        QRect sahipAlani;     // what it was centred over, when it was
        QStringList dugmeler; // captions in place of Evet, Hayır, İptal
    };
    using Yanitlayici = std::function<int(const Kayit &)>;

    static int Goster(const QString &metin, int bicim);
    // The same with captions of its own for the buttons, in their order.
    static int Goster(const QString &metin, int bicim, const QStringList &dugmeler);

    // The next box shown is centred over this rectangle (global pixels).
    static void SonrakiniOrtala(const QRect &sahipAlani);

    static void YanitlayiciKur(Yanitlayici yanitlayici);

    // Asks for a password, typed unseen; empty when the user gave up. Tests
    // answer it through their own function.
    static QString ParolaSor(const QString &metin);
    static void ParolaYanitlayicisiKur(std::function<QString(const QString &)> yanitlayici);

    // Top-left corner of a box of the given size centred over the owner;
    // halves go to the even neighbour.
    static QPoint OrtalamaKonumu(const QRect &sahip, const QSize &kutu);
};

// Centres the next message box over the active window, or the screen.
void MesajKutusunuOrtala();
