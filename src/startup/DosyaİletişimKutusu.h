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
};
// The chosen existing file's path, or empty when the user cancelled.
QString AçılacakDosya(const İstek &istek);

using Yanıtlayıcı = std::function<QString(const İstek &)>;
void YanıtlayıcıKur(Yanıtlayıcı yanıtlayıcı);   // empty: the real dialog again
}
