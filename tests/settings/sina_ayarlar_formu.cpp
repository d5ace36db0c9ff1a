// The font settings dialog: opening, choosing, defaults, cancel and OK.
#include "sina_ayarlar_formu.h"

#include "SinaYardimcilari.h"

#include "controls/ZenginMetinKutusu.h"
#include "mainwindow/AnaForm.h"
#include "settings/AyarlarFormu.h"
#include "settings/YaziTipleriModulu.h"
#include "config/AyarDeposu.h"
#include "store/VeritabaniModulu.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// Declared before ana, so that ana is destroyed first at program exit too; cleanup() keeps the
// same order by hand.
std::unique_ptr<SinaOrtami> o;
std::unique_ptr<AnaForm> ana;

// Reads the colour from the palette the sample box uses, so a test sees what was applied to the
// box and not merely which row of the colour list is current.
QColor Zemin(const AyarlarFormu &f)
{
    return f.Denetimleri().OrnekMetinKutusu->palette().color(QPalette::Base);
}

} // namespace

// Qt Test calls this before each test function and before each data row, so a choice saved by one
// test does not reach the next.
void SinaAyarlarFormu::init()
{
    o = std::make_unique<SinaOrtami>();
    o->KucukKoleksiyonuAc();
    // These are written before the main window is built, and the tests count on them: size row 3
    // is "Büyük" at 12 points, colour row 4 is "Sarı".
    AyarDeposu::Yaz(AyarAnahtari::TamEkran, QStringLiteral("0"));
    AyarDeposu::Yaz(AyarAnahtari::YaziTipi, QStringLiteral("DejaVu Serif"));
    AyarDeposu::Yaz(AyarAnahtari::YaziBoyutu, QStringLiteral("3"));
    AyarDeposu::Yaz(AyarAnahtari::ZeminRengi, QStringLiteral("4"));
    ana = std::make_unique<AnaForm>(VeritabaniModulu::AcikDepo());
    ana->Goster();
    // A different row from the one tamamUygularVeSaklar picks later, so that its change of author
    // is a real change.
    ana->Denetimleri().YazarListesi->setCurrentRow(1);
}

// Undoes init() backwards: the window was given the open store, so it goes before the collection
// is closed, and the environment goes last.
void SinaAyarlarFormu::cleanup()
{
    ana.reset();
    VeritabaniModulu::VeritabaniniKapat();
    o.reset();
}

