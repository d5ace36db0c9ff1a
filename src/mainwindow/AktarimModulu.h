#pragma once
#include <functional>

class MakaleDeposu;
class QWidget;

// The article menu's import and export: the file dialog, then the work
// with a progress window that can stop it, then its closing message.
namespace AktarimModulu {
// `sonra` runs once the articles are in, before the closing message.
void IceAktar(QWidget *sahip, MakaleDeposu &depo, const std::function<void()> &sonra);
void DisaAktar(QWidget *sahip, MakaleDeposu &depo);
}
