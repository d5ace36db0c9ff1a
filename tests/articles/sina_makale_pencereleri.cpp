// The add, edit and delete windows on a small collection, checked in the
// database itself.
#include "sina_makale_pencereleri.h"

#include "SinaYardimcilari.h"

#include "articles/CopKutusuFormu.h"
#include "articles/YinelenenlerFormu.h"
#include "articles/DegistirFormu.h"
#include "articles/EkleFormu.h"
#include "articles/KunyeFormu.h"
#include "articles/SilFormu.h"
#include "output/ReferansFormu.h"
#include "base/DizgeTablosu.h"
#include "ui/DosyaIletisimKutusu.h"
#include "controls/Listeler.h"
#include "controls/ZenginMetinKutusu.h"
#include "mainwindow/AnaForm.h"
#include "config/AyarDeposu.h"
#include "store/KoleksiyonKurulumu.h"
#include "store/Veritabani.h"
#include "store/VeritabaniModulu.h"
#include "text/TurkceMetin.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QTest>
#include <QDialogButtonBox>
#include <QCheckBox>
#include <QTimer>
#include <memory>

namespace {

// The environment a test runs in, built by init() and released last by cleanup(). It sits at file
// level so the helpers below can reach it without parameters; a test may use it only between those
// two calls.
std::unique_ptr<SinaOrtami> o;
std::unique_ptr<AnaForm> ana;

// Looks up the open database on each call instead of keeping a pointer, because init() opens and
// cleanup() closes one around each test. The result is dereferenced unchecked, so call it only
// while a collection is open.
Veritabani &Vt()
{
    return *VeritabaniModulu::AcikVeritabani();
}

// Selects as a user would, author first: the article list holds the titles of the selected author,
// so the title can be looked up only after that row changes. Bul gives a negative row for a name
// it does not find, and nothing here reports it, so the names passed in must match the collection.
void AnaFormdaSec(const QString &yazar, const QString &baslik)
{
    ana->Denetimleri().YazarListesi->setCurrentRow(ana->Denetimleri().YazarListesi->Bul(yazar));
    ana->Denetimleri().MakaleListesi->setCurrentRow(ana->Denetimleri().MakaleListesi->Bul(baslik));
}

// Puts a value in each of the five fields without saving; the caller clicks the save button before
// (to enter the entry state) and after. Place and date are fixed, and ekleKaydeder() compares the
// stored rows with these very values, so change them together.
void Doldur(MakaleAlanlari *f, const QString &yazar, const QString &baslik, const QString &metin)
{
    f->AlanDenetimleri().YazarAdiListesi->setEditText(yazar);
    f->AlanDenetimleri().MakaleBasligiKutusu->setText(baslik);
    f->AlanDenetimleri().YayimYeriKutusu->setText(QStringLiteral("İzmir"));
    f->AlanDenetimleri().YayimTarihiKutusu->setText(QStringLiteral("Mart 2001"));
    f->AlanDenetimleri().MakaleMetniKutusu->TextAyarla(metin);
}

// True only when all five fields are disabled and also painted in the window's own background
// colour. One field left enabled, or still in its entry colour, makes it false, so a half-locked
// window does not pass.
bool Kilitli(EkleFormu *f)
{
    // Taken from the form's palette, not written as a constant, so the check holds under whatever
    // colours the platform style gives.
    const QColor zemin = f->palette().color(QPalette::Window);
    // The list type is spelled out because the fields are of different widget classes, and a bare
    // braced list would have no common type to deduce.
    for (QWidget *w : std::initializer_list<QWidget *>{f->AlanDenetimleri().YazarAdiListesi, f->AlanDenetimleri().MakaleBasligiKutusu, f->AlanDenetimleri().YayimYeriKutusu,
                                                       f->AlanDenetimleri().YayimTarihiKutusu, f->AlanDenetimleri().MakaleMetniKutusu})
        if (w->isEnabled() || w->palette().color(QPalette::Base) != zemin)
            return false;
    return true;
}

} // namespace

// Qt Test calls this before each test function and before each data row, so a test starts from a
// new environment and collection and cannot depend on what another test stored.
void SinaMakalePencereleri::init()
{
    o = std::make_unique<SinaOrtami>();
    // The collection holds seven articles, and the add window offers six authors for it. Many
    // tests compare with such plain numbers (7 after an edit, 9 after two adds, 6 after a delete),
    // so a change to the collection changes them too.
    o->KucukKoleksiyonuAc();
    // Written before the main window is built, so the setting is already in place when the window
    // is created and shown.
    AyarDeposu::Yaz(AyarAnahtari::TamEkran, QStringLiteral("0"));
    ana = std::make_unique<AnaForm>(VeritabaniModulu::AcikDepo());
    ana->Goster();
}

// Runs after a failed test as well: QVERIFY and QCOMPARE return from the test at once, so whatever
// must be undone is undone here and not at the end of a test. The window goes before the database
// whose store it was given, and the environment goes last.
void SinaMakalePencereleri::cleanup()
{
    // ekleDosyadan() installs an answerer that refers to its own local variables. Those are gone
    // once the test returns, so the answerer must be replaced before anything else can ask for a
    // file.
    DosyaIletisimKutusu::YanitlayiciKur({});
    ana.reset();
    VeritabaniModulu::VeritabaniniKapat();
    o.reset();
}

