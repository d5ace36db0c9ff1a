// The import's options window: what it offers for a file, what it hands
// back, and the preview of the records as they will be stored.
#include "sina_aktarim_secenekleri.h"

#include "SinaYardimcilari.h"

#include "mainwindow/AktarimSecenekleriFormu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

namespace {
QStringList Satir(const QTableWidget *t, int r)
{
    QStringList s;
    for (int c = 0; c < t->columnCount(); ++c)
        s << (t->item(r, c) ? t->item(r, c)->text() : QString());
    return s;
}
} // namespace

void SinaAktarimSecenekleri::jetTablosuVeSutunlari()
{
    const QString nwind = QStringLiteral(DERVANA_JET_ORNEKLERI "/nwind.mdb");
    if (!QFileInfo::exists(nwind))
        QSKIP("Jet örnekleri yok (DERVANA_JET_ORNEKLERI)");
    SinaOrtami o;
    AktarimSecenekleriFormu f(nwind);
    QVERIFY(f.Denetimleri().TabloListesi);
    QVERIFY(f.Denetimleri().TabloListesi->findText(QStringLiteral("Employees")) >= 0);
    QVERIFY(f.Denetimleri().TabloListesi->findText(QStringLiteral("Umsätze")) >= 0);
    // No table of the collection's layout: the preview says what is missing.
    QCOMPARE(f.Denetimleri().OnizlemeNotu->text(), QStringLiteral("Bu tabloda şunlar için sütun seçin: yazar sütunu, başlık sütunu, "
                                                     "metin sütunu, yayım yeri sütunu."));
    QCOMPARE(f.Denetimleri().Onizleme->rowCount(), 0);
    f.Denetimleri().TabloListesi->setCurrentText(QStringLiteral("Employees"));
    QCOMPARE(f.Denetimleri().SutunListeleri[4]->currentText(), QStringLiteral("(yok)"));
    QVERIFY(f.Denetimleri().SutunListeleri[0]->findText(QStringLiteral("LastName")) >= 0);
    const char *sutunlar[] = {"LastName", "Title", "Notes", "City", "BirthDate"};
    for (size_t i = 0; i < 5; ++i)
        f.Denetimleri().SutunListeleri[i]->setCurrentText(QString::fromLatin1(sutunlar[i]));
    // A surname alone is a one-word author: taken as it is.
    QCOMPARE(f.Denetimleri().Onizleme->rowCount(), 9);
    const QStringList ilk = Satir(f.Denetimleri().Onizleme, 0);
    QCOMPARE(ilk.mid(0, 4), (QStringList{QStringLiteral("Davolio"), QStringLiteral("Sales Representative"), QStringLiteral("Seattle"),
                                         QStringLiteral("8.12.1948")}));
    QVERIFY(ilk[4].startsWith(QStringLiteral("Education includes")));
    const Aktarim::Secenekler s = f.Secenekler();
    QCOMPARE(s.tablo, QStringLiteral("Employees"));
    QCOMPARE(s.alanlar.value(QStringLiteral("yazar")), QStringLiteral("LastName"));
    QCOMPARE(s.alanlar.value(QStringLiteral("tarih")), QStringLiteral("BirthDate"));
    // No date column: the dates stay empty.
    f.Denetimleri().SutunListeleri[4]->setCurrentText(QStringLiteral("(yok)"));
    QCOMPARE(f.Secenekler().alanlar.value(QStringLiteral("tarih"), QStringLiteral("?")), QString());
    QCOMPARE(Satir(f.Denetimleri().Onizleme, 0)[3], QString());
}

// Each rule of the window changes what the preview shows, and what it
// hands back.
void SinaAktarimSecenekleri::kurallarOnizlemede()
{
    SinaOrtami o;
    const QString yol = o.Yol(QStringLiteral("k.bib"));
    QFile b(yol);
    QVERIFY(b.open(QIODevice::WriteOnly));
    b.write("@book{k1, author = {A B}, title = {Kitap}, publisher = {Yay}, year = 2000, abstract = {x}}\n"
            "@article{m1, author = {C D}, title = {Özetsiz}, journal = {J}, year = 2001}\n"
            "@article{m2, author = {E F}, title = {" + QByteArray(1001, 'u') + "}, journal = {J}, abstract = {y}}\n");
    b.close();
    AktarimSecenekleriFormu f(yol);
    QVERIFY(!f.Denetimleri().TabloListesi);
    QVERIFY(f.Denetimleri().MetinsizlerKutusu->isChecked() && f.Denetimleri().TurlerKutusu->isChecked() && !f.Denetimleri().ZorlaKutusu->isChecked());
    QCOMPARE(f.Denetimleri().Onizleme->rowCount(), 2);
    // Told before the import: in the future tense.
    QVERIFY2(f.Denetimleri().OnizlemeNotu->text().contains(QStringLiteral("'m2' girdisi (3. satır) alınmayacak")), qPrintable(f.Denetimleri().OnizlemeNotu->text()));
    f.Denetimleri().ZorlaKutusu->setChecked(true);
    QCOMPARE(f.Denetimleri().Onizleme->rowCount(), 3);
    QCOMPARE(Satir(f.Denetimleri().Onizleme, 2)[1].size(), 1000);
    QVERIFY2(f.Denetimleri().OnizlemeNotu->text().contains(QStringLiteral("'m2' girdisi (3. satır) kesilerek alınacak")), qPrintable(f.Denetimleri().OnizlemeNotu->text()));
    f.Denetimleri().MetinsizlerKutusu->setChecked(false);
    f.Denetimleri().TurlerKutusu->setChecked(false);
    QCOMPARE(f.Denetimleri().Onizleme->rowCount(), 1);
    QCOMPARE(Satir(f.Denetimleri().Onizleme, 0)[0], QStringLiteral("E F"));
    // Each record an option leaves out is named.
    for (const char16_t *adi : {u"'m1' girdisi (2. satır) alınmayacak: makale metni boş.", u"'k1' girdisi (1. satır) alınmayacak: makale değil, kitap."})
        QVERIFY2(f.Denetimleri().OnizlemeNotu->text().contains(QString::fromUtf16(adi)), qPrintable(f.Denetimleri().OnizlemeNotu->text()));
    const Aktarim::Secenekler s = f.Secenekler();
    QVERIFY(s.zorla && s.yalnizMetinli && s.yalnizMakaleler);
}

// Past the first few records named, the rest are counted by what will
// become of them: taken ones are not called left out.
void SinaAktarimSecenekleri::kalanlarSayilir()
{
    SinaOrtami o;
    const QString yol = o.Yol(QStringLiteral("tek.csv"));
    QFile b(yol);
    QVERIFY(b.open(QIODevice::WriteOnly));
    b.write("Yazar,Başlık,Metin,Yer\n");
    for (int i = 0; i < 7; ++i)
        b.write("Tarkan,Baslik " + QByteArray::number(i) + ",govde,Yer\n");
    b.write("Ali Veli,,govde,Yer\n");
    b.close();
    AktarimSecenekleriFormu f(yol);
    QCOMPARE(f.Denetimleri().Onizleme->rowCount(), 7);
    const QString not_ = f.Denetimleri().OnizlemeNotu->text();
    QVERIFY2(not_.contains(QStringLiteral("2. satır alınacak: yazar adı tek sözcük ('Tarkan').")), qPrintable(not_));
    QVERIFY2(not_.endsWith(QStringLiteral("… ve 5 kayıt daha: 4 alınacak, 1 alınmayacak.")), qPrintable(not_));
}

QTEST_MAIN(SinaAktarimSecenekleri)