// Compares the lists and the sample text with the values init() stored: row 3 must show as "Büyük"
// and 12 points, row 4 as "Sarı" and (255, 255, 0).
void SinaAyarlarFormu::acilis()
{
    auto fPenceresi = ana->AyarlarPenceresi();
    AyarlarFormu &f = *fPenceresi;
    QCOMPARE(f.windowTitle(), QStringLiteral("Yazı Tipi Ayarları..."));
    QCOMPARE(f.Denetimleri().YaziTipiListesi->count(), int(YaziTipleriModulu::Aileler().size()));
    QCOMPARE(f.Denetimleri().YaziTipiListesi->currentText(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(f.Denetimleri().YaziTipiBoyutuListesi->count(), 5);
    QCOMPARE(f.Denetimleri().YaziTipiBoyutuListesi->currentText(), QStringLiteral("Büyük"));
    QCOMPARE(f.Denetimleri().ZeminRengiListesi->count(), 6);
    QCOMPARE(f.Denetimleri().ZeminRengiListesi->currentText(), QStringLiteral("Sarı"));
    QCOMPARE(f.Denetimleri().OrnekMetinKutusu->font().family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(f.Denetimleri().OrnekMetinKutusu->font().pointSizeF(), 12.0);
    QCOMPARE(Zemin(f), QColor(255, 255, 0));
    // OK starts disabled because nothing differs from the stored settings yet; listelerTamamiAcar
    // shows what enables it.
    QVERIFY(!f.Denetimleri().TamamButonu->isEnabled());
    QCOMPARE(f.Denetimleri().IlkAyarlarButonu->text(), QStringLiteral("İlk Ayarlar"));
    QVERIFY(f.Denetimleri().OrnekMetinKutusu->isReadOnly());
}

// The number picks the branch in listelerTamamiAcar: 0 and 1 are tested by value, 2 takes the last
// branch.
void SinaAyarlarFormu::listelerTamamiAcar_data()
{
    QTest::addColumn<int>("liste");
    QTest::newRow("yazi tipi") << 0;
    QTest::newRow("boyut") << 1;
    QTest::newRow("renk") << 2;
}

// Changes a single list per row, so each of the three lists is shown to enable OK by itself.
void SinaAyarlarFormu::listelerTamamiAcar()
{
    QFETCH(int, liste);
    auto fPenceresi = ana->AyarlarPenceresi();
    AyarlarFormu &f = *fPenceresi;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    if (liste == 0) {
        // findText gives -1 when the family is not installed; no row would then be chosen and the
        // font check below would fail.
        f.Denetimleri().YaziTipiListesi->setCurrentIndex(f.Denetimleri().YaziTipiListesi->findText(QStringLiteral("DejaVu Sans Mono")));
        QCOMPARE(f.Denetimleri().OrnekMetinKutusu->font().family(), QStringLiteral("DejaVu Sans Mono"));
    } else if (liste == 1) {
        // Row 0 is 8 points, a real change from the 12 points of row 3 set in init().
        f.Denetimleri().YaziTipiBoyutuListesi->setCurrentIndex(0);
        QCOMPARE(f.Denetimleri().OrnekMetinKutusu->font().pointSizeF(), 8.0);
    } else {
        // The last of the six rows follows the palette instead of a fixed colour, so the expected
        // value is read from the application while the test runs.
        f.Denetimleri().ZeminRengiListesi->setCurrentIndex(5);
        QCOMPARE(Zemin(f), QApplication::palette().color(QPalette::Button));
    }
    QVERIFY(f.Denetimleri().TamamButonu->isEnabled());
    QVERIFY(!f.Denetimleri().OrnekMetinKutusu->font().bold() && !f.Denetimleri().OrnekMetinKutusu->font().italic());
}

// The defaults button changes the lists in the dialog alone. After Cancel the stored size is still
// "3", and neither a newly opened dialog nor the article box has taken over "Orta".
void SinaAyarlarFormu::ilkAyarlarVeIptal()
{
    auto fPenceresi = ana->AyarlarPenceresi();
    AyarlarFormu &f = *fPenceresi;
    f.show();
    f.Denetimleri().IlkAyarlarButonu->click();
    // Both names are lowered because letter case does not matter when a family is looked up, as
    // yaziTipiOnekle also checks.
    QCOMPARE(f.Denetimleri().YaziTipiListesi->currentText().toLower(), QApplication::font().family().toLower());
    QCOMPARE(f.Denetimleri().YaziTipiBoyutuListesi->currentText(), QStringLiteral("Orta"));
    QCOMPARE(f.Denetimleri().ZeminRengiListesi->currentText(), QStringLiteral("Beyaz"));
    QVERIFY(f.Denetimleri().TamamButonu->isEnabled());
    f.Denetimleri().IptalButonu->click();
    QCOMPARE(AyarDeposu::Oku(AyarAnahtari::YaziBoyutu, {}), QStringLiteral("3"));
    QCOMPARE(ana->AyarlarPenceresi()->Denetimleri().YaziTipiBoyutuListesi->currentIndex(), 3);
    QCOMPARE(ana->Denetimleri().MakaleMetniKutusu->font().pointSizeF(), 12.0);
}

// Changes the colour alone and presses OK: the colour must be stored as "2", while font and size
// keep the values from init().
void SinaAyarlarFormu::tamamUygularVeSaklar()
{
    auto fPenceresi = ana->AyarlarPenceresi();
    AyarlarFormu &f = *fPenceresi;
    f.show();
    f.Denetimleri().ZeminRengiListesi->setCurrentIndex(2);   // only the colour
    f.Denetimleri().TamamButonu->click();
    QCOMPARE(AyarDeposu::Oku(AyarAnahtari::YaziTipi, {}), QStringLiteral("DejaVu Serif"));
    QCOMPARE(AyarDeposu::Oku(AyarAnahtari::YaziBoyutu, {}), QStringLiteral("3"));
    QCOMPARE(AyarDeposu::Oku(AyarAnahtari::ZeminRengi, {}), QStringLiteral("2"));
    QCOMPARE(ana->AyarlarPenceresi()->Denetimleri().ZeminRengiListesi->currentIndex(), 2);
    // Colour row 2 is (0, 255, 255); it must reach the article box of the main window that is
    // already open.
    QCOMPARE(ana->Denetimleri().MakaleMetniKutusu->palette().color(QPalette::Base), QColor(0, 255, 255));
    QCOMPARE(ana->Denetimleri().MakaleMetniKutusu->font().family(), QStringLiteral("DejaVu Serif"));
    // The next article keeps the choice.
    ana->Denetimleri().YazarListesi->setCurrentRow(3);
    QCOMPARE(ana->Denetimleri().MakaleMetniKutusu->palette().color(QPalette::Base), QColor(0, 255, 255));
}

// Size 7 lies past the five rows and colour -1 before the first. Both fall back to the defaults,
// and OK stays disabled, so the correction does not count as a change made by the user.
void SinaAyarlarFormu::tabloDisiSira()
{
    AyarlarFormu f(GorunumAyarlari{QStringLiteral("DejaVu Serif"), 7, -1}, ana.get());
    QCOMPARE(f.Denetimleri().YaziTipiBoyutuListesi->currentText(), QStringLiteral("Orta"));
    QCOMPARE(f.Denetimleri().ZeminRengiListesi->currentText(), QStringLiteral("Beyaz"));
    QVERIFY(!f.Denetimleri().TamamButonu->isEnabled());
}

// By prefix, case ignored, in list order; nothing found: the first family.
void SinaAyarlarFormu::yaziTipiOnekle()
{
    const QStringList aileler = YaziTipleriModulu::Aileler();

    // Finds the first row with the prefix: for "Arial", "DejaVu Sans", "DejaVu Serif" it would be
    // 1. The search relies on an installed DejaVu family, as init() does.
    int beklenen = 0;
    while (!aileler[beklenen].startsWith(QStringLiteral("DejaVu"), Qt::CaseInsensitive))
        ++beklenen;
    {
        // The name is both shortened and in lower case, so one lookup covers the prefix rule and
        // the case rule.
        AyarlarFormu f(GorunumAyarlari{QStringLiteral("dejavu"), 2, 0}, ana.get());
        QCOMPARE(f.Denetimleri().YaziTipiListesi->currentIndex(), beklenen);
    }
    AyarlarFormu g(GorunumAyarlari{QStringLiteral("Böyle Bir Yazı Tipi Yok"), 2, 0}, ana.get());
    QCOMPARE(g.Denetimleri().YaziTipiListesi->currentIndex(), 0);
    QCOMPARE(g.Denetimleri().OrnekMetinKutusu->font().family(), aileler[0]);
}

void SinaAyarlarFormu::menudenAcilir()
{
    bool acildi = false;
    // trigger() does not return while the modal dialog is open, so the check is queued beforehand
    // and runs inside the dialog's own event loop. A failed QVERIFY leaves just the lambda; acildi
    // then stays false and fails the test outside.
    QTimer::singleShot(0, [&] {
        auto *f = dynamic_cast<AyarlarFormu *>(QApplication::activeModalWidget());
        QVERIFY(f);
        acildi = true;
        // Escape has to act like Cancel: the stored colour is compared with init()'s "4" at the
        // end.
        QTest::keyClick(f, Qt::Key_Escape);
    });
    ana->Denetimleri().AyarlarMenusu1->trigger();
    QVERIFY(acildi);
    QCOMPARE(AyarDeposu::Oku(AyarAnahtari::ZeminRengi, {}), QStringLiteral("4"));
}


// Each family once, by its plain name, in the database's order.
void SinaAyarlarFormu::aileAdlari()
{
    // Seven names become four. The three Nimbus entries lose their bracketed ending and merge into
    // one, "Zeta [a]" merges with "Zeta", and "Noto [Deneme] Serif" keeps its brackets because
    // they are not at the end.
    const QStringList gelen{QStringLiteral("DejaVu Sans"), QStringLiteral("Nimbus Sans [UKWN]"),
                            QStringLiteral("Nimbus Sans [URW ]"), QStringLiteral("Nimbus Sans [urw]"),
                            QStringLiteral("Noto [Deneme] Serif"), QStringLiteral("Zeta [a]"), QStringLiteral("Zeta")};
    QCOMPARE(YaziTipleriModulu::SadeAdlar(gelen),
             (QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("Nimbus Sans"),
                          QStringLiteral("Noto [Deneme] Serif"), QStringLiteral("Zeta")}));
    const QStringList hepsi = YaziTipleriModulu::Aileler();
    // A set drops duplicates, so equal sizes mean that no family is listed twice.
    QCOMPARE(hepsi.size(), QSet<QString>(hepsi.begin(), hepsi.end()).size());
    for (const QString &ad : hepsi)
        QVERIFY2(!ad.endsWith(QLatin1Char(']')), qPrintable(ad));
}

QTEST_MAIN(SinaAyarlarFormu)
