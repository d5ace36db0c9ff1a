#pragma once
#include <QObject>
#include <QPointer>
#include <QString>

class CalismaAlani;
class MakaleDeposu;

// State shared by the whole program for the life of the process.
namespace OrtakDegiskenlerModulu {
inline QString AnaPencereBasligi;
inline QString AyarUygulamaAdi;
inline QString ProgramKlasoru;
inline bool NTSistemi = false;

inline QPointer<QObject> OrtalamaSahibi;   // the window boxes are centred on; null: the whole screen

inline CalismaAlani *CalismaAlani_ = nullptr;   // the open workspace
inline MakaleDeposu *Veritabani_ = nullptr;     // the open collection

// Display settings of the article view.
inline QString YaziTipiAdi;
inline qint16 YaziBoyutuSirasi = 2;
inline qint16 ZeminRengiSirasi = 0;

inline QString DegistirilenYazar;
inline QString DegistirilenBaslik;
inline bool YazdirmaIptalEdildi = false;
}
