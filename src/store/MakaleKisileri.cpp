/*
 * Keeps the person rows of an article in step with its author field. The field is split into
 * persons, and each becomes a row numbered in the order found. Kur makes the table and fills it
 * for the articles already stored.
 */
#include "store/MakaleKisileri.h"

#include "text/YazarAdlari.h"

MakaleKisileri::Yazici::Yazici(SqliteBaglantisi &baglanti)
    : ekle_(baglanti.Hazirla("INSERT INTO Kisiler (Makale, Sira, Adlari, Soyadi, Tuzel, Gorunen) VALUES (?1, ?2, ?3, ?4, ?5, ?6)")),
      sil_(baglanti.Hazirla("DELETE FROM Kisiler WHERE Makale = ?1"))
{
}

void MakaleKisileri::Yazici::Yaz(qint64 makale, const QString &yazarAdi)
{
    Sil(makale);
    Ekle(makale, yazarAdi);
}

void MakaleKisileri::Yazici::Ekle(qint64 makale, const QString &yazarAdi)
{
    // Numbering starts at 0, so an article that still has rows would break the primary key; Yaz
    // deletes them first.
    qint64 sira = 0;
    for (const YazarAdlari::Kisi &k : YazarAdlari::Cozumle(yazarAdi)) {
        ekle_.Bagla(1, makale).Bagla(2, sira++).Bagla(3, k.adlar).Bagla(4, k.soyadi).Bagla(5, qint64(k.tuzel));
        ekle_.Bagla(6, YazarAdlari::Gorunen(k));
        ekle_.Adim();
        ekle_.Sifirla();
    }
}

void MakaleKisileri::Yazici::Sil(qint64 makale)
{
    sil_.Bagla(1, makale);
    sil_.Adim();
    sil_.Sifirla();
}

void MakaleKisileri::Kur(SqliteBaglantisi &baglanti)
{
    baglanti.Calistir(Sema);
    Yazici yazici(baglanti);
    // The authors' index alone is read, not the bodies.
    auto k = baglanti.Hazirla("SELECT Kimlik, YazarAdi FROM Makaleler INDEXED BY MakalelerYazar");
    while (k.Adim())
        yazici.Ekle(k.Tamsayi(0), k.Metin(1));
    // After the rows: one pass instead of a step per row.
    baglanti.Calistir(DizinSemasi);
}
