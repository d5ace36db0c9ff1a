/*
 * Keeps a combo box of citation styles in which each row carries its file as data: empty for the
 * own form in row 0, "*" for the last row that opens the chooser. Doldur must come first, since
 * the other functions find their rows by this data. The last choice is kept in the settings as a
 * file path.
 */
#include "output/BiçimListesi.h"

#include "base/DizgeTablosu.h"
#include "output/BiçimSeçmeFormu.h"
#include "output/CslAtıf.h"
#include "store/AyarDeposu.h"

#include <QComboBox>
#include <QFileInfo>

namespace {
// What the last entry holds instead of a file.
const QString Diğerleri = QStringLiteral("*");
}

bool BiçimListesi::Doldur(QComboBox *kutu)
{
    kutu->clear();
    kutu->addItem(Dizge(561), QString());
    const auto önerilen = CslAtıf::Pandoc().isEmpty() ? std::vector<CslAtıf::Biçim>{} : CslAtıf::ÖnerilenBiçimler();
    for (const CslAtıf::Biçim &b : önerilen)
        kutu->addItem(b.ad, b.dosya);
    if (önerilen.empty())
        return false;
    kutu->addItem(Dizge(562), Diğerleri);
    return true;
}

int BiçimListesi::Sırası(QComboBox *kutu, const QString &dosya)
{
    if (const int sıra = kutu->findData(dosya); sıra >= 0)
        return sıra;
    if (!QFileInfo(dosya).isFile() || kutu->findData(Diğerleri) < 0)
        return -1;
    // With 9 rows the chooser's row is 8; the new style takes 8 and the chooser moves to 9, so it
    // stays last and lower rows keep their numbers.
    const int sıra = kutu->count() - 1;
    kutu->insertItem(sıra, CslAtıf::Başlığı(dosya), dosya);
    return sıra;
}

bool BiçimListesi::DiğerleriMi(const QComboBox *kutu, int sıra)
{
    return kutu->itemData(sıra).toString() == Diğerleri;
}

int BiçimListesi::DiğerleriniSor(QComboBox *kutu, QWidget *sahip)
{
    BiçimSeçmeFormu seçici(sahip);
    seçici.exec();
    const QString seçilen = seçici.SeçilenDosya();
    return seçilen.isEmpty() ? -1 : Sırası(kutu, seçilen);
}

int BiçimListesi::Hatırlanan(QComboBox *kutu)
{
    // A remembered file that is gone gives -1, which becomes row 0, the own form.
    return std::max(0, Sırası(kutu, AyarDeposu::Oku(AyarAnahtarı::AtifBicimi, QString())));
}

void BiçimListesi::Hatırla(const QComboBox *kutu, int sıra)
{
    if (sıra >= 0 && !DiğerleriMi(kutu, sıra))
        AyarDeposu::Yaz(AyarAnahtarı::AtifBicimi, kutu->itemData(sıra).toString());
}
