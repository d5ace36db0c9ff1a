#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>

class ÇalışmaAlanı;
class MakaleDeposu;

// State shared by the whole program for the life of the process.
namespace OrtakDeğişkenlerModülü {
inline QString AnaPencereBaşlığı;
inline QString AyarUygulamaAdı;
inline QString ProgramKlasörü;
inline bool NTSistemi = false;

inline QPointer<QWidget> OrtalamaSahibi;   // null: the whole screen

inline ÇalışmaAlanı *ÇalışmaAlanı_ = nullptr;   // the open workspace
inline MakaleDeposu *Veritabanı_ = nullptr;     // the open collection

// Display settings of the article view.
inline QString YazıTipiAdı;
inline qint16 YazıBoyutuSırası = 2;
inline qint16 ZeminRengiSırası = 0;

inline QString DeğiştirilenYazar;
inline QString DeğiştirilenBaşlık;
inline bool YazdırmaİptalEdildi = false;
}
