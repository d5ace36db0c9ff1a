// The main window's menus, pop-ups and text commands.
#include "sina_menuler.h"

#include "SinaYardimcilari.h"

#include "articles/DegistirFormu.h"
#include "articles/SilFormu.h"
#include "base/DizgeTablosu.h"
#include "ui/DosyaIletisimKutusu.h"
#include "controls/ZenginMetinKutusu.h"
#include "mainwindow/AktarimSecenekleriFormu.h"
#include "controls/ListeKutusu.h"
#include "mainwindow/AnaForm.h"
#include "config/AyarDeposu.h"
#include "store/Veritabani.h"
#include "store/VeritabaniModulu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTableWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QScopeGuard>
#include <memory>

namespace {

// Works the main window through its menu entries, pop-ups, shortcuts and dialogs, and then checks
// the lists, the clipboard, the messages and the store. Before each test init opens the small
// collection and shows a new window, and cleanup takes both down, so no test builds on another's
// changes. Messages are read back from o->Mesajlar(). Where a command opens a modal form, the
// steps for that form are handed to ModaldaYap first and the command is triggered afterwards.
std::unique_ptr<SinaOrtami> o;
std::unique_ptr<AnaForm> ana;

void Sec(const QString &yazar, const QString &baslik)
{
    // The author has to come first: choosing one refills the article list, and the title is then
    // looked up in the new contents.
    ana->Denetimleri().YazarListesi->setCurrentRow(ana->Denetimleri().YazarListesi->Bul(yazar));
    ana->Denetimleri().MakaleListesi->setCurrentRow(ana->Denetimleri().MakaleListesi->Bul(baslik));
}

} // namespace

void SinaMenuler::init()
{
    o = std::make_unique<SinaOrtami>();
    o->KucukKoleksiyonuAc();
    // Stored before the form is created, so that the window starts at its normal size.
    AyarDeposu::Yaz(AyarAnahtari::TamEkran, QStringLiteral("0"));
    ana = std::make_unique<AnaForm>(VeritabaniModulu::AcikDepo());
    ana->Goster();
    // Focus and keyboard shortcuts work only in the active window, and several tests here rely on
    // them.
    QApplication::setActiveWindow(ana.get());
    QVERIFY(QTest::qWaitForWindowExposed(ana.get()));
}

void SinaMenuler::cleanup()
{
    // The form is built on the open store, so it has to go before the store is closed. The
    // environment is released last.
    ana.reset();
    VeritabaniModulu::VeritabaniniKapat();
    o.reset();
}

