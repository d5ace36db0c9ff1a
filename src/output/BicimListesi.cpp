/*
 * Keeps a combo box of citation styles in which each entry's data is its style file. The first
 * entry has an empty string, and the last a marker that stands for choosing another style. Lookup,
 * choice and memory all go through that data, so the order of the entries can change freely
 * between the two.
 */
#include "output/BicimListesi.h"

#include "base/DizgeTablosu.h"
#include "output/BicimSecmeFormu.h"
#include "citations/CslAtif.h"
#include "config/AyarDeposu.h"

#include <QComboBox>
#include <QFileInfo>

namespace {
// What the last entry holds instead of a file.
const QString Digerleri = QStringLiteral("*");
}

bool BicimListesi::Doldur(QComboBox *kutu)
{
    kutu->clear();
    kutu->addItem(Dizge(Dz::DervanaBicimi), QString());
    const auto onerilen = CslAtif::Pandoc().isEmpty() ? std::vector<CslAtif::Bicim>{} : CslAtif::OnerilenBicimler();
    for (const CslAtif::Bicim &b : onerilen)
        kutu->addItem(b.ad, b.dosya);
    if (onerilen.empty())
        return false;
    kutu->addItem(Dizge(Dz::DigerBicimler), Digerleri);
    return true;
}

int BicimListesi::Sirasi(QComboBox *kutu, const QString &dosya)
{
    if (const int sira = kutu->findData(dosya); sira >= 0)
        return sira;
    // An unlisted style is added only if its file exists and the marker entry is there to insert
    // before.
    if (!QFileInfo(dosya).isFile() || kutu->findData(Digerleri) < 0)
        return -1;
    // Inserting at count() - 1 keeps the marker entry last.
    const int sira = kutu->count() - 1;
    kutu->insertItem(sira, CslAtif::Basligi(dosya), dosya);
    return sira;
}

bool BicimListesi::DigerleriMi(const QComboBox *kutu, int sira)
{
    return kutu->itemData(sira).toString() == Digerleri;
}

int BicimListesi::DigerleriniSor(QComboBox *kutu, QWidget *sahip)
{
    BicimSecmeFormu secici(sahip);
    secici.exec();
    const QString secilen = secici.SecilenDosya();
    return secilen.isEmpty() ? -1 : Sirasi(kutu, secilen);
}

int BicimListesi::Hatirlanan(QComboBox *kutu)
{
    // A remembered style that cannot be found gives -1, which becomes the first entry.
    return std::max(0, Sirasi(kutu, AyarDeposu::Oku(AyarAnahtari::AtifBicimi, QString())));
}

void BicimListesi::Hatirla(const QComboBox *kutu, int sira)
{
    // The marker is not a style and must not be stored as one.
    if (sira >= 0 && !DigerleriMi(kutu, sira))
        AyarDeposu::Yaz(AyarAnahtari::AtifBicimi, kutu->itemData(sira).toString());
}
