#pragma once
#include <functional>

class MakaleDeposu;
class QWidget;

// The article menu's import and export: the file dialog, then the work
// with a progress window that can stop it, then its closing message.
namespace AktarımModülü {
// `sonra` runs once the articles are in, before the closing message.
void İçeAktar(QWidget *sahip, MakaleDeposu &depo, const std::function<void()> &sonra);
void DışaAktar(QWidget *sahip, MakaleDeposu &depo);
}
