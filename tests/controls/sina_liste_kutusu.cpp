// The compact list box: entries, selection and refilling.
#include "sina_liste_kutusu.h"

#include "SinaYardimcilari.h"

#include "controls/ListeKutusu.h"
#include "controls/Listeler.h"
#include "controls/SayiliSatirTemsilcisi.h"

#include <QAccessible>
#include <QLabel>

#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <set>

namespace {

bool Doldur(ListeKutusu &l, const QStringList &metinler)
{
    return l.YenidenDoldur([&](const ListeKutusu::Ekleyici &ekle) {
        for (const QString &m : metinler)
            ekle(m.toUtf8().toStdString());
    });
}

constexpr int UzunListe = 1'000'000;

// A list of a million rows read when shown, the rows asked for counted.
struct UzunKutu {
    ListeKutusu l;
    std::set<int> okunan;
    UzunKutu()
    {
        l.TembelDoldur(UzunListe, [this](int i) {
            okunan.insert(i);
            return QStringLiteral("Satır %1").arg(i);
        });
        l.resize(240, 200);
        l.show();
        QVERIFY(QTest::qWaitForWindowExposed(&l));
    }
    bool Gorunur(int sira) const { return l.viewport()->rect().contains(l.visualRect(l.model()->index(sira, 0))); }
    int Sayfa() const { return l.viewport()->height() / l.visualRect(l.model()->index(0, 0)).height(); }
};

} // namespace

void SinaListeKutusu::uzunListedeGezinme_data()
{
    QTest::addColumn<int>("baslangic");
    QTest::addColumn<int>("tus");
    QTest::addColumn<int>("beklenen");   // -1: a page below the start, -2: a page above
    QTest::newRow("aşağı") << 0 << int(Qt::Key_Down) << 1;
    QTest::newRow("sağ, aşağı gibi") << 5 << int(Qt::Key_Right) << 6;
    QTest::newRow("yukarı, başta kalır") << 0 << int(Qt::Key_Up) << 0;
    QTest::newRow("son") << 0 << int(Qt::Key_End) << UzunListe - 1;
    QTest::newRow("sonda aşağı") << UzunListe - 1 << int(Qt::Key_Down) << UzunListe - 1;
    QTest::newRow("baş") << 500'000 << int(Qt::Key_Home) << 0;
    QTest::newRow("sayfa aşağı") << 500'000 << int(Qt::Key_PageDown) << -1;
    QTest::newRow("sayfa yukarı") << 500'000 << int(Qt::Key_PageUp) << -2;
}

// The keys a list box answers to, on a list too long to lay out row by
// row: the current row moves, stays in view, and only rows near it are read.
void SinaListeKutusu::uzunListedeGezinme()
{
    QFETCH(int, baslangic);
    QFETCH(int, tus);
    QFETCH(int, beklenen);
    UzunKutu k;
    k.l.setFocus();
    k.l.setCurrentRow(baslangic);
    QVERIFY(k.Gorunur(baslangic));
    if (beklenen == -1)
        beklenen = baslangic + k.Sayfa();
    else if (beklenen == -2)
        beklenen = baslangic - k.Sayfa();
    QTest::keyClick(&k.l, Qt::Key(tus));
    QCOMPARE(k.l.currentRow(), beklenen);
    QCOMPARE(Listeler::SeciliSira(&k.l), beklenen);
    QVERIFY(k.Gorunur(beklenen));
    QTest::qWait(0);
    QVERIFY2(k.okunan.size() < 200, qPrintable(QString::number(k.okunan.size())));
}

