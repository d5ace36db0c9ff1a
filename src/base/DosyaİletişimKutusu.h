#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// The one way to ask the user for a file to open. Tests answer it.
namespace DosyaİletişimKutusu {
struct İstek {
    QWidget *sahip = nullptr;
    QString başlık;
    QString başlangıç;       // a folder, or a file to preselect in its folder
    QStringList süzgeçler;   // "Ad (*.uzantı)", the first one chosen
    bool kaydet = false;     // a file to write, which may be new
};
// The chosen existing file's path, or empty when the user cancelled.
QString AçılacakDosya(const İstek &istek);
// A file to write: a name typed without an extension gets the chosen
// filter's, and replacing a file is asked first. Empty when cancelled.
QString KaydedilecekDosya(İstek istek);

using Yanıtlayıcı = std::function<QString(const İstek &)>;
void YanıtlayıcıKur(Yanıtlayıcı yanıtlayıcı);   // empty: the real dialog again
}
