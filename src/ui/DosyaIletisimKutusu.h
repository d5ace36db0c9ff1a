#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// The one way to ask the user for a file to open. Tests answer it.
namespace DosyaIletisimKutusu {
struct Istek {
    QWidget *sahip = nullptr;
    QString baslik;
    QString baslangic;       // a folder, or a file to preselect in its folder
    QStringList suzgecler;   // "Ad (*.uzantı)", the first one chosen
    bool kaydet = false;     // a file to write, which may be new
};
// The chosen existing file's path, or empty when the user cancelled.
QString AcilacakDosya(const Istek &istek);
// A file to write: a name typed without an extension gets the chosen
// filter's, and replacing a file is asked first. Empty when cancelled.
QString KaydedilecekDosya(Istek istek);

using Yanitlayici = std::function<QString(const Istek &)>;
void YanitlayiciKur(Yanitlayici yanitlayici);   // empty: the real dialog again
}