void SinaMenuler::menuAgaci()
{
    const QList<QAction *> ust = ana->menuBar()->actions();
    // The size is checked before the two entries are read. A failed QCOMPARE leaves the test, so
    // the indexes below cannot run past the end.
    QCOMPARE(ust.size(), 2);
    QCOMPARE(ust[0]->text(), QStringLiteral("&Makale"));
    QCOMPARE(ust[1]->text(), QStringLiteral("Yardım"));
    const std::pair<QAction *, QKeySequence> kisayollar[] = {
        {ana->Denetimleri().MakaleEkleMenusu, QKeySequence(QStringLiteral("Ctrl+E"))},
        {ana->Denetimleri().MakeleDegistirMenusu, QKeySequence(QStringLiteral("Ctrl+D"))},
        {ana->Denetimleri().MakaleSilMenusu, QKeySequence(QStringLiteral("Ctrl+S"))},
        {ana->Denetimleri().AyarlarMenusu, QKeySequence(QStringLiteral("Ctrl+Y"))},
        {ana->Denetimleri().GeriAlMenusu, QKeySequence(QStringLiteral("Ctrl+Z"))},
        {ana->Denetimleri().YineleMenusu, QKeySequence(QStringLiteral("Ctrl+Shift+Z"))},
        {ana->Denetimleri().TumunuSecMenusu, QKeySequence(QStringLiteral("Ctrl+A"))},
        {ana->Denetimleri().KopyalaMenusu, QKeySequence(QStringLiteral("Ctrl+C"))},
    };
    for (const auto &[menu, kisayol] : kisayollar)
        QCOMPARE(menu->shortcut(), kisayol);
    // The menu is flattened into one list with "-" for a separator. One comparison then covers
    // order, grouping, wording and access keys together.
    QStringList makale;
    for (QAction *a : ana->Denetimleri().MakaleMenusu->actions())
        makale << (a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(makale, (QStringList{QStringLiteral("&Geri Al"), QStringLiteral("Yi&nele"), QStringLiteral("-"),
                                  QStringLiteral("Listeye Makale &Ekle..."), QStringLiteral("Seçili Makaleyi &Değiştir"),
                                  QStringLiteral("Listeden Makale &Sil..."), QStringLiteral("Çöp K&utusu..."),
                                  QStringLiteral("Yine&lenen Makaleler..."), QStringLiteral("-"),
                                  QStringLiteral("&Yazı Tipi Ayarları..."), QStringLiteral("-"),
                                  QStringLiteral("İçe &Aktar..."), QStringLiteral("Dışa Ak&tar..."),
                                  QStringLiteral("&Kaynakça Oluştur...")}));
    // Entries that are hidden are left out, so the list holds what a user would see.
    QStringList gorunen;
    for (QAction *a : ana->Denetimleri().YardimMenusu->actions())
        if (a->isVisible())
            gorunen << a->text();
    QCOMPARE(gorunen, (QStringList{QStringLiteral("Hataları &Bildirin..."), QStringLiteral("&Hakkında")}));
}

void SinaMenuler::metinAcilirMenusu()
{
    Sec(QStringLiteral("Ali Veli"), QStringLiteral("Dağ Yolu"));
    ZenginMetinKutusu *v = ana->Denetimleri().MakaleMetniKutusu;
    const QPoint yer(20, 10);
    // Nothing selected: the copy entries are off.
    QTest::mousePress(v->viewport(), Qt::RightButton, Qt::NoModifier, yer);
    QTest::mouseRelease(v->viewport(), Qt::RightButton, Qt::NoModifier, yer);
    QTRY_VERIFY(ana->Denetimleri().MakaleMetniMenusu->isVisible());
    QVERIFY(!ana->Denetimleri().KopyalaMenusu->isEnabled() && !ana->Denetimleri().WordeYapistirMenusu->isEnabled());
    // Hidden again before the next step, so that the following check can succeed only through a
    // newly opened pop-up.
    ana->Denetimleri().MakaleMetniMenusu->hide();
    // Counted from 0, four characters from place 4 in "Yol uzun, kitap ağır." are the word "uzun".
    v->SelStartAyarla(4);
    v->SelLengthAyarla(4);
    // The handler is called directly with a button number: 2 opens the pop-up as the real right
    // click did, while 1 leaves it closed.
    ana->MakaleMetniKutusu_MouseUp(2);
    QTRY_VERIFY(ana->Denetimleri().MakaleMetniMenusu->isVisible());
    QVERIFY(ana->Denetimleri().KopyalaMenusu->isEnabled() && ana->Denetimleri().WordeYapistirMenusu->isEnabled());
    ana->Denetimleri().MakaleMetniMenusu->hide();
    // Other buttons do nothing; an empty view has no pop-up.
    ana->MakaleMetniKutusu_MouseUp(1);
    QVERIFY(!ana->Denetimleri().MakaleMetniMenusu->isVisible());
    // An article without a body shows its record, which is cited, printed
    // and sent as a body is.
    VeritabaniModulu::AcikDepo()->Ekle({QStringLiteral("Ali Veli"), QStringLiteral("Metinsiz"), QString(), QStringLiteral("Yer"),
                                        QStringLiteral("Mart 2020"), QStringLiteral(R"({"cilt":"12","doi":"10.1/m","tur":"book"})")});
    // The article was added to the store directly, so the author list has to be read again before
    // the title can be selected.
    ana->YazarListesiYukle();
    Sec(QStringLiteral("Ali Veli"), QStringLiteral("Metinsiz"));
    // The record is shown in a fixed order of its own: title, author, place with date, then type,
    // volume and DOI. The stored keys come in another order, with the type last, and "book"
    // appears as "Kitap".
    QCOMPARE(v->Text(), QStringLiteral("Metinsiz\nAli Veli\nYer, Mart 2020\nTür: Kitap\nCilt: 12\nDOI: 10.1/m"));
    ana->MakaleMetniKutusu_MouseUp(2);
    QTRY_VERIFY(ana->Denetimleri().MakaleMetniMenusu->isVisible());
    for (QAction *a : {ana->Denetimleri().ReferansOlusturMenusu, ana->Denetimleri().TumunuSecMenusu, ana->Denetimleri().YazdirMenusu})
        QVERIFY(a->isEnabled());
    ana->Denetimleri().MakaleMetniMenusu->hide();
    ana->Denetimleri().MakaleListesi->setCurrentRow(-1);
    QVERIFY(v->Text().isEmpty());
    ana->MakaleMetniKutusu_MouseUp(2);
    // That something does not happen cannot be polled for. The short wait gives a late pop-up the
    // time to appear and be noticed.
    QTest::qWait(20);
    QVERIFY(!ana->Denetimleri().MakaleMetniMenusu->isVisible());
}

void SinaMenuler::listeAcilirMenusu()
{
    // This title is in the second row, while the press below lands on the first. The selection
    // would visibly move if a right press selected what is under it.
    Sec(QStringLiteral("Ahmet Işık"), QStringLiteral("Işık Üzerine"));
    ListeKutusu *l = ana->Denetimleri().MakaleListesi;
    const QPoint ilk = l->visualRect(l->model()->index(0, 0)).center();
    QTest::mousePress(l->viewport(), Qt::RightButton, Qt::NoModifier, ilk);
    QTRY_VERIFY(ana->Denetimleri().MakaleMenusu->isVisible());
    QCOMPARE(Secili(l), QStringLiteral("Işık Üzerine"));   // the press changed nothing
    ana->Denetimleri().MakaleMenusu->hide();
    // With no article selected, the same press in the same place must not open the menu.
    l->setCurrentRow(-1);
    QTest::mousePress(l->viewport(), Qt::RightButton, Qt::NoModifier, ilk);
    QTest::qWait(20);
    QVERIFY(!ana->Denetimleri().MakaleMenusu->isVisible());
}

void SinaMenuler::tumunuSecVeKopyala()
{
    Sec(QStringLiteral("Ahmet Işık"), QStringLiteral("Işık Üzerine"));
    // The search colours its hits in the view, so there is formatting that could reach the
    // clipboard. Without it the check for plain text would prove little.
    ana->Denetimleri().BulKutusu->setText(QStringLiteral("kitap"));
    ana->Denetimleri().BulButonu->click();   // red and bold highlights in the view
    ana->Denetimleri().TumunuSecMenusu->trigger();
    QCOMPARE(ana->Denetimleri().MakaleMetniKutusu->SelText(), ana->Denetimleri().MakaleMetniKutusu->Text());
    // Enabled by hand, because no pop-up has been opened here to do it and trigger() has no effect
    // on a disabled action.
    ana->Denetimleri().KopyalaMenusu->setEnabled(true);
    ana->Denetimleri().KopyalaMenusu->trigger();
    const QMimeData *veri = QApplication::clipboard()->mimeData();
    QCOMPARE(veri->text(), QStringLiteral("Bu kitap güzel. Kitap ve kitaplar\nikinci satır kitap sonu"));
    QVERIFY(!veri->hasHtml());
    // Plain text has to be the sole format offered; a further rich format would let other programs
    // paste the red and bold hits.
    QCOMPARE(veri->formats(), QStringList{QStringLiteral("text/plain")});
}

// The pop-up's Ctrl+A and Ctrl+C act in the view although that menu is
// never in the menu bar.
void SinaMenuler::kisayollarGorunumde()
{
    Sec(QStringLiteral("Ali Veli"), QStringLiteral("Dağ Yolu"));
    ana->Denetimleri().BulKutusu->setText(QStringLiteral("kitap"));
    ana->Denetimleri().BulButonu->click();
    // Emptied first, so that the text found later must come from this test's own Ctrl+C.
    QApplication::clipboard()->clear();
    ana->Denetimleri().MakaleMetniKutusu->setFocus();
    // The keys are sent once the view really has the focus. This matters because both shortcuts
    // belong to a pop-up that is not open.
    QTRY_VERIFY(ana->Denetimleri().MakaleMetniKutusu->hasFocus());
    QTest::keyClick(ana->Denetimleri().MakaleMetniKutusu, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(ana->Denetimleri().MakaleMetniKutusu, Qt::Key_C, Qt::ControlModifier);
    const QMimeData *veri = QApplication::clipboard()->mimeData();
    QCOMPARE(veri->text(), QStringLiteral("Yol uzun, kitap ağır."));
    QVERIFY(!veri->hasHtml());
}

void SinaMenuler::degistirSecimsiz()
{
    // Row -1 means no selection. The command must then answer with a message, give the focus to
    // the article list so that one can be chosen, and leave no modal form open.
    ana->Denetimleri().MakaleListesi->setCurrentRow(-1);
    ana->Denetimleri().MakeleDegistirMenusu->trigger();
    QCOMPARE(o->Mesajlar().size(), size_t(1));
    QCOMPARE(o->Mesajlar()[0].metin, Dizge(Dz::LutfenDegisiklikYapmakIstediginiz));
    QCOMPARE(o->Mesajlar()[0].bicim, 64);
    QTRY_VERIFY(ana->Denetimleri().MakaleListesi->hasFocus());
    QVERIFY(!QApplication::activeModalWidget());
}

void SinaMenuler::degistirKaydedince()
{
    Sec(QStringLiteral("Ali Veli"), QStringLiteral("Dağ Yolu"));
    // Cancelled: the selection stays.
    ModaldaYap<DegistirFormu>([](DegistirFormu *f) { f->Denetimleri().VazgecDugmesi->click(); });
    // trigger() comes back when the modal form has closed, so the steps for the form must be set
    // up before this call; after it there would be no form left to act on.
    ana->Denetimleri().MakeleDegistirMenusu->trigger();
    QCOMPARE(Secili(ana->Denetimleri().YazarListesi), QStringLiteral("Ali Veli"));
    // Saved with another author: that author and the article are selected.
    ModaldaYap<DegistirFormu>([](DegistirFormu *f) {
        f->AlanDenetimleri().YazarAdiListesi->setEditText(QStringLiteral("Zeynep Ünal"));
        f->Denetimleri().KaydetDugmesi->click();
    });
    ana->Denetimleri().MakeleDegistirMenusu->trigger();
    QCOMPARE(Secili(ana->Denetimleri().YazarListesi), QStringLiteral("Zeynep Ünal"));
    // The changed article joins the one this author already had, which makes two. The window
    // follows the article to its new author and does not stay with "Ali Veli".
    QCOMPARE(ana->Denetimleri().MakaleListesi->count(), 2);
    QCOMPARE(Secili(ana->Denetimleri().MakaleListesi), QStringLiteral("Dağ Yolu"));
    QCOMPARE(ana->Denetimleri().MakaleMetniKutusu->Text(), QStringLiteral("Yol uzun, kitap ağır."));
}

void SinaMenuler::silSeciliyle()
{
    for (const bool secili : {true, false}) {
        if (secili)
            Sec(QStringLiteral("Çetin Öz"), QStringLiteral("Zaman"));
        else
            ana->Denetimleri().MakaleListesi->setCurrentRow(-1);
        // The start value is no real title, so the comparison also fails if the form never opens.
        QString gorulen = QStringLiteral("?");
        ModaldaYap<SilFormu>([&gorulen](SilFormu *s) {
            gorulen = Secili(s->Denetimleri().MakaleListesi);
            s->Denetimleri().KapatButonu->click();
        });
        ana->Denetimleri().MakaleSilMenusu->trigger();
        // Without a selection in the main window the form does not open empty: it stands on "Dağ
        // Yolu". Both passes close it without deleting, so the second one sees the same
        // collection.
        QCOMPARE(gorulen, secili ? QStringLiteral("Zaman") : QStringLiteral("Dağ Yolu"));
    }
}

// The article menu's import and export: the file dialogs, the closing
// message with the counts, and the lists showing what came in.
void SinaMenuler::iceVeDisaAktarma()
{
    // The later counts are compared with this number, so the test does not depend on how many
    // articles the small collection has.
    const qint64 once = VeritabaniModulu::AcikDepo()->MakaleSayisi();
    std::vector<DosyaIletisimKutusu::Istek> istekler;
    QString yanit;
    // Replaces the file dialog with a function that notes each request and returns yanit. The
    // variable is captured by reference, so assigning to it sets the next answer, and an empty
    // string means cancelled.
    DosyaIletisimKutusu::YanitlayiciKur([&](const DosyaIletisimKutusu::Istek &i) {
        istekler.push_back(i);
        return yanit;
    });
    // The function refers to local variables and must not outlive them. The guard also removes it
    // when a failed check leaves the test early.
    const auto bitir = qScopeGuard([] { DosyaIletisimKutusu::YanitlayiciKur({}); });

    // Cancelled at the dialog: nothing happens.
    ana->Denetimleri().IceAktarMenusu->trigger();
    QCOMPARE(istekler.size(), size_t(1));
    QVERIFY(!istekler[0].kaydet);
    QCOMPARE(istekler[0].baslik, QStringLiteral("İçe Aktar"));
    QCOMPARE(istekler[0].suzgecler.first(), QStringLiteral("Okunabilen Bütün Dosyalar (*.mdb *.mde *.accdb *.csv *.tsv *.bib *.ris *.json *.xml *.txt)"));
    QCOMPARE(istekler[0].baslangic, QDir::homePath());   // nothing chosen yet
    QVERIFY(o->Mesajlar().empty());

    yanit = o->Yol(QStringLiteral("gelen.ris"));
    QFile f(yanit);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("TY  - JOUR\nAU  - Yeni, Ay\xC5\x9F""e\nTI  - YEN\xC4\xB0 MAKALE\nJO  - Van\nAB  - g\xC3\xB6vde\nER  - \n\n"
            "TY  - JOUR\nAU  - Eksik, Biri\nJO  - Van\nAB  - ba\xC5\x9Fl\xC4\xB1ks\xC4\xB1z\nER  - \n");
    // Closing writes out what is still buffered; the import opens the file by its name and has to
    // find both records.
    f.close();
    // The options ask nothing of a RIS file but the rules; the preview
    // shows the one record to be stored and the one left out.
    ModaldaYap<AktarimSecenekleriFormu>([](AktarimSecenekleriFormu *f) {
        // A RIS file has no tables to choose from, so the form does not create that list at all.
        QVERIFY(!f->Denetimleri().TabloListesi);
        QCOMPARE(f->Denetimleri().Onizleme->rowCount(), 1);
        QCOMPARE(f->Denetimleri().Onizleme->item(0, 1)->text(), QStringLiteral("YENİ MAKALE"));
        QVERIFY2(f->Denetimleri().OnizlemeNotu->text().contains(QStringLiteral("2. kayıt (8. satır) alınmayacak: makale başlığı boş.")),
                 qPrintable(f->Denetimleri().OnizlemeNotu->text()));
        f->Denetimleri().IceAktarDugmesi->click();
    });
    ana->Denetimleri().IceAktarMenusu->trigger();
    QCOMPARE(o->Mesajlar().size(), size_t(1));
    // The causes in groups, the whole list in a file that the box names.
    const QString ileti = o->Mesajlar()[0].metin;
    QVERIFY2(ileti.startsWith(QStringLiteral("İçe aktarma bitti.\n\n1 makale eklendi, 0 makale koleksiyonda zaten olduğu için "
                                              "atlandı, 1 kayıt kurallara uymadığı için alınmadı.\n1 kayıt alınmadı: makale "
                                              "başlığı boş — 2. kayıt (8. satır).\nBütün liste: ")),
             qPrintable(ileti));
    // The path of the full list is the rest of the message after its last caption, and the file is
    // opened to see that it holds the same cause.
    QFile liste(ileti.section(QStringLiteral("Bütün liste: "), 1).trimmed());
    QVERIFY2(liste.open(QIODevice::ReadOnly), qPrintable(liste.fileName()));
    QCOMPARE(liste.readAll(), QByteArray("2. kayıt (8. satır) alınmadı: makale başlığı boş.\n"));
    QCOMPARE(VeritabaniModulu::AcikDepo()->MakaleSayisi(), once + 1);
    // The file gives the name as "Yeni, Ayşe", and the import turns it round to first name and
    // surname.
    QVERIFY(Girdiler(ana->Denetimleri().YazarListesi).contains(QStringLiteral("Ayşe Yeni")));
    QCOMPARE(ana->Denetimleri().ToplamYazarSayisiEtiketi->text(), QStringLiteral("Toplam: %1").arg(ana->Denetimleri().YazarListesi->count()));

    // A file that is not what it says: the collection stays as it was.
    o->MesajlariTemizle();
    yanit = o->Yol(QStringLiteral("bozuk.csv"));
    {
        // The inner block destroys the QFile, which closes it and writes its contents before the
        // import reads them.
        QFile b(yanit);
        QVERIFY(b.open(QIODevice::WriteOnly));
        // There is no title column. The preview already says so, and pressing import all the same
        // ends in an error message with the number of articles unchanged.
        b.write("YazarAdi,MakaleMetni\nA B,C\n");
    }
    ModaldaYap<AktarimSecenekleriFormu>([](AktarimSecenekleriFormu *f) {
        QVERIFY2(f->Denetimleri().OnizlemeNotu->text().contains(QStringLiteral("sütunu")), qPrintable(f->Denetimleri().OnizlemeNotu->text()));
        f->Denetimleri().IceAktarDugmesi->click();
    });
    ana->Denetimleri().IceAktarMenusu->trigger();
    // Each kind of dialog starts where its last file was.
    QCOMPARE(istekler.back().baslangic, QFileInfo(yanit).absolutePath());
    QCOMPARE(o->Mesajlar().size(), size_t(1));
    QVERIFY2(o->Mesajlar()[0].metin.startsWith(QStringLiteral("İçe aktarılamadı:\n'") + yanit)
                 && o->Mesajlar()[0].metin.endsWith(QStringLiteral("\n\nKoleksiyon değişmedi.")),
             qPrintable(o->Mesajlar()[0].metin));
    QCOMPARE(VeritabaniModulu::AcikDepo()->MakaleSayisi(), once + 1);

    // Stopped from its progress window: nothing of it stays.
    o->MesajlariTemizle();
    yanit = o->Yol(QStringLiteral("uzun.csv"));
    {
        QFile b(yanit);
        QVERIFY(b.open(QIODevice::WriteOnly));
        b.write("YazarAdi,MakaleBasligi,MakaleMetni,YayimYeri,YayimTarihi\n");
        for (int i = 0; i < 300; ++i)
            b.write("UZUN LISTE,B" + QByteArray::number(i) + ",m,y,\n");
    }
    bool durduruldu = false;
    ModaldaYap<AktarimSecenekleriFormu>([&](AktarimSecenekleriFormu *f) {
        f->Denetimleri().IceAktarDugmesi->click();
        // The zero timer runs the next time events are handled, which is expected to be while the
        // import shows its progress window. The flag is set only if that window was found, so a
        // timer that ran too early fails the test instead of passing unnoticed.
        QTimer::singleShot(0, [&] {
            if (auto *p = ana->findChild<QProgressDialog *>()) {
                p->cancel();
                durduruldu = true;
            }
        });
    });
    ana->Denetimleri().IceAktarMenusu->trigger();
    QVERIFY(durduruldu);
    QCOMPARE(o->Mesajlar().size(), size_t(1));
    QCOMPARE(o->Mesajlar()[0].metin, QStringLiteral("İşlem durduruldu; hiçbir şey değiştirilmedi."));
    // The extra one is the article from the RIS file. Rows of the long file read before the stop
    // must not be left behind.
    QCOMPARE(VeritabaniModulu::AcikDepo()->MakaleSayisi(), once + 1);
    QVERIFY(!Girdiler(ana->Denetimleri().YazarListesi).contains(QStringLiteral("UZUN LISTE")));

    // Export: a file to write, with the formats to choose from.
    o->MesajlariTemizle();
    // The requests of the imports are dropped, so that the size and the first entry below belong
    // to the export.
    istekler.clear();
    // The answer is just a path, so the format has to follow from its ending: BibTeX is written
    // although CSV is the first filter offered.
    yanit = o->Yol(QStringLiteral("giden.bib"));
    ana->Denetimleri().DisaAktarMenusu->trigger();
    QCOMPARE(istekler.size(), size_t(1));
    QVERIFY(istekler[0].kaydet);
    QCOMPARE(istekler[0].suzgecler, (QStringList{QStringLiteral("CSV Dosyaları (*.csv)"), QStringLiteral("BibTeX Dosyaları (*.bib)"),
                                                 QStringLiteral("RIS Dosyaları (*.ris)"), QStringLiteral("CSL-JSON Dosyaları (*.json)")}));
    QCOMPARE(o->Mesajlar().size(), size_t(1));
    QCOMPARE(o->Mesajlar()[0].metin, QStringLiteral("%1 makale '%2' dosyasına yazıldı.").arg(once + 1).arg(yanit));
    QFile bib(yanit);
    QVERIFY(bib.open(QIODevice::ReadOnly));
    QCOMPARE(bib.readAll().count("@article{"), once + 1);
    // The imports used another folder, yet the first export starts in the home folder: opening and
    // saving remember their places separately.
    QCOMPARE(istekler[0].baslangic, QDir::home().filePath(QStringLiteral("Makaleler.csv")));
    const QString alt = o->Yol(QStringLiteral("alt"));
    QVERIFY(QDir().mkdir(alt));
    yanit = alt + QStringLiteral("/ikinci.ris");
    ana->Denetimleri().DisaAktarMenusu->trigger();
    // The export to "alt" went through, and this empty answer cancels the next one. Its request
    // still shows the start it was given: the folder of the last export, with the suggested name
    // and not "ikinci.ris".
    yanit.clear();
    ana->Denetimleri().DisaAktarMenusu->trigger();
    QCOMPARE(istekler.back().baslangic, alt + QStringLiteral("/Makaleler.csv"));
}

QTEST_MAIN(SinaMenuler)
