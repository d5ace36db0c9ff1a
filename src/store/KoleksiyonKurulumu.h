#pragma once
#include "accounts/Kimlikler.h"
#include "store/Makale.h"

#include <QString>
#include <vector>

class Veritabani;

// Making collections: an empty one, the bundled sample, generated articles.
namespace KoleksiyonKurulumu {
// Creates Makale.mde and Makale.zey in the folder; replaces nothing.
void BosKoleksiyonOlustur(const QString &klasor, const Kimlikler &kimlikler);

std::vector<Makale> OrnekMakaleler();
// N articles from the seed: the same seed always gives the same articles.
// The first author gets min(1000, N/10) of them; there are N/2 authors.
std::vector<Makale> YapayMakaleler(int adet, quint64 tohum, int baslangic = 0);
// Adds generated articles in batches, so memory stays small.
void YapayMakaleleriEkle(Veritabani &vt, int adet, quint64 tohum);
}
