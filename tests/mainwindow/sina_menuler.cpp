// The main window's menus, pop-ups and text commands.
#include "sina_menuler.h"

#include "SinaYardimcilari.h"

#include "articles/DeğiştirFormu.h"
#include "articles/SilFormu.h"
#include "base/DizgeTablosu.h"
#include "base/DosyaİletişimKutusu.h"
#include "base/OrtakDeğişkenlerModülü.h"
#include "controls/ZenginMetinKutusu.h"
#include "mainwindow/AktarımSeçenekleriFormu.h"
#include "controls/ListeKutusu.h"
#include "mainwindow/AnaForm.h"
#include "store/AyarDeposu.h"
#include "store/Veritabanı.h"
#include "store/VeritabanıModülü.h"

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

std::unique_ptr<SinaOrtami> o;
std::unique_ptr<AnaForm> ana;

void Sec(const QString &yazar, const QString &baslik)
{
    ana->YazarListesi->setCurrentRow(ana->YazarListesi->Bul(yazar));
    ana->MakaleListesi->setCurrentRow(ana->MakaleListesi->Bul(baslik));
}

} // namespace

void SinaMenuler::init()
{
    o = std::make_unique<SinaOrtami>();
    o->KucukKoleksiyonuAc();
    AyarDeposu::Yaz(AyarAnahtarı::TamEkran, QStringLiteral("0"));
    ana = std::make_unique<AnaForm>();
    ana->Göster();
    QApplication::setActiveWindow(ana.get());
    QVERIFY(QTest::qWaitForWindowExposed(ana.get()));
}

void SinaMenuler::cleanup()
{
    ana.reset();
    VeritabanıModülü::VeritabanınıKapat();
    o.reset();
}