void SinaListeKutusu::tiklamaVeTekerlek()
{
    UzunKutu k;
    int degisti = 0;
    QObject::connect(&k.l, &ListeKutusu::SecimDegisti, [&] { ++degisti; });
    k.l.setCurrentRow(700'000);
    const int ilk = k.l.indexAt(QPoint(1, 1)).row();
    QVERIFY(ilk <= 700'000 && ilk > 700'000 - k.Sayfa());
    // A click picks the row under the pointer.
    const QRect satir = k.l.visualRect(k.l.model()->index(ilk + 2, 0));
    QTest::mouseClick(k.l.viewport(), Qt::LeftButton, {}, satir.center());
    QCOMPARE(k.l.currentRow(), ilk + 2);
    QCOMPARE(degisti, 2);
    // The wheel scrolls by rows, the selection staying.
    QWheelEvent tekerlek(QPointF(10, 10), k.l.viewport()->mapToGlobal(QPointF(10, 10)), {}, QPoint(0, -120),
                         Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(k.l.viewport(), &tekerlek);
    QVERIFY(k.l.indexAt(QPoint(1, 1)).row() > ilk);
    QCOMPARE(k.l.currentRow(), ilk + 2);
    // A row taken out shortens the list and its scroll range.
    const int enCok = k.l.verticalScrollBar()->maximum();
    k.l.SatiriCikar(0);
    QCOMPARE(k.l.count(), UzunListe - 1);
    QCOMPARE(k.l.verticalScrollBar()->maximum(), enCok - 1);
}

void SinaListeKutusu::doldurmaVeSecim()
{
    ListeKutusu l;
    int degisti = 0;
    QObject::connect(&l, &ListeKutusu::SecimDegisti, [&] { ++degisti; });
    const QStringList yazarlar{QStringLiteral("Ahmet Işık"), QStringLiteral("İsmail Şen"), QString(),
                               QStringLiteral("Zeynep Ünal \U0001F600")};
    QVERIFY(Doldur(l, yazarlar));
    QCOMPARE(l.count(), 4);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(l.Metin(i), yazarlar[i]);
    QCOMPARE(l.Metin(4), QString());
    QCOMPARE(l.Bul(QStringLiteral("İsmail Şen")), 1);
    QCOMPARE(l.Bul(QStringLiteral("ismail şen")), -1);
    QCOMPARE(Listeler::BasiylaBul(&l, QStringLiteral("İSM")), 1);

    Listeler::Sec(&l, 3);
    QCOMPARE(Listeler::SeciliMetin(&l), yazarlar[3]);
    QCOMPARE(l.currentRow(), 3);
    QCOMPARE(degisti, 1);
    {
        const QSignalBlocker sessiz(&l);
        Listeler::Sec(&l, 0);
    }
    QCOMPARE(degisti, 1);   // blocked, as the main window needs during a reload
    QCOMPARE(Listeler::SeciliSira(&l), 0);
    Listeler::Sec(&l, -1);
    QCOMPARE(Listeler::SeciliSira(&l), -1);
    QCOMPARE(l.currentRow(), -1);
    QCOMPARE(degisti, 2);

    l.addItems({QStringLiteral("Yeni Yazar")});
    QCOMPARE(l.Metin(4), QStringLiteral("Yeni Yazar"));
    l.clear();
    QCOMPARE(l.count(), 0);
}

// Entries keep only what differs from the one before: every entry must
// come back as it went in, wherever the shared part ends (inside a letter
// of two bytes too), on both sides of each whole entry, however long.
void SinaListeKutusu::ortakBaslangiclar()
{
    QStringList girdiler{QString(), QString(), QStringLiteral("a"), QStringLiteral("ağ"), QStringLiteral("aı"),
                         QStringLiteral("aıx"), QStringLiteral("Ahmet Ahmet Akın"), QStringLiteral("Ahmet Ahmet Arslan"),
                         QStringLiteral("Ahmet Ahmet"), QString(300, QLatin1Char('z')), QString(300, QLatin1Char('z')) + QStringLiteral("ş")};
    for (int i = 0; i < 60; ++i)
        girdiler << QStringLiteral("Zeynep Ünal %1").arg(i / 3) << QStringLiteral("Zeynep Ünal \U0001F600%1").arg(i);
    ListeKutusu::Girdiler g;
    for (const QString &m : girdiler) {
        const QByteArray u = m.toUtf8();
        g.Ekle(std::string_view(u.constData(), size_t(u.size())));
    }
    ListeKutusu l;
    QVERIFY(l.YenidenDoldur(std::move(g)));
    QCOMPARE(l.count(), int(girdiler.size()));
    for (int i = 0; i < l.count(); ++i)
        QCOMPARE(l.Metin(i), girdiler[i]);
    l.addItems({QStringLiteral("Zeynep Ünal 9"), QStringLiteral("Zeynep Ünal 99")});
    QCOMPARE(l.Metin(l.count() - 1), QStringLiteral("Zeynep Ünal 99"));
    QCOMPARE(l.Metin(l.count() - 2), QStringLiteral("Zeynep Ünal 9"));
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

// A screen reader finds a list: its rows as items with their texts (a
// results list's counts read with its titles), the current one selected;
// a million rows read only where asked; a refill drops the old rows.
void SinaListeKutusu::ekranOkuyucuyaListe()
{
    QWidget pencere;
    auto *etiket = new QLabel(QStringLiteral("&Yazarlar"), &pencere);
    auto *l = new ListeKutusu(&pencere);
    etiket->setBuddy(l);
    QVERIFY(Doldur(*l, {QStringLiteral("Ayşe Kaya"), QStringLiteral("Can Uz"), QStringLiteral("İlker Işık")}));
    l->setItemDelegate(new SayiliSatirTemsilcisi([](int satir) { return satir == 1 ? 12 : -1; }, l));
    pencere.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pencere));
    l->setCurrentRow(1);
    QAccessibleInterface *liste = QAccessible::queryAccessibleInterface(l);
    QVERIFY(liste);
    QCOMPARE(liste->role(), QAccessible::List);
    QCOMPARE(liste->text(QAccessible::Name), QStringLiteral("Yazarlar"));
    QCOMPARE(liste->childCount(), 3);
    QStringList adlar;
    for (int i = 0; i < liste->childCount(); ++i) {
        QAccessibleInterface *satir = liste->child(i);
        QCOMPARE(satir->role(), QAccessible::ListItem);
        QCOMPARE(satir->parent(), liste);
        QCOMPARE(liste->indexOfChild(satir), i);
        QCOMPARE(bool(satir->state().selected), i == 1);
        adlar << satir->text(QAccessible::Name);
    }
    QCOMPARE(adlar, (QStringList{QStringLiteral("Ayşe Kaya"), QStringLiteral("Can Uz (12)"), QStringLiteral("İlker Işık")}));
    QCOMPARE(liste->childAt(liste->child(2)->rect().center().x(), liste->child(2)->rect().center().y()), liste->child(2));
    // After a refill the rows read are the new ones.
    QVERIFY(Doldur(*l, {QStringLiteral("Tek")}));
    QCOMPARE(liste->childCount(), 1);
    QCOMPARE(liste->child(0)->text(QAccessible::Name), QStringLiteral("Tek"));
    QVERIFY(liste->child(2) == nullptr);

    UzunKutu u;
    QAccessibleInterface *uzun = QAccessible::queryAccessibleInterface(&u.l);
    QCOMPARE(uzun->childCount(), UzunListe);
    u.okunan.clear();
    QCOMPARE(uzun->child(UzunListe - 1)->text(QAccessible::Name), u.l.Metin(UzunListe - 1));
    QVERIFY(u.okunan.size() <= 1);
}
