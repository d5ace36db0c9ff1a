// The compact list box: entries, selection and refilling.
#include "sina_liste_kutusu.h"

#include "SinaYardimcilari.h"

#include "controls/ListeKutusu.h"
#include "controls/Listeler.h"

#include <QTest>

namespace {

bool Doldur(ListeKutusu &l, const QStringList &metinler)
{
    return l.YenidenDoldur([&](const ListeKutusu::Ekleyici &ekle) {
        for (const QString &m : metinler)
            ekle(m.toUtf8().toStdString());
    });
}

} // namespace

void SinaListeKutusu::doldurmaVeSecim()
{
    ListeKutusu l;
    int degisti = 0;
    l.SeçimDeğişti = [&] { ++degisti; };
    const QStringList yazarlar{QStringLiteral("Ahmet Işık"), QStringLiteral("İsmail Şen"), QString(),
                               QStringLiteral("Zeynep Ünal \U0001F600")};
    QVERIFY(Doldur(l, yazarlar));
    QCOMPARE(l.count(), 4);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(l.Metin(i), yazarlar[i]);
    QCOMPARE(l.Metin(4), QString());
    QCOMPARE(l.Bul(QStringLiteral("İsmail Şen")), 1);
    QCOMPARE(l.Bul(QStringLiteral("ismail şen")), -1);
    QCOMPARE(Listeler::BaşıylaBul(&l, QStringLiteral("İSM")), 1);

    Listeler::Seç(&l, 3);
    QCOMPARE(Listeler::SeçiliMetin(&l), yazarlar[3]);
    QCOMPARE(l.currentRow(), 3);
    QCOMPARE(degisti, 1);
    {
        const QSignalBlocker sessiz(&l);
        Listeler::Seç(&l, 0);
    }
    QCOMPARE(degisti, 1);   // blocked, as the main window needs during a reload
    QCOMPARE(Listeler::SeçiliSıra(&l), 0);
    Listeler::Seç(&l, -1);
    QCOMPARE(Listeler::SeçiliSıra(&l), -1);
    QCOMPARE(l.currentRow(), -1);
    QCOMPARE(degisti, 2);

    l.addItems({QStringLiteral("Yeni Yazar")});
    QCOMPARE(l.Metin(4), QStringLiteral("Yeni Yazar"));
    l.clear();
    QCOMPARE(l.count(), 0);
}

void SinaListeKutusu::bosVeyaHataliKaynakEskisiniKorur()
{
    ListeKutusu l;
    QVERIFY(Doldur(l, {QStringLiteral("Ali Veli"), QStringLiteral("Çetin Öz")}));
    QVERIFY(!Doldur(l, {}));
    QCOMPARE(l.count(), 2);
    bool firladi = false;
    try {
        l.YenidenDoldur([](const ListeKutusu::Ekleyici &ekle) {
            ekle("Yarım Kalan");
            throw Hata(3049, QStringLiteral("okunamadı"));
        });
    } catch (const Hata &) {
        firladi = true;
    }
    QVERIFY(firladi);
    QCOMPARE(l.count(), 2);
    QCOMPARE(l.Metin(1), QStringLiteral("Çetin Öz"));
}

QTEST_MAIN(SinaListeKutusu)