void SinaMenuler::menuAgaci()
{
    const QList<QAction *> ust = ana->menuBar()->actions();
    QCOMPARE(ust.size(), 2);
    QCOMPARE(ust[0]->text(), QStringLiteral("&Makale"));
    QCOMPARE(ust[1]->text(), QStringLiteral("Yardım"));
    const std::pair<QAction *, QKeySequence> kisayollar[] = {
        {ana->MakaleEkleMenüsü, QKeySequence(QStringLiteral("Ctrl+E"))},
        {ana->MakeleDeğiştirMenüsü, QKeySequence(QStringLiteral("Ctrl+D"))},
        {ana->MakaleSilMenüsü, QKeySequence(QStringLiteral("Ctrl+S"))},
        {ana->AyarlarMenüsü, QKeySequence(QStringLiteral("Ctrl+Y"))},
        {ana->TümünüSeçMenüsü, QKeySequence(QStringLiteral("Ctrl+A"))},
        {ana->KopyalaMenüsü, QKeySequence(QStringLiteral("Ctrl+C"))},
    };
    for (const auto &[menu, kisayol] : kisayollar)
        QCOMPARE(menu->shortcut(), kisayol);
    QStringList makale;
    for (QAction *a : ana->MakaleMenüsü->actions())
        makale << (a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(makale, (QStringList{QStringLiteral("Listeye Makale &Ekle..."), QStringLiteral("Seçili Makaleyi &Değiştir"),
                                  QStringLiteral("Listeden Makale &Sil..."), QStringLiteral("-"),
                                  QStringLiteral("&Yazı Tipi Ayarları..."), QStringLiteral("-"),
                                  QStringLiteral("İçe &Aktar..."), QStringLiteral("Dışa Ak&tar..."),
                                  QStringLiteral("&Kaynakça Oluştur...")}));
    QStringList gorunen;
    for (QAction *a : ana->YardımMenüsü->actions())
        if (a->isVisible())
            gorunen << a->text();
    QCOMPARE(gorunen, (QStringList{QStringLiteral("Hataları &Bildirin..."), QStringLiteral("&Hakkında")}));
}

void SinaMenuler::metinAcilirMenusu()
{
    Sec(QStringLiteral("Ali Veli"), QStringLiteral("Dağ Yolu"));
    ZenginMetinKutusu *v = ana->MakaleMetniKutusu;
    const QPoint yer(20, 10);
    // Nothing selected: the copy entries are off.
    QTest::mousePress(v->viewport(), Qt::RightButton, Qt::NoModifier, yer);
    QTest::mouseRelease(v->viewport(), Qt::RightButton, Qt::NoModifier, yer);
    QTRY_VERIFY(ana->MakaleMetniMenüsü->isVisible());
    QVERIFY(!ana->KopyalaMenüsü->isEnabled() && !ana->WordeYapıştırMenüsü->isEnabled());
    ana->MakaleMetniMenüsü->hide();
    v->SelStartAyarla(4);
    v->SelLengthAyarla(4);
    ana->MakaleMetniKutusu_MouseUp(2);
    QTRY_VERIFY(ana->MakaleMetniMenüsü->isVisible());
    QVERIFY(ana->KopyalaMenüsü->isEnabled() && ana->WordeYapıştırMenüsü->isEnabled());
    ana->MakaleMetniMenüsü->hide();
    // Other buttons do nothing; an empty view has no pop-up.
    ana->MakaleMetniKutusu_MouseUp(1);
    QVERIFY(!ana->MakaleMetniMenüsü->isVisible());
    ana->MakaleListesi->setCurrentRow(-1);
    QVERIFY(v->Text().isEmpty());
    ana->MakaleMetniKutusu_MouseUp(2);
    QTest::qWait(20);
    QVERIFY(!ana->MakaleMetniMenüsü->isVisible());
}

void SinaMenuler::listeAcilirMenusu()
{
    Sec(QStringLiteral("Ahmet Işık"), QStringLiteral("Işık Üzerine"));
    ListeKutusu *l = ana->MakaleListesi;
    const QPoint ilk = l->visualRect(l->model()->index(0, 0)).center();
    QTest::mousePress(l->viewport(), Qt::RightButton, Qt::NoModifier, ilk);
    QTRY_VERIFY(ana->MakaleMenüsü->isVisible());
    QCOMPARE(Secili(l), QStringLiteral("Işık Üzerine"));   // the press changed nothing
    ana->MakaleMenüsü->hide();
    l->setCurrentRow(-1);
    QTest::mousePress(l->viewport(), Qt::RightButton, Qt::NoModifier, ilk);
    QTest::qWait(20);
    QVERIFY(!ana->MakaleMenüsü->isVisible());
}

void SinaMenuler::tumunuSecVeKopyala()
{
    Sec(QStringLiteral("Ahmet Işık"), QStringLiteral("Işık Üzerine"));
    ana->BulKutusu->setText(QStringLiteral("kitap"));
    ana->BulButonu->click();   // red and bold highlights in the view
    ana->TümünüSeçMenüsü->trigger();
    QCOMPARE(ana->MakaleMetniKutusu->SelText(), ana->MakaleMetniKutusu->Text());
    ana->KopyalaMenüsü->setEnabled(true);
    ana->KopyalaMenüsü->trigger();
    const QMimeData *veri = QApplication::clipboard()->mimeData();
    QCOMPARE(veri->text(), QStringLiteral("Bu kitap güzel. Kitap ve kitaplar\nikinci satır kitap sonu"));
    QVERIFY(!veri->hasHtml());
    QCOMPARE(veri->formats(), QStringList{QStringLiteral("text/plain")});
}

// The pop-up's Ctrl+A and Ctrl+C act in the view although that menu is
// never in the menu bar.
void SinaMenuler::kisayollarGorunumde()
{
    Sec(QStringLiteral("Ali Veli"), QStringLiteral("Dağ Yolu"));
    ana->BulKutusu->setText(QStringLiteral("kitap"));
    ana->BulButonu->click();
    QApplication::clipboard()->clear();
    ana->MakaleMetniKutusu->setFocus();
    QTRY_VERIFY(ana->MakaleMetniKutusu->hasFocus());
    QTest::keyClick(ana->MakaleMetniKutusu, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(ana->MakaleMetniKutusu, Qt::Key_C, Qt::ControlModifier);
    const QMimeData *veri = QApplication::clipboard()->mimeData();
    QCOMPARE(veri->text(), QStringLiteral("Yol uzun, kitap ağır."));
    QVERIFY(!veri->hasHtml());
}

void SinaMenuler::degistirSecimsiz()
{
    ana->MakaleListesi->setCurrentRow(-1);
    ana->MakeleDeğiştirMenüsü->trigger();
    QCOMPARE(o->Mesajlar().size(), size_t(1));
    QCOMPARE(o->Mesajlar()[0].metin, Dizge(550));
    QCOMPARE(o->Mesajlar()[0].biçim, 64);
    QTRY_VERIFY(ana->MakaleListesi->hasFocus());
    QVERIFY(!QApplication::activeModalWidget());
}

void SinaMenuler::degistirKaydedince()
{
    Sec(QStringLiteral("Ali Veli"), QStringLiteral("Dağ Yolu"));
    // Cancelled: the selection stays.
    ModaldaYap<DeğiştirFormu>([](DeğiştirFormu *f) { f->VazgeçDüğmesi->click(); });
    ana->MakeleDeğiştirMenüsü->trigger();
    QCOMPARE(Secili(ana->YazarListesi), QStringLiteral("Ali Veli"));
    // Saved with another author: that author and the article are selected.
    ModaldaYap<DeğiştirFormu>([](DeğiştirFormu *f) {
        f->YazarAdıListesi->setEditText(QStringLiteral("Zeynep Ünal"));
        f->KaydetDüğmesi->click();
    });
    ana->MakeleDeğiştirMenüsü->trigger();
    QCOMPARE(Secili(ana->YazarListesi), QStringLiteral("Zeynep Ünal"));
    QCOMPARE(ana->MakaleListesi->count(), 2);
    QCOMPARE(Secili(ana->MakaleListesi), QStringLiteral("Dağ Yolu"));
    QCOMPARE(ana->MakaleMetniKutusu->Text(), QStringLiteral("Yol uzun, kitap ağır."));
}

void SinaMenuler::silSeciliyle()
{
    for (const bool secili : {true, false}) {
        if (secili)
            Sec(QStringLiteral("Çetin Öz"), QStringLiteral("Zaman"));
        else
            ana->MakaleListesi->setCurrentRow(-1);
        QString gorulen = QStringLiteral("?");
        ModaldaYap<SilFormu>([&gorulen](SilFormu *s) {
            gorulen = Secili(s->MakaleListesi);
            s->KapatButonu->click();
        });
        ana->MakaleSilMenüsü->trigger();
        QCOMPARE(gorulen, secili ? QStringLiteral("Zaman") : QStringLiteral("Dağ Yolu"));
    }
}

// The article menu's import and export: the file dialogs, the closing
// message with the counts, and the lists showing what came in.
void SinaMenuler::iceVeDisaAktarma()
{
    const qint64 önce = OrtakDeğişkenlerModülü::Veritabanı_->MakaleSayısı();
    std::vector<DosyaİletişimKutusu::İstek> istekler;
    QString yanıt;
    DosyaİletişimKutusu::YanıtlayıcıKur([&](const DosyaİletişimKutusu::İstek &i) {
        istekler.push_back(i);
        return yanıt;
    });
    const auto bitir = qScopeGuard([] { DosyaİletişimKutusu::YanıtlayıcıKur({}); });

    // Cancelled at the dialog: nothing happens.
    ana->İçeAktarMenüsü->trigger();
    QCOMPARE(istekler.size(), size_t(1));
    QVERIFY(!istekler[0].kaydet);
    QCOMPARE(istekler[0].başlık, QStringLiteral("İçe Aktar"));
    QCOMPARE(istekler[0].süzgeçler.first(), QStringLiteral("Okunabilen Bütün Dosyalar (*.mdb *.mde *.accdb *.csv *.tsv *.bib *.ris)"));
    QCOMPARE(istekler[0].başlangıç, QDir::homePath());   // nothing chosen yet
    QVERIFY(o->Mesajlar().empty());

    yanıt = o->Yol(QStringLiteral("gelen.ris"));
    QFile f(yanıt);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("TY  - JOUR\nAU  - Yeni, Ay\xC5\x9F""e\nTI  - YEN\xC4\xB0 MAKALE\nJO  - Van\nAB  - g\xC3\xB6vde\nER  - \n\n"
            "TY  - JOUR\nAU  - Eksik, Biri\nTI  - YER\xC4\xB0 YOK\nAB  - x\nER  - \n");
    f.close();
    // The options ask nothing of a RIS file but the rules; the preview
    // shows the one record to be stored and the one left out.
    ModaldaYap<AktarımSeçenekleriFormu>([](AktarımSeçenekleriFormu *f) {
        QVERIFY(!f->TabloListesi);
        QCOMPARE(f->Önizleme->rowCount(), 1);
        QCOMPARE(f->Önizleme->item(0, 1)->text(), QStringLiteral("YENİ MAKALE"));
        QVERIFY2(f->ÖnizlemeNotu->text().contains(QStringLiteral("2. kayıt (8. satır) alınmayacak: yayım yeri boş.")),
                 qPrintable(f->ÖnizlemeNotu->text()));
        f->İçeAktarDüğmesi->click();
    });
    ana->İçeAktarMenüsü->trigger();
    QCOMPARE(o->Mesajlar().size(), size_t(1));
    // The causes in groups, the whole list in a file that the box names.
    const QString ileti = o->Mesajlar()[0].metin;
    QVERIFY2(ileti.startsWith(QStringLiteral("İçe aktarma bitti.\n\n1 makale eklendi, 0 makale koleksiyonda zaten olduğu için "
                                              "atlandı, 1 kayıt kurallara uymadığı için alınmadı.\n1 kayıt alınmadı: yayım yeri "
                                              "boş — 2. kayıt (8. satır).\nBütün liste: ")),
             qPrintable(ileti));
    QFile liste(ileti.section(QStringLiteral("Bütün liste: "), 1).trimmed());
    QVERIFY2(liste.open(QIODevice::ReadOnly), qPrintable(liste.fileName()));
    QCOMPARE(liste.readAll(), QByteArray("2. kayıt (8. satır) alınmadı: yayım yeri boş.\n"));
    QCOMPARE(OrtakDeğişkenlerModülü::Veritabanı_->MakaleSayısı(), önce + 1);
    QVERIFY(Girdiler(ana->YazarListesi).contains(QStringLiteral("Ayşe Yeni")));
    QCOMPARE(ana->ToplamYazarSayısıEtiketi->text(), QStringLiteral("Toplam: %1").arg(ana->YazarListesi->count()));

    // A file that is not what it says: the collection stays as it was.
    o->MesajlariTemizle();
    yanıt = o->Yol(QStringLiteral("bozuk.csv"));
    {
        QFile b(yanıt);
        QVERIFY(b.open(QIODevice::WriteOnly));
        b.write("YazarAdi,MakaleBasligi\nA B,C\n");
    }
    ModaldaYap<AktarımSeçenekleriFormu>([](AktarımSeçenekleriFormu *f) {
        QVERIFY2(f->ÖnizlemeNotu->text().contains(QStringLiteral("sütunu")), qPrintable(f->ÖnizlemeNotu->text()));
        f->İçeAktarDüğmesi->click();
    });
    ana->İçeAktarMenüsü->trigger();
    // Each kind of dialog starts where its last file was.
    QCOMPARE(istekler.back().başlangıç, QFileInfo(yanıt).absolutePath());
    QCOMPARE(o->Mesajlar().size(), size_t(1));
    QVERIFY2(o->Mesajlar()[0].metin.startsWith(QStringLiteral("İçe aktarılamadı:\n'") + yanıt)
                 && o->Mesajlar()[0].metin.endsWith(QStringLiteral("\n\nKoleksiyon değişmedi.")),
             qPrintable(o->Mesajlar()[0].metin));
    QCOMPARE(OrtakDeğişkenlerModülü::Veritabanı_->MakaleSayısı(), önce + 1);

    // Stopped from its progress window: nothing of it stays.
    o->MesajlariTemizle();
    yanıt = o->Yol(QStringLiteral("uzun.csv"));
    {
        QFile b(yanıt);
        QVERIFY(b.open(QIODevice::WriteOnly));
        b.write("YazarAdi,MakaleBasligi,MakaleMetni,YayimYeri,YayimTarihi\n");
        for (int i = 0; i < 300; ++i)
            b.write("UZUN LISTE,B" + QByteArray::number(i) + ",m,y,\n");
    }
    bool durduruldu = false;
    ModaldaYap<AktarımSeçenekleriFormu>([&](AktarımSeçenekleriFormu *f) {
        f->İçeAktarDüğmesi->click();
        QTimer::singleShot(0, [&] {
            if (auto *p = ana->findChild<QProgressDialog *>()) {
                p->cancel();
                durduruldu = true;
            }
        });
    });
    ana->İçeAktarMenüsü->trigger();
    QVERIFY(durduruldu);
    QCOMPARE(o->Mesajlar().size(), size_t(1));
    QCOMPARE(o->Mesajlar()[0].metin, QStringLiteral("İşlem durduruldu; hiçbir şey değiştirilmedi."));
    QCOMPARE(OrtakDeğişkenlerModülü::Veritabanı_->MakaleSayısı(), önce + 1);
    QVERIFY(!Girdiler(ana->YazarListesi).contains(QStringLiteral("UZUN LISTE")));

    // Export: a file to write, with the formats to choose from.
    o->MesajlariTemizle();
    istekler.clear();
    yanıt = o->Yol(QStringLiteral("giden.bib"));
    ana->DışaAktarMenüsü->trigger();
    QCOMPARE(istekler.size(), size_t(1));
    QVERIFY(istekler[0].kaydet);
    QCOMPARE(istekler[0].süzgeçler, (QStringList{QStringLiteral("CSV Dosyaları (*.csv)"), QStringLiteral("BibTeX Dosyaları (*.bib)"),
                                                 QStringLiteral("RIS Dosyaları (*.ris)")}));
    QCOMPARE(o->Mesajlar().size(), size_t(1));
    QCOMPARE(o->Mesajlar()[0].metin, QStringLiteral("%1 makale '%2' dosyasına yazıldı.").arg(önce + 1).arg(yanıt));
    QFile bib(yanıt);
    QVERIFY(bib.open(QIODevice::ReadOnly));
    QCOMPARE(bib.readAll().count("@article{"), önce + 1);
    QCOMPARE(istekler[0].başlangıç, QDir::home().filePath(QStringLiteral("Makaleler.csv")));
    const QString alt = o->Yol(QStringLiteral("alt"));
    QVERIFY(QDir().mkdir(alt));
    yanıt = alt + QStringLiteral("/ikinci.ris");
    ana->DışaAktarMenüsü->trigger();
    yanıt.clear();
    ana->DışaAktarMenüsü->trigger();
    QCOMPARE(istekler.back().başlangıç, alt + QStringLiteral("/Makaleler.csv"));
}

QTEST_MAIN(SinaMenuler)