// Walks the add window through its two states, idle and entry, and back. The round is made twice
// because the paste button depends on the clipboard: with text in it the button opens in the entry
// state, without text it stays disabled.
void SinaMakalePencereleri::ekleDurumlari()
{
    for (const bool panoDolu : {true, false}) {
        QApplication::clipboard()->setText(panoDolu ? QStringLiteral("panodaki") : QString());
        auto fPenceresi = ana->EklePenceresi();
        EkleFormu &f = *fPenceresi;
        f.show();
        // Keyboard focus belongs to the active window only, so without this the focus check
        // further down could not succeed.
        QApplication::setActiveWindow(&f);
        QCOMPARE(f.windowTitle(), QStringLiteral("Listeye Makale Ekle..."));
        // Before the first click the window is idle: fields locked, load and paste disabled, and
        // the main button offering to add. The same button later saves, which is why its caption
        // is checked in both states.
        QVERIFY(Kilitli(&f));
        QCOMPARE(f.Denetimleri().EkleKaydetButonu->text(), QStringLiteral("Makale &Ekle"));
        QCOMPARE(f.Denetimleri().IptalKapatButonu->text(), QStringLiteral("Kapat"));
        QVERIFY(!f.Denetimleri().DosyaYukleButonu->isEnabled() && !f.Denetimleri().YapistirButonu->isEnabled());
        QCOMPARE(f.AlanDenetimleri().YazarAdiListesi->count(), 6);
        QCOMPARE(f.AlanDenetimleri().Etiket[1]->text(), QStringLiteral("Makale &Başlığı"));
        f.Denetimleri().EkleKaydetButonu->click();
        QVERIFY(f.GirisDurumunda());
        QCOMPARE(f.Denetimleri().EkleKaydetButonu->text(), QStringLiteral("Kayd&et"));
        QCOMPARE(f.Denetimleri().IptalKapatButonu->text(), QStringLiteral("İptal"));
        QVERIFY(f.Denetimleri().DosyaYukleButonu->isEnabled());
        // The one expectation that differs between the two rounds.
        QCOMPARE(f.Denetimleri().YapistirButonu->isEnabled(), panoDolu);
        // The counterpart of Kilitli(): an unlocked field is back to the application's normal base
        // colour, not the window's background.
        QCOMPARE(f.AlanDenetimleri().MakaleBasligiKutusu->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
        // Focus may arrive with a later event, so this polls for a while instead of checking once.
        QTRY_VERIFY(f.AlanDenetimleri().YazarAdiListesi->hasFocus());
        // Esc in the entry state returns to idle, in the idle state closes.
        f.AlanDenetimleri().YazarAdiListesi->setEditText(QStringLiteral("YARIM YAZAR"));
        QTest::keyClick(&f, Qt::Key_Escape);
        QVERIFY(!f.GirisDurumunda());
        QVERIFY(Kilitli(&f));
        // Leaving the entry state throws the half-typed author away; the window itself stays open
        // until the second Esc.
        QVERIFY(f.AlanDenetimleri().YazarAdiListesi->currentText().isEmpty());
        QVERIFY(f.isVisible());
        QTest::keyClick(&f, Qt::Key_Escape);
        QVERIFY(!f.isVisible());
    }
    // Still the seven of the collection: neither of the two abandoned entries was stored.
    QCOMPARE(Vt().MakaleSayisi(), qint64(7));
}

// QWidget::close() returns false when the window turns the close event down. It does so during an
// entry, so a draft is not lost by closing; after cancelling, the same call succeeds.
void SinaMakalePencereleri::ekleKapatmaReddi()
{
    auto fPenceresi = ana->EklePenceresi();
    EkleFormu &f = *fPenceresi;
    f.show();
    f.Denetimleri().EkleKaydetButonu->click();
    QVERIFY(!f.close());
    QVERIFY(f.isVisible() && f.GirisDurumunda());
    f.Denetimleri().IptalKapatButonu->click();
    QVERIFY(f.close());
}

// Saves two articles with the same author and the same title, which the store must keep as two
// rows. Only the body differs ("gövde 0" and "gövde 1"), and that is how the rows are told apart
// afterwards.
void SinaMakalePencereleri::ekleKaydeder()
{
    // Read before the adds, so the check at the end does not depend on how many authors the main
    // list had.
    const int yazarSayisi = ana->Denetimleri().YazarListesi->count();
    auto fPenceresi = ana->EklePenceresi();
    EkleFormu &f = *fPenceresi;
    f.show();
    // A round is a full cycle: the first click enters the entry state, the second saves and
    // returns to idle with the fields empty and locked. The second round shows that the window can
    // be used again without reopening it.
    for (int i = 0; i < 2; ++i) {
        f.Denetimleri().EkleKaydetButonu->click();
        Doldur(&f, QStringLiteral("AYŞE KARA"), QStringLiteral("ORTAK BAŞLIK"), QStringLiteral("gövde %1\nikinci").arg(i));
        f.Denetimleri().EkleKaydetButonu->click();
        QVERIFY(o->Mesajlar().empty());
        QVERIFY(!f.GirisDurumunda());
        QVERIFY(Kilitli(&f));
        QVERIFY(f.AlanDenetimleri().MakaleBasligiKutusu->text().isEmpty() && f.AlanDenetimleri().MakaleMetniKutusu->Text().isEmpty());
        QCOMPARE(f.Denetimleri().EkleKaydetButonu->text(), QStringLiteral("Makale &Ekle"));
    }
    // 7 + 2: the second article neither replaced the first nor was refused as a duplicate.
    QCOMPARE(Vt().MakaleSayisi(), qint64(9));
    const auto satirlar = Vt().YazarinMakaleleri(QStringLiteral("AYŞE KARA"));
    QCOMPARE(satirlar.size(), size_t(2));
    // The rows of an author come in the order they were added when their titles are equal, so the
    // body made with i = 0 is first.
    QCOMPARE(satirlar[0].MakaleMetni, QStringLiteral("gövde 0\nikinci"));
    QCOMPARE(satirlar[1].YayimYeri, QStringLiteral("İzmir"));
    QCOMPARE(satirlar[1].YayimTarihi, QStringLiteral("Mart 2001"));
    QVERIFY(ana->Denetimleri().YazarListesi->Bul(QStringLiteral("AYŞE KARA")) >= 0);
    // Two articles but one new author, so the main window's list grows by one entry, not two.
    QCOMPARE(ana->Denetimleri().YazarListesi->count(), yazarSayisi + 1);
    QVERIFY(f.AlanDenetimleri().YazarAdiListesi->findText(QStringLiteral("AYŞE KARA")) < 0);   // filled at load only
}

// Rows for ekleDosyadan(): the file's bytes, the extension it is saved under, and the text the
// body field must then hold.
void SinaMakalePencereleri::ekleDosyadan_data()
{
    QTest::addColumn<QByteArray>("icerik");
    QTest::addColumn<QString>("uzanti");
    QTest::addColumn<QString>("metin");
    // The literal is cut after \xC7 because a hex escape takes in as many hex digits as follow it;
    // without the cut the letter a would become part of the escape. The row also expects the
    // file's CR LF to arrive as a single line feed.
    QTest::newRow("cp1254 txt") << QByteArray("I\xFE\xFDk \xC7" "a\xF0\r\n\xDDkinci") << QStringLiteral("txt")
                                << QStringLiteral("Işık Çağ\nİkinci");
    // The bold group must leave only its text, the \' escapes must become Turkish letters by the
    // code page named in the header, and \par must become a line feed. The space that ends a
    // control word is not part of the text, so the second line starts with its letter.
    QTest::newRow("rtf") << QByteArray("{\\rtf1\\ansi\\ansicpg1254 {\\b Kal\\'fdn} d\\'fcz\\par \\'d6te}")
                         << QStringLiteral("rtf") << QStringLiteral("Kalın düz\nÖte");
}

// Presses the load button twice with one answerer: first cancelled, then answered with the file.
// Between them the typed body and the remembered path must be untouched; after the second, both
// are replaced, and the article is saved to see that the same text reaches the database.
void SinaMakalePencereleri::ekleDosyadan()
{
    QFETCH(QByteArray, icerik);
    QFETCH(QString, uzanti);
    QFETCH(QString, metin);
    const QString yol = o->Yol(QStringLiteral("makale.") + uzanti);
    QFile dosya(yol);
    QVERIFY(dosya.open(QIODevice::WriteOnly));
    dosya.write(icerik);
    dosya.close();
    // A known remembered path, which shows two things: a cancelled dialog does not overwrite it,
    // and the next dialog starts from it. The test never creates that file; only its path matters.
    AyarDeposu::Yaz(AyarAnahtari::SonAcilan, o->Yol(QStringLiteral("onceki.txt")));
    std::vector<DosyaIletisimKutusu::Istek> istekler;
    QString yanit;
    // Captures by reference on purpose: yanit is changed between the two clicks, and the requests
    // are collected for the checks below. cleanup() removes the answerer before it could outlive
    // these locals.
    DosyaIletisimKutusu::YanitlayiciKur([&](const DosyaIletisimKutusu::Istek &i) {
        istekler.push_back(i);
        return yanit;
    });
    auto fPenceresi = ana->EklePenceresi();
    EkleFormu &f = *fPenceresi;
    f.show();
    // Loading is possible only in the entry state; on an idle window the button is disabled and
    // click() would do nothing.
    f.Denetimleri().EkleKaydetButonu->click();
    f.AlanDenetimleri().MakaleMetniKutusu->TextAyarla(QStringLiteral("yazılmış"));
    f.Denetimleri().DosyaYukleButonu->click();   // cancelled
    QCOMPARE(f.AlanDenetimleri().MakaleMetniKutusu->Text(), QStringLiteral("yazılmış"));
    QCOMPARE(AyarDeposu::Oku(AyarAnahtari::SonAcilan, {}), o->Yol(QStringLiteral("onceki.txt")));
    yanit = yol;
    f.Denetimleri().DosyaYukleButonu->click();
    // The cancelled request counts too, so the second click is at index 1.
    QCOMPARE(istekler.size(), size_t(2));
    QCOMPARE(istekler[1].baslik, QStringLiteral("Dosya Aç..."));
    QCOMPARE(istekler[1].baslangic, o->Yol(QStringLiteral("onceki.txt")));
    // Every kind the body can come from; the text and RTF filters as before.
    QCOMPARE(istekler[1].suzgecler.first(), Dizge(Dz::OkunabilenButunBelgelerTxt));
    // indexOf gives -1 for an entry that is missing, so this comparison alone would also pass with
    // no text filter at all. The next check closes that gap: the text filter must be present, and
    // behind the combined one that comes first.
    QVERIFY(istekler[1].suzgecler.indexOf(QStringLiteral("Metin Dosyaları (*.txt)"))
            < istekler[1].suzgecler.indexOf(QStringLiteral("Zengin Metin Biçimi (*.rtf)")));
    QVERIFY(istekler[1].suzgecler.indexOf(QStringLiteral("Metin Dosyaları (*.txt)")) > 0);
    // The loaded text replaces the typed body; it is not added to it.
    QCOMPARE(f.AlanDenetimleri().MakaleMetniKutusu->Text(), metin);
    QCOMPARE(AyarDeposu::Oku(AyarAnahtari::SonAcilan, {}), yol);
    f.AlanDenetimleri().YazarAdiListesi->setEditText(QStringLiteral("DOSYA YAZARI"));
    f.AlanDenetimleri().MakaleBasligiKutusu->setText(QStringLiteral("DOSYADAN"));
    f.AlanDenetimleri().YayimYeriKutusu->setText(QStringLiteral("Bursa"));
    f.Denetimleri().EkleKaydetButonu->click();
    // No date was filled in above, and the save is still expected to go through.
    QCOMPARE(Vt().BasligaGore(QStringLiteral("DOSYADAN"))->MakaleMetni, metin);
}

// Pasting by the button replaces the whole body instead of inserting at the cursor, and turns CR
// LF into a line feed.
void SinaMakalePencereleri::yapistir()
{
    QApplication::clipboard()->setText(QStringLiteral("pano\r\nmetni"));
    auto fPenceresi = ana->EklePenceresi();
    EkleFormu &f = *fPenceresi;
    f.show();
    f.Denetimleri().EkleKaydetButonu->click();
    f.AlanDenetimleri().MakaleMetniKutusu->TextAyarla(QStringLiteral("eski"));
    f.Denetimleri().YapistirButonu->click();
    QCOMPARE(f.AlanDenetimleri().MakaleMetniKutusu->Text(), QStringLiteral("pano\nmetni"));
    QApplication::clipboard()->clear();
    // The clipboard is now empty, yet the body is expected to become empty too. click() has no
    // effect on a disabled button, so this also shows that the button stays enabled when the
    // clipboard is emptied during an entry.
    f.Denetimleri().YapistirButonu->click();
    QVERIFY(f.AlanDenetimleri().MakaleMetniKutusu->Text().isEmpty());
}

void SinaMakalePencereleri::degistirKaydeder()
{
    // What the window does not show of the record stays as it was.
    const QString ayrinti = QStringLiteral(R"({"cilt":"3","doi":"10.1/x"})");
    // A copy of the stored record with only the details changed, written back under its title.
    // This goes straight to the database, past the windows, to give the edit window something to
    // preserve.
    Makale kayitli = *Vt().BasligaGore(QStringLiteral("Dağ Yolu"));
    kayitli.Ayrintilar = ayrinti;
    QVERIFY(Vt().BasligaGoreGuncelle(QStringLiteral("Dağ Yolu"), kayitli));
    // The edit window opens on whatever the main window has selected, so the selection must come
    // first.
    AnaFormdaSec(QStringLiteral("Ali Veli"), QStringLiteral("Dağ Yolu"));
    auto fPenceresi = ana->DegistirPenceresi();
    DegistirFormu &f = *fPenceresi;
    QCOMPARE(f.windowTitle(), QStringLiteral("Makaleyi Değiştir..."));
    QCOMPARE(f.AlanDenetimleri().YazarAdiListesi->currentText(), QStringLiteral("Ali Veli"));
    QCOMPARE(f.AlanDenetimleri().MakaleBasligiKutusu->text(), QStringLiteral("Dağ Yolu"));
    QCOMPARE(f.AlanDenetimleri().YayimTarihiKutusu->text(), QStringLiteral("2003"));
    QCOMPARE(f.AlanDenetimleri().MakaleMetniKutusu->Text(), QStringLiteral("Yol uzun, kitap ağır."));
    QVERIFY(f.Denetimleri().YapistirDugmesi->isEnabled() && f.Denetimleri().DosyaYukleDugmesi->isEnabled());
    f.AlanDenetimleri().YazarAdiListesi->setEditText(QStringLiteral("VELİ ALİ"));
    f.AlanDenetimleri().MakaleBasligiKutusu->setText(QStringLiteral("YENİ YOL"));
    // A spy records only what is emitted after it is made, so it has to exist before the save
    // click.
    QSignalSpy kaydedilen(&f, &DegistirFormu::Kaydedildi);
    f.Denetimleri().KaydetDugmesi->click();
    QCOMPARE(f.result(), int(QDialog::Accepted));
    QCOMPARE(kaydedilen.size(), 1);
    // The signal carries the new author and title, not the ones the window was opened with.
    QCOMPARE(kaydedilen[0], (QVariantList{QStringLiteral("VELİ ALİ"), QStringLiteral("YENİ YOL")}));
    // The count is unchanged and the old title is gone: the save rewrote the row and did not add a
    // second one.
    QCOMPARE(Vt().MakaleSayisi(), qint64(7));
    QVERIFY(!Vt().BasligaGore(QStringLiteral("Dağ Yolu")));
    QCOMPARE(Vt().BasligaGore(QStringLiteral("YENİ YOL"))->YazarAdi, QStringLiteral("VELİ ALİ"));
    QCOMPARE(Vt().BasligaGore(QStringLiteral("YENİ YOL"))->Ayrintilar, ayrinti);
    QVERIFY(ana->Denetimleri().YazarListesi->Bul(QStringLiteral("VELİ ALİ")) >= 0);
}

// The record window of the add and edit windows: a body's one-word name
// taken as it is, the type and numbers stored, and what the window does
// not show of the record kept through an edit.
void SinaMakalePencereleri::kunyeVeKurum()
{
    // Fills the record window once it is open, and answers it.
    const auto kunyede = [](std::function<void(KunyeFormu &)> yap) {
        // The record window is modal, so the click that opens it does not return until it closes.
        // The answer is therefore queued beforehand: the zero timer fires in the window's own
        // event loop, when it is the active modal widget. The function is captured by value
        // because this helper has returned by then.
        QTimer::singleShot(0, [yap] {
            auto *k = qobject_cast<KunyeFormu *>(QApplication::activeModalWidget());
            QVERIFY(k);
            yap(*k);
        });
    };
    // Finds a field's box by its key. The keys are C strings, so their characters are compared and
    // not their addresses. An unknown key gives nullptr, which the callers use unchecked, so the
    // keys written here must match the window's.
    const auto alan = [](KunyeFormu &k, const char *anahtar) {
        for (const auto &[a, kutu] : k.Denetimleri().Alanlar)
            if (qstrcmp(a, anahtar) == 0)
                return kutu;
        return static_cast<QLineEdit *>(nullptr);
    };
    {
        auto fPenceresi = ana->EklePenceresi();
        EkleFormu &f = *fPenceresi;
        f.show();
        // The record button is locked along with the fields while the window is idle.
        QVERIFY(!f.AlanDenetimleri().KunyeDugmesi->isEnabled());
        f.Denetimleri().EkleKaydetButonu->click();
        f.AlanDenetimleri().YazarAdiListesi->setEditText(QStringLiteral("ASCE"));
        f.AlanDenetimleri().MakaleBasligiKutusu->setText(QStringLiteral("KÖPRÜ YÜKLERİ"));
        f.AlanDenetimleri().YayimYeriKutusu->setText(QStringLiteral("Journal Of Structural Engineering"));
        f.AlanDenetimleri().MakaleMetniKutusu->TextAyarla(QStringLiteral("Yükler."));
        // Queued before the click on the record button below; the other way round, the click would
        // wait on a window that nobody answers.
        kunyede([&](KunyeFormu &k) {
            // The type is looked up by the key that is stored, "report", not by the caption shown,
            // which is "Rapor".
            k.Denetimleri().TurListesi->setCurrentIndex(k.Denetimleri().TurListesi->findData(QStringLiteral("report")));
            k.Denetimleri().KurumKutusu->setChecked(true);
            QTest::keyClicks(alan(k, "cilt"), QStringLiteral("12"));
            // Typed with spaces around it and expected in the record as 45-67, so the value is
            // trimmed on the way.
            QTest::keyClicks(alan(k, "sayfalar"), QStringLiteral(" 45-67 "));
            QTest::keyClicks(alan(k, "doi"), QStringLiteral("10.1061/x"));
            QTest::keyClick(&k, Qt::Key_Return);
        });
        f.AlanDenetimleri().KunyeDugmesi->click();
        f.Denetimleri().EkleKaydetButonu->click();
        QVERIFY(o->Mesajlar().empty());
    }
    const auto kayitli = Vt().BasligaGore(QStringLiteral("KÖPRÜ YÜKLERİ"));
    QVERIFY(kayitli);
    // The ticked box is stored as braces around the name. They mark it as one unit, so the single
    // word ASCE is accepted as an author without a message.
    QCOMPARE(kayitli->YazarAdi, QStringLiteral("{ASCE}"));
    // Compared as text, so the order of the keys counts: they were typed as cilt, sayfalar, doi
    // and are stored in alphabetical order, with the type last.
    QCOMPARE(kayitli->Ayrintilar, QStringLiteral(R"({"cilt":"12","doi":"10.1061/x","sayfalar":"45-67","tur":"report"})"));

    // A field a source file gave, which the window does not show, stays.
    Makale m = *kayitli;
    m.Ayrintilar = QStringLiteral(R"({"bib":{"note":"ek"},"cilt":"12","tur":"report"})");
    QVERIFY(Vt().BasligaGoreGuncelle(m.MakaleBasligi, m));
    // The record was changed directly in the database, so the main window's lists are reloaded
    // before anything is selected in them.
    ana->YazarListesiYukle();
    // The lists show the name without its braces; looking for "{ASCE}" here would not be the name
    // a user sees.
    AnaFormdaSec(QStringLiteral("ASCE"), m.MakaleBasligi);
    auto fPenceresi = ana->DegistirPenceresi();
    DegistirFormu &f = *fPenceresi;
    QCOMPARE(f.AlanDenetimleri().YazarAdiListesi->currentText(), QStringLiteral("ASCE"));
    // Reads back what the first half stored, then empties one field and fills another, so that one
    // save shows a removal, an addition and an untouched part.
    kunyede([&](KunyeFormu &k) {
        QVERIFY(k.Denetimleri().KurumKutusu->isChecked());
        QCOMPARE(k.Denetimleri().TurListesi->currentText(), QStringLiteral("Rapor"));
        QCOMPARE(alan(k, "cilt")->text(), QStringLiteral("12"));
        alan(k, "cilt")->clear();
        alan(k, "cilt")->setModified(true);
        QTest::keyClicks(alan(k, "sayi"), QStringLiteral("3"));
        k.Denetimleri().Dugmeler->buttons().constFirst()->click();
    });
    f.AlanDenetimleri().KunyeDugmesi->click();
    f.Denetimleri().KaydetDugmesi->click();
    QCOMPARE(f.result(), int(QDialog::Accepted));
    QCOMPARE(Vt().BasligaGore(m.MakaleBasligi)->YazarAdi, QStringLiteral("{ASCE}"));
    // The emptied volume disappears as a key instead of staying with an empty value, the new
    // number is added, and the bib part is carried over unchanged.
    QCOMPARE(Vt().BasligaGore(m.MakaleBasligi)->Ayrintilar, QStringLiteral(R"({"bib":{"note":"ek"},"sayi":"3","tur":"report"})"));
    QVERIFY(Vt().BasligaGoreSil(m.MakaleBasligi));
}

// Esc and the cancel button must end alike: window closed, result Rejected, no signal, no message
// and the old title still stored. A new window is opened for each, since the first one closes.
void SinaMakalePencereleri::degistirVazgec()
{
    AnaFormdaSec(QStringLiteral("Ali Veli"), QStringLiteral("Dağ Yolu"));
    for (const bool esc : {true, false}) {
        auto fPenceresi = ana->DegistirPenceresi();
        DegistirFormu &f = *fPenceresi;
        QSignalSpy kaydedilen(&f, &DegistirFormu::Kaydedildi);
        f.show();
        QApplication::setActiveWindow(&f);
        f.AlanDenetimleri().MakaleBasligiKutusu->setText(QStringLiteral("DEĞİŞMEYECEK"));
        if (esc)
            QTest::keyClick(&f, Qt::Key_Escape);
        else
            f.Denetimleri().VazgecDugmesi->click();
        QVERIFY(!f.isVisible());
        QCOMPARE(f.result(), int(QDialog::Rejected));
        QVERIFY(kaydedilen.isEmpty());
    }
    QVERIFY(o->Mesajlar().empty());
    QVERIFY(Vt().BasligaGore(QStringLiteral("Dağ Yolu")));
    QVERIFY(!Vt().BasligaGore(QStringLiteral("DEĞİŞMEYECEK")));
}

// Deleted articles are found in the trash as one types (marks and case
// aside), come back by Enter, and leave for good only after a yes.
void SinaMakalePencereleri::copKutusuPenceresi()
{
    QVERIFY(Vt().BasligaGoreSil(QStringLiteral("Kış Notları")));
    QVERIFY(Vt().BasligaGoreSil(QStringLiteral("Dağ Yolu")));
    // Lives on the stack with the main window as parent. It is destroyed when the test returns,
    // before cleanup() deletes the parent, so the parent does not delete it a second time.
    CopKutusuFormu f(Vt(), ana.get());
    QSignalSpy geri(&f, &CopKutusuFormu::GeriYuklendi);
    f.show();
    QApplication::setActiveWindow(&f);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    // Filtering hides rows and does not remove them, so the row count alone says nothing; only
    // rows that are not hidden are collected.
    const auto gorunenler = [&] {
        QStringList g;
        for (int i = 0; i < f.Denetimleri().Liste->topLevelItemCount(); ++i)
            if (!f.Denetimleri().Liste->topLevelItem(i)->isHidden())
                g << f.Denetimleri().Liste->topLevelItem(i)->text(0);
        return g;
    };
    QCOMPARE(gorunenler(), (QStringList{QStringLiteral("Dağ Yolu"), QStringLiteral("Kış Notları")}));
    QTest::keyClicks(f.Denetimleri().BulKutusu, QStringLiteral("KIS"));
    QCOMPARE(gorunenler(), QStringList{QStringLiteral("Kış Notları")});
    QCOMPARE(f.Denetimleri().Toplam->text(), QStringLiteral("Toplam: 1"));
    // The key goes to the search box, not the list: with the filter down to one row, Enter
    // restores that row.
    QTest::keyClick(f.Denetimleri().BulKutusu, Qt::Key_Return);
    QCOMPARE(geri.count(), 1);
    QCOMPARE(Vt().BasligaGore(QStringLiteral("Kış Notları"))->YazarAdi, QStringLiteral("Ahmet Işık"));
    // The filter text is still "KIS". The restored article has left the list and the other one
    // does not match, so nothing is visible until the box is cleared.
    QCOMPARE(gorunenler(), QStringList());
    f.Denetimleri().BulKutusu->clear();
    QCOMPARE(gorunenler(), QStringList{QStringLiteral("Dağ Yolu")});
    // No has to come first: it leaves the row in place, and the same row is then deleted by the
    // yes.
    for (const int yanit : {MesajYaniti::Hayir, MesajYaniti::Evet}) {
        o->Yanitla({yanit});
        f.Denetimleri().KaliciSilButonu->click();
        QCOMPARE(gorunenler().size(), yanit == MesajYaniti::Evet ? 0 : 1);
    }
    QVERIFY(Vt().Coptekiler().empty());
    QVERIFY(!Vt().BasligaGore(QStringLiteral("Dağ Yolu")));
    // Still the one restore from before; deleting for good does not announce a restore.
    QCOMPARE(geri.count(), 1);
}

// Each edit and delete of the windows is one step: taken back in order,
// done again, the menu naming what it would do; a new change drops the
// steps that were undone.
void SinaMakalePencereleri::geriAlVeYinele()
{
    const auto &d = ana->Denetimleri();
    // Opening the collection leaves nothing to undo, so the menu texts checked below come from
    // this test's own steps.
    QVERIFY(!d.GeriAlMenusu->isEnabled() && !d.YineleMenusu->isEnabled());
    // The whole record is kept, because the undo is compared with every field of it and not just
    // the title.
    const Makale once = *Vt().BasligaGore(QStringLiteral("Dağ Yolu"));
    AnaFormdaSec(QStringLiteral("Ali Veli"), QStringLiteral("Dağ Yolu"));
    {
        auto f = ana->DegistirPenceresi();
        f->AlanDenetimleri().MakaleBasligiKutusu->setText(QStringLiteral("YENİ YOL"));
        f->Denetimleri().KaydetDugmesi->click();
    }
    QCOMPARE(d.GeriAlMenusu->text(), QStringLiteral("&Geri Al: 'YENİ YOL' makalesinin düzeltilmesi"));
    {
        auto s = ana->SilPenceresi();
        s->BasligiSec(QStringLiteral("Ev"));
        // The answer is queued before the delete is asked for, because the question is put and
        // answered inside that call.
        o->Yanitla({MesajYaniti::Evet});
        s->SilButonu_Click();
    }
    QCOMPARE(d.GeriAlMenusu->text(), QStringLiteral("&Geri Al: 'Ev' makalesinin silinmesi"));
    QVERIFY(!Vt().BasligaGore(QStringLiteral("Ev")));

    d.GeriAlMenusu->trigger();   // the delete
    QCOMPARE(Vt().BasligaGore(QStringLiteral("Ev"))->YazarAdi, QStringLiteral("ali Yılmaz"));
    QVERIFY(ana->Denetimleri().YazarListesi->Bul(QStringLiteral("ali Yılmaz")) >= 0);
    QCOMPARE(d.YineleMenusu->text(), QStringLiteral("Yi&nele: 'Ev' makalesinin silinmesi"));
    d.GeriAlMenusu->trigger();   // the edit
    QCOMPARE(*Vt().BasligaGore(QStringLiteral("Dağ Yolu")), once);
    QVERIFY(!Vt().BasligaGore(QStringLiteral("YENİ YOL")));
    // Two steps were made and two were taken back, so nothing is left to undo.
    QVERIFY(!d.GeriAlMenusu->isEnabled());
    // Redo starts with the step undone last, the edit. The delete stays undone, so "Ev" is still
    // there and the count is 7.
    d.YineleMenusu->trigger();
    QVERIFY(Vt().BasligaGore(QStringLiteral("YENİ YOL")));
    QVERIFY(Vt().BasligaGore(QStringLiteral("Ev")));
    QCOMPARE(Vt().MakaleSayisi(), qint64(7));
    // A new change: what was undone cannot be redone any more.
    {
        // The delete of "Ev" is still waiting to be redone here. Deleting another article must
        // drop it, or a later redo would act on a collection that has moved on.
        auto s = ana->SilPenceresi();
        s->BasligiSec(QStringLiteral("Zaman"));
        o->Yanitla({MesajYaniti::Evet});
        s->SilButonu_Click();
    }
    QVERIFY(!d.YineleMenusu->isEnabled());
    d.GeriAlMenusu->trigger();
    QVERIFY(Vt().BasligaGore(QStringLiteral("Zaman")));
    QCOMPARE(Vt().MakaleSayisi(), qint64(7));
    // Undoing a delete also takes the article out of the trash, so it does not exist in both
    // places.
    QVERIFY(Vt().Coptekiler().empty());
}

// A group of duplicates side by side: the rule's choice checked, another
// chosen by Space, merged by Enter into it (its empty fields filled), the
// other to the trash; one undo takes the merge back.
void SinaMakalePencereleri::yinelenenlerPenceresi()
{
    // Two records that differ only in letter case and in what they lack: the first has a place but
    // no body, the second a body but no place. Whichever is kept, the merge has a field to fill
    // from the other.
    Vt().TopluEkle({{QStringLiteral("Ayşe Kaya"), QStringLiteral("Köprüler"), QString(), QStringLiteral("Belleten"), QStringLiteral("2001")},
                    {QStringLiteral("AYŞE KAYA"), QStringLiteral("KÖPRÜLER"), QStringLiteral("Gövde."), QString(), QStringLiteral("2001")}});
    ana->GeriAlmaMenusunuGuncelle();   // the adds are a step of their own
    const qint64 once = Vt().MakaleSayisi();
    // Made directly on the database and not through the main window, which is why the undo menu is
    // refreshed by hand after the merge as well.
    YinelenenlerFormu f(Vt(), ana.get());
    QSignalSpy birlesen(&f, &YinelenenlerFormu::Birlestirildi);
    f.show();
    QApplication::setActiveWindow(&f);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QTreeWidget *l = f.Denetimleri().Liste;
    QCOMPARE(l->topLevelItemCount(), 1);
    QTreeWidgetItem *grup = l->topLevelItem(0);
    QCOMPARE(grup->childCount(), 2);
    // Gives the title of the first checked child, the article that would be kept. The two titles
    // differ in case, so the text is enough to tell them apart.
    const auto tutulan = [&] {
        for (int i = 0; i < grup->childCount(); ++i)
            if (grup->child(i)->checkState(0) == Qt::Checked)
                return grup->child(i)->text(0);
        return QString();
    };
    QCOMPARE(tutulan(), QStringLiteral("Köprüler"));   // of equals, the oldest
    f.Denetimleri().KuralListesi->setCurrentIndex(2);  // the newest
    QCOMPARE(tutulan(), QStringLiteral("KÖPRÜLER"));
    // Space acts on the current row, so the row has to be chosen first. This moves the mark back
    // from the one the rule picked to the one the user wants.
    l->setCurrentItem(grup->child(0));
    QTest::keyClick(l, Qt::Key_Space);
    QCOMPARE(tutulan(), QStringLiteral("Köprüler"));
    QTest::keyClick(l, Qt::Key_Return);
    QCOMPARE(birlesen.count(), 1);
    QCOMPARE(l->topLevelItemCount(), 0);
    // One of the two rows is gone, and with no duplicates left its group has left the list too.
    QCOMPARE(Vt().MakaleSayisi(), once - 1);
    const Makale k = *Vt().BasligaGore(QStringLiteral("Köprüler"), QStringLiteral("Ayşe Kaya"));
    QCOMPARE((QStringList{k.MakaleBasligi, k.MakaleMetni, k.YayimYeri}),
             (QStringList{QStringLiteral("Köprüler"), QStringLiteral("Gövde."), QStringLiteral("Belleten")}));
    ana->GeriAlmaMenusunuGuncelle();
    QCOMPARE(ana->Denetimleri().GeriAlMenusu->text(), QStringLiteral("&Geri Al: 'Köprüler' makalesinin yinelemeleriyle birleştirilmesi"));
    ana->Denetimleri().GeriAlMenusu->trigger();
    QCOMPARE(Vt().MakaleSayisi(), once);
    // The body that the merge had filled in is empty again: the undo restores the kept article as
    // well as bringing back the other.
    QCOMPARE(Vt().BasligaGore(QStringLiteral("Köprüler"), QStringLiteral("Ayşe Kaya"))->MakaleMetni, QString());
    QVERIFY(Vt().Coptekiler().empty());
}

// An article that came from a bibliography without a body is shown (by
// its record), edited, cited and deleted like any other; the edit window keeps it
// without a body, and the add window still asks for one.
void SinaMakalePencereleri::metinsizMakale()
{
    // Two authors in one field, no body, and details that include an editor in braces. The checks
    // below use each of these.
    Vt().Ekle(Makale{QStringLiteral("Ayşe Yılmaz, Can Uz"), QStringLiteral("Özetsiz"), QString(), QStringLiteral("Dergi"),
                     QStringLiteral("2019"), QStringLiteral(R"({"editorler":"Ece Ak, {Türk Tarih Kurumu}","nitelik":"Doktora tezi"})")});
    ana->YazarListesiYukle();
    // Selected through the second author: the list has an entry for each of the two, and the
    // article is found under this one as well.
    AnaFormdaSec(QStringLiteral("Can Uz"), QStringLiteral("Özetsiz"));
    QCOMPARE(Secili(ana->Denetimleri().MakaleListesi), QStringLiteral("Özetsiz"));
    // The view shows its record; the edit window still has no body.
    QCOMPARE(ana->Denetimleri().MakaleMetniKutusu->Text(),
             QStringLiteral("Özetsiz\nAyşe Yılmaz, Can Uz\nDergi, 2019\nEditörler: Ece Ak, Türk Tarih Kurumu\n"
                            "Nitelik (tez derecesi, rapor türü): Doktora tezi"));
    // The citation is made of the authors, title, place and year only; the editors and the thesis
    // kind shown in the view are not part of it.
    QCOMPARE(ReferansFormu::ReferansMetni(*Vt().BasligaGore(QStringLiteral("Özetsiz")), QStringLiteral("Özetsiz")),
             QStringLiteral("Ayşe Yılmaz, Can Uz, \"Özetsiz\", Dergi, 2019"));
    {
        auto fPenceresi = ana->DegistirPenceresi();
        DegistirFormu &f = *fPenceresi;
        // The main view fills the empty body with the record's lines. If the edit window took over
        // that text, saving would store it as the article's body.
        QVERIFY(f.AlanDenetimleri().MakaleMetniKutusu->Text().isEmpty());
        f.AlanDenetimleri().MakaleBasligiKutusu->setText(QStringLiteral("ÖZETSİZ"));
        f.Denetimleri().KaydetDugmesi->click();
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QVERIFY(o->Mesajlar().empty());
        QCOMPARE(Vt().BasligaGore(QStringLiteral("ÖZETSİZ"))->MakaleMetni, QString());
    }
    {
        auto fPenceresi = ana->EklePenceresi();
        EkleFormu &f = *fPenceresi;
        f.Denetimleri().EkleKaydetButonu->click();
        Doldur(&f, QStringLiteral("Ali Veli"), QStringLiteral("Bir daha"), QString());
        f.Denetimleri().EkleKaydetButonu->click();
        // Refused with a message and nothing stored. The edit window above saved the same lack of
        // a body without a word, so the two windows must keep separate rules.
        QCOMPARE(o->Mesajlar().back().metin, Dizge(Dz::MakaleMetniBosBirakilamaz));
        QVERIFY(!Vt().BasligaGore(QStringLiteral("Bir daha")));
    }
    o->Yanitla({MesajYaniti::Evet});
    auto sPenceresi = ana->SilPenceresi();
    SilFormu &s = *sPenceresi;
    s.BasligiSec(QStringLiteral("ÖZETSİZ"));
    QVERIFY(s.Denetimleri().MakaleMetniKutusu->Text().isEmpty());
    s.Denetimleri().SilButonu->click();
    QVERIFY(!Vt().BasligaGore(QStringLiteral("ÖZETSİZ")));
}

// Two authors share a title: where the author is known, each meets its own
// row; where only the title is, the first row.
void SinaMakalePencereleri::ayniBaslik()
{
    Vt().Ekle(Makale{QStringLiteral("Birinci Yazar"), QStringLiteral("ORTAK"), QStringLiteral("birinci"), QStringLiteral("A"), {}});
    Vt().Ekle(Makale{QStringLiteral("İkinci Yazar"), QStringLiteral("ORTAK"), QStringLiteral("ikinci"), QStringLiteral("B"), {}});
    ana->YazarListesiYukle();
    AnaFormdaSec(QStringLiteral("İkinci Yazar"), QStringLiteral("ORTAK"));
    QCOMPARE(ana->Denetimleri().MakaleMetniKutusu->Text(), QStringLiteral("ikinci"));
    {
        auto fPenceresi = ana->DegistirPenceresi();
        DegistirFormu &f = *fPenceresi;
        QCOMPARE(f.AlanDenetimleri().MakaleMetniKutusu->Text(), QStringLiteral("ikinci"));
        QCOMPARE(f.AlanDenetimleri().YazarAdiListesi->currentText(), QStringLiteral("İkinci Yazar"));
        f.AlanDenetimleri().MakaleMetniKutusu->TextAyarla(QStringLiteral("ikinci, değişti"));
        f.Denetimleri().KaydetDugmesi->click();
    }
    // Only the second author's row took the change. An update that went by title alone would have
    // hit the first row, because it was added first.
    QCOMPARE(Vt().YazarinMakaleleri(QStringLiteral("İkinci Yazar"))[0].MakaleMetni, QStringLiteral("ikinci, değişti"));
    QCOMPARE(Vt().YazarinMakaleleri(QStringLiteral("Birinci Yazar"))[0].MakaleMetni, QStringLiteral("birinci"));
    QCOMPARE(Vt().BasligaGore(QStringLiteral("ORTAK"))->YazarAdi, QStringLiteral("Birinci Yazar"));

    auto sPenceresi = ana->SilPenceresi();
    SilFormu &s = *sPenceresi;
    // Bul gives the first of equal titles. The next row must be the same title and the one after
    // it a different one, so the two stand side by side and there are exactly two.
    const int ortak = s.Denetimleri().MakaleListesi->Bul(QStringLiteral("ORTAK"));
    QVERIFY(ortak >= 0);
    QCOMPARE(s.Denetimleri().MakaleListesi->Metin(ortak + 1), QStringLiteral("ORTAK"));
    QVERIFY(s.Denetimleri().MakaleListesi->Metin(ortak + 2) != QStringLiteral("ORTAK"));
    // Choosing a row by its number shows that row's own author; the window does not go by the
    // title alone.
    s.Denetimleri().MakaleListesi->setCurrentRow(ortak);
    QCOMPARE(s.Denetimleri().YazarAdiKutusu->text(), QStringLiteral("Birinci Yazar"));
    // As the main window's delete command preselects it.
    s.BasligiSec(QStringLiteral("ORTAK"), QStringLiteral("İkinci Yazar"));
    QCOMPARE(s.Denetimleri().YazarAdiKutusu->text(), QStringLiteral("İkinci Yazar"));
    QCOMPARE(s.Denetimleri().MakaleMetniKutusu->Text(), QStringLiteral("ikinci, değişti"));
    // One answer for each of the two deletes below.
    o->Yanitla({MesajYaniti::Evet, MesajYaniti::Evet});
    s.SilButonu_Click();
    QVERIFY(Vt().YazarinMakaleleri(QStringLiteral("İkinci Yazar")).empty());
    QCOMPARE(Vt().YazarinMakaleleri(QStringLiteral("Birinci Yazar")).size(), size_t(1));
    // Without an author the title leads to the first row that has it, and the only one left
    // belongs to the first author.
    s.BasligiSec(QStringLiteral("ORTAK"));
    QCOMPARE(s.Denetimleri().YazarAdiKutusu->text(), QStringLiteral("Birinci Yazar"));
    s.SilButonu_Click();
    QVERIFY(!Vt().BasligaGore(QStringLiteral("ORTAK")));
}

// After the delete window, each count shown is the length of its list,
// and the article list holds what is stored.
void SinaMakalePencereleri::silSonrasiSayilar()
{
    // This author has exactly two articles, so after the delete one remains and the author must
    // stay in the list, still selected.
    AnaFormdaSec(QStringLiteral("Ahmet Işık"), QStringLiteral("Işık Üzerine"));
    QCOMPARE(ana->Denetimleri().MakaleListesi->count(), 2);
    o->Yanitla({MesajYaniti::Evet});
    ModaldaYap<SilFormu>([](SilFormu *s) {
        QCOMPARE(Secili(s->Denetimleri().MakaleListesi), QStringLiteral("Işık Üzerine"));
        s->SilButonu_Click();
        s->Denetimleri().KapatButonu->click();
    });
    ana->Denetimleri().MakaleSilMenusu->trigger();
    QVERIFY(!Vt().BasligaGore(QStringLiteral("Işık Üzerine")));
    QCOMPARE(Girdiler(ana->Denetimleri().MakaleListesi), QStringList{QStringLiteral("Kış Notları")});
    QCOMPARE(ana->Denetimleri().ToplamMakaleSayisiEtiketi->text(), QStringLiteral("Toplam: 1"));
    // Compared with the length of the list, not with a number, so it holds however many authors
    // there are.
    QCOMPARE(ana->Denetimleri().ToplamYazarSayisiEtiketi->text(), QStringLiteral("Toplam: %1").arg(ana->Denetimleri().YazarListesi->count()));
    QCOMPARE(Secili(ana->Denetimleri().YazarListesi), QStringLiteral("Ahmet Işık"));
}

void SinaMakalePencereleri::silDenetimleri()
{
    AnaFormdaSec(QStringLiteral("Ali Veli"), QStringLiteral("Dağ Yolu"));
    auto sPenceresi = ana->SilPenceresi();
    SilFormu &s = *sPenceresi;
    s.show();
    QCOMPARE(s.windowTitle(), QStringLiteral("Listeden Makale Sil..."));
    QCOMPARE(s.Denetimleri().MakaleListesi->count(), 7);
    QCOMPARE(s.Denetimleri().ToplamMakaleSayisi->text(), QStringLiteral("Toplam: 7"));
    QCOMPARE(s.Denetimleri().MakaleListesi->Metin(0), QStringLiteral("Dağ Yolu"));   // title order
    QCOMPARE(Secili(s.Denetimleri().MakaleListesi), QStringLiteral("Dağ Yolu"));
    QCOMPARE(s.Denetimleri().YazarAdiKutusu->text(), QStringLiteral("Ali Veli"));
    QCOMPARE(s.Denetimleri().MakaleMetniKutusu->Text(), QStringLiteral("Yol uzun, kitap ağır."));
    QVERIFY(s.Denetimleri().MakaleMetniKutusu->isReadOnly());
    // No: nothing happens, and No is the default answer.
    o->Yanitla({MesajYaniti::Hayir});
    s.Denetimleri().SilButonu->click();
    QCOMPARE(o->Mesajlar().back().metin, Dizge(Dz::SilmeIslemiGeriAlinamaz));
    // Fixes the style of the question as a whole; a change of its buttons, icon or default answer
    // makes this fail.
    QCOMPARE(o->Mesajlar().back().bicim, 32 + 4 + 256);
    QCOMPARE(Vt().MakaleSayisi(), qint64(7));
    // The Delete key asks the same; Yes deletes.
    o->Yanitla({MesajYaniti::Evet});
    s.Denetimleri().MakaleListesi->setFocus();
    QTest::keyClick(s.Denetimleri().MakaleListesi, Qt::Key_Delete);
    // One question for the no and one for the yes. The delete itself shows no further message.
    QCOMPARE(o->Mesajlar().size(), size_t(2));
    QCOMPARE(Vt().MakaleSayisi(), qint64(6));
    QVERIFY(!Vt().BasligaGore(QStringLiteral("Dağ Yolu")));
    QCOMPARE(s.Denetimleri().MakaleListesi->count(), 6);
    // No neighbour is selected after a delete, so pressing the key again cannot remove a second
    // article by accident; the fields beside the list are empty for the same reason.
    QCOMPARE(Secili(s.Denetimleri().MakaleListesi), QString());
    QCOMPARE(s.Denetimleri().ToplamMakaleSayisi->text(), QStringLiteral("Toplam: 6"));
    QVERIFY(s.Denetimleri().YazarAdiKutusu->text().isEmpty() && s.Denetimleri().MakaleMetniKutusu->Text().isEmpty());
    // The deleted article was this author's only one. The main window drops the title, the text
    // and the author's entry while the delete window is still open.
    QCOMPARE(ana->Denetimleri().MakaleListesi->count(), 0);
    QVERIFY(ana->Denetimleri().MakaleMetniKutusu->Text().isEmpty());
    QVERIFY(ana->Denetimleri().YazarListesi->Bul(QStringLiteral("Ali Veli")) < 0);
    // Nothing selected: message 460.
    s.Denetimleri().SilButonu->click();
    QCOMPARE(o->Mesajlar().back().metin, Dizge(Dz::LutfenSilmekIstediginizMakaleyi));
    QCOMPARE(o->Mesajlar().back().bicim, 64);
    QCOMPARE(Vt().MakaleSayisi(), qint64(6));
}

void SinaMakalePencereleri::silBulKutusu()
{
    auto sPenceresi = ana->SilPenceresi();
    SilFormu &s = *sPenceresi;
    s.show();
    QApplication::setActiveWindow(&s);
    s.Denetimleri().MakaleBulKutusu->setFocus();
    // Each character is sent as typed text without a key code, so the Turkish letters arrive as
    // they are. setText() would skip the handling of typed keys, and the check below depends on
    // it: small letters come out as capitals.
    for (const QChar c : QStringLiteral("ünal'"))
        QTest::sendKeyEvent(QTest::Click, s.Denetimleri().MakaleBulKutusu, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QCOMPARE(s.Denetimleri().MakaleBulKutusu->text(), QStringLiteral("ÜNAL'"));
    QCOMPARE(Secili(s.Denetimleri().MakaleListesi), QStringLiteral("Ünal'ın Günlüğü"));
    QCOMPARE(s.Denetimleri().YazarAdiKutusu->text(), QStringLiteral("Zeynep Ünal"));
    // A search with no match clears the selection and both fields, so a later delete cannot hit an
    // article that the search no longer points to.
    s.Denetimleri().MakaleBulKutusu->setText(QStringLiteral("İ"));
    QCOMPARE(Secili(s.Denetimleri().MakaleListesi), QString());   // "Işık Üzerine" is I, not İ
    QVERIFY(s.Denetimleri().YazarAdiKutusu->text().isEmpty() && s.Denetimleri().MakaleMetniKutusu->Text().isEmpty());
    s.Denetimleri().MakaleBulKutusu->setText(QStringLiteral("I"));
    QCOMPARE(Secili(s.Denetimleri().MakaleListesi), QStringLiteral("Işık Üzerine"));
    // Emptying the box is not a failed search: the last match stays selected.
    s.Denetimleri().MakaleBulKutusu->clear();
    QCOMPARE(Secili(s.Denetimleri().MakaleListesi), QStringLiteral("Işık Üzerine"));
}

// The delete window reads its entries only when shown and finds them by
// halving the title order: it must pick what a walk over every entry picks.
void SinaMakalePencereleri::silUzunListe()
{
    std::vector<Makale> m = KoleksiyonKurulumu::YapayMakaleler(400, 5);
    // Equal titles of other authors, and of the same author twice.
    for (int i = 0; i < 40; i += 4) {
        // Adds two rows for each of the ten titles at 0, 4, ... 36: one under another author and
        // one exact copy. With the 400 made above that is 420 new rows, and each chosen title
        // occurs at least three times.
        Makale esi = m[size_t(i)];
        esi.YazarAdi = QStringLiteral("Başka Yazar %1").arg(i);
        m.push_back(esi);
        m.push_back(m[size_t(i)]);
    }
    Vt().TopluEkle(m);
    auto sPenceresi = ana->SilPenceresi();
    SilFormu &s = *sPenceresi;
    const int n = s.Denetimleri().MakaleListesi->count();
    QCOMPARE(n, int(Vt().MakaleSayisi()));
    QStringList hepsi;
    // Asks for the text of each row, so the whole list has been read before it is compared with
    // the order the database gives.
    for (int i = 0; i < n; ++i)
        hepsi << s.Denetimleri().MakaleListesi->Metin(i);
    QCOMPARE(hepsi, Vt().Basliklar());
    // The plain answer to compare with: the first row whose title starts with the text, letter
    // case folded the Turkish way, or -1.
    auto yuruyerek = [&](const QString &bas) {
        for (int i = 0; i < n; ++i)
            if (TurkceMetin::KatlayarakBaslar(hepsi[i], bas))
                return i;
        return -1;
    };
    // Chosen for the Turkish alphabet: dotted and dotless i must not be mixed, Ç has its own place
    // in the order, and ZZZ is meant for the far end of the list.
    QStringList baslar{QStringLiteral("A"), QStringLiteral("ı"), QStringLiteral("İ"), QStringLiteral("ZZZ"), QStringLiteral("Ç")};
    for (int i = 0; i < n; i += 37)
        baslar << hepsi[i].left(1 + i % 5) << hepsi[i].left(2).toUpper();
    for (const QString &b : baslar)
        QVERIFY2(Listeler::BasiylaBul(s.Denetimleri().MakaleListesi, b) == yuruyerek(b), qPrintable(b));
    for (int i = 0; i < 40; i += 4) {
        // The title alone is shared by at least three rows, so only the author given with it can
        // lead to this one.
        s.BasligiSec(m[size_t(i)].MakaleBasligi, QStringLiteral("Başka Yazar %1").arg(i));
        QCOMPARE(s.Denetimleri().YazarAdiKutusu->text(), QStringLiteral("Başka Yazar %1").arg(i));
        QCOMPARE(s.SeciliYazar(), QStringLiteral("Başka Yazar %1").arg(i));
    }
    // Deleting takes the first row of that author and title out of the list too.
    o->Yanitla({MesajYaniti::Evet});
    const QString baslik = m[0].MakaleBasligi;
    // This author and title occur twice because of the exact copy made above. The delete must take
    // one of them, so the list shrinks by one and the pair can still be selected.
    s.BasligiSec(baslik, m[0].YazarAdi);
    s.SilButonu_Click();
    QCOMPARE(s.Denetimleri().MakaleListesi->count(), n - 1);
    QStringList sonra;
    for (int i = 0; i < n - 1; ++i)
        sonra << s.Denetimleri().MakaleListesi->Metin(i);
    QCOMPARE(sonra, Vt().Basliklar());
    s.BasligiSec(baslik, m[0].YazarAdi);
    QCOMPARE(s.SeciliYazar(), m[0].YazarAdi);   // the second of the two is still there

    // Deleted at once, before the rows past the first were read in beside
    // the opening: that reading must not bring the row back.
    auto erkenPenceresi = ana->SilPenceresi();
    SilFormu &erken = *erkenPenceresi;
    o->Yanitla({MesajYaniti::Evet});
    erken.Denetimleri().MakaleListesi->setCurrentRow(0);
    erken.SilButonu_Click();
    QStringList kalan;
    for (int i = 0; i < erken.Denetimleri().MakaleListesi->count(); ++i)
        kalan << erken.Denetimleri().MakaleListesi->Metin(i);
    QCOMPARE(kalan, Vt().Basliklar());
}

// Empties the collection down to one article and shows that the last one cannot be deleted.
void SinaMakalePencereleri::silTekMakale()
{
    // Six answers for going from seven articles to one; the loop uses one for each delete.
    o->Yanitla({MesajYaniti::Evet, MesajYaniti::Evet, MesajYaniti::Evet, MesajYaniti::Evet, MesajYaniti::Evet,
                MesajYaniti::Evet});
    auto sPenceresi = ana->SilPenceresi();
    SilFormu &s = *sPenceresi;
    while (s.Denetimleri().MakaleListesi->count() > 1) {
        s.Denetimleri().MakaleListesi->setCurrentRow(0);
        s.SilButonu_Click();
    }
    QCOMPARE(Vt().MakaleSayisi(), qint64(1));
    o->MesajlariTemizle();
    // With nothing selected the window asks for a selection, even though only one article is left:
    // that check comes before the one for the last article.
    s.Denetimleri().MakaleListesi->setCurrentRow(-1);
    s.Denetimleri().MakaleBulKutusu->setText(QStringLiteral("ZZ"));
    s.SilButonu_Click();
    QCOMPARE(o->Mesajlar().back().metin, Dizge(Dz::LutfenSilmekIstediginizMakaleyi));
    s.Denetimleri().MakaleBulKutusu->clear();
    s.Denetimleri().MakaleListesi->setCurrentRow(0);
    s.SilButonu_Click();
    // Refused with its own message. No answer is queued any more, so the refusal has to come
    // without a question.
    QCOMPARE(o->Mesajlar().back().metin, Dizge(Dz::ListedeEnAzMakale));
    QCOMPARE(s.Denetimleri().MakaleListesi->currentRow(), 0);
    QCOMPARE(Vt().MakaleSayisi(), qint64(1));
}

// Provides main() with the QApplication that the windows need and runs the test functions of the
// class.
QTEST_MAIN(SinaMakalePencereleri)
