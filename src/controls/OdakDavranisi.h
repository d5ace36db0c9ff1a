#pragma once
class QLabel;
class QWidget;

// The focus behaviour of every entry field: while the field has the focus
// its label is pure blue, and a one-line box selects its whole text when
// the focus arrives.
namespace OdakDavranisi {
void Kur(QWidget *alan, QLabel *etiket);
}
