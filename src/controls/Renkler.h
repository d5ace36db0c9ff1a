#pragma once
#include <QColor>
#include <QPalette>

class QWidget;

// Colours as the program stores them: 0x00BBGGRR, or 0x80000000 plus n for
// system colour n, which the toolkit's palette stands in for.
namespace Renkler {
inline constexpr quint32 SistemRengi = 0x80000000u;
inline constexpr quint32 PencereZemini = SistemRengi | 5;    // background of editable boxes
inline constexpr quint32 PencereMetni = SistemRengi | 8;
inline constexpr quint32 DugmeYuzu = SistemRengi | 15;
inline constexpr quint32 DugmeMetni = SistemRengi | 18;

QColor Renk(quint32 deger, const QPalette &palet);
QColor Renk(quint32 deger);   // with the application's palette
quint32 Deger(const QColor &renk);
// The text colour of a label or other widget.
void YaziRengiVer(QWidget *w, const QColor &renk);
void YaziRengiVer(QWidget *w, quint32 deger);
// The background of a box (its palette's base colour).
void ZeminVer(QWidget *w, const QColor &renk);
void ZeminVer(QWidget *w, quint32 deger);
}
