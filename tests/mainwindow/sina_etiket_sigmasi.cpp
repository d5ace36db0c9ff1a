// Every window's labels take the room their text needs in the desktop's
// font, and touch no other control: at the usual scale, and at twice it
// (CTest runs this program with QT_SCALE_FACTOR=2 as well).
#include "sina_etiket_sigmasi.h"

#include "SinaYardimcilari.h"

#include "articles/DegistirFormu.h"
#include "articles/EkleFormu.h"
#include "articles/SilFormu.h"
#include "controls/Olculer.h"
#include "info/HakkindaFormu.h"
#include "info/HataBildirmeFormu.h"
#include "info/KarsilamaFormu.h"
#include "mainwindow/AktarimSecenekleriFormu.h"
#include "mainwindow/AnaForm.h"
#include "articles/KodSayfasiFormu.h"
#include "articles/KunyeFormu.h"
#include "output/BicimSecmeFormu.h"
#include "output/KaynakcaFormu.h"
#include "output/ReferansFormu.h"
#include "text/TurkceMetin.h"
#include "output/YaziciSecmeFormu.h"
#include "settings/AyarlarFormu.h"
#include "config/AyarDeposu.h"
#include "store/VeritabaniModulu.h"

#include <QApplication>
#include <QAbstractButton>
#include <QCheckBox>
#include <QMap>
#include <QMenuBar>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QListWidget>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// Opens the application's windows in turn and measures their labels, check boxes and Alt keys,
// gathering faults as lines of text, so that one failed check can report several of them. The
// first row of pencereler builds the test environment and the main window. Later rows and
// anaPencereBoyutlari reuse both, and cleanupTestCase takes them down. On an X server initTestCase
// has a window manager running before the first window opens. The helpers return an empty list
// when they find nothing, and the tests compare against that.
QString Gorunen(const QLabel *e)
{
    QString t = e->text();
    // A doubled ampersand stands for one real character, so it is parked as \x01 while the single
    // access-key marks are dropped. "A&&B &C" becomes "A&B C". Removing the marks in one pass
    // would lose the real ampersand and measure the text too narrow.
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return t;
}

// What is wrong with the window's labels, one line each; empty when nothing.
QStringList Sorunlar(QWidget *pencere)
{
    QStringList sorunlar;
    for (QLabel *e : pencere->findChildren<QLabel *>()) {
        // isVisibleTo counts what would show with the window, even while the window itself is
        // hidden. Wrapped labels have no single needed width, and rich text would be measured with
        // its tags.
        if (!e->isVisibleTo(pencere) || e->text().isEmpty() || e->wordWrap() || e->textFormat() == Qt::RichText)
            continue;
        const QString metin = Gorunen(e);
        int gerek = 0;
        // The widest line decides, since a line break in the text starts a new line instead of
        // adding width.
        for (const QString &satir : metin.split(QLatin1Char('\n')))
            gerek = qMax(gerek, e->fontMetrics().horizontalAdvance(satir));
        // contentsRect leaves out the frame and the margins, so this is the width the text really
        // gets.
        if (gerek > e->contentsRect().width())
            sorunlar << QStringLiteral("'%1' kesik: %2 piksel gerek, %3 var").arg(metin).arg(gerek).arg(e->contentsRect().width());
        QWidget *ust = e->parentWidget();
        if (!ust->rect().contains(e->geometry()))
            sorunlar << QStringLiteral("'%1' bulunduğu alanın dışına taşıyor").arg(metin);
        // Only direct children of the same parent share the coordinates of e->geometry(), so the
        // two rectangles can be compared as they are. Other labels are passed over, which means
        // that two overlapping labels are not reported.
        for (QWidget *kardes : ust->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (kardes == e || !kardes->isVisibleTo(pencere) || qobject_cast<QLabel *>(kardes))
                continue;
            if (e->geometry().intersects(kardes->geometry()))
                sorunlar << QStringLiteral("'%1', %2 ile üst üste").arg(metin, kardes->objectName().isEmpty()
                                                                              ? QString::fromLatin1(kardes->metaObject()->className())
                                                                              : kardes->objectName());
        }
    }
    // Check boxes as well: their text whole, inside their area, over no other control.
    for (QCheckBox *k : pencere->findChildren<QCheckBox *>()) {
        if (!k->isVisibleTo(pencere))
            continue;
        const QString metin = k->text().remove(QLatin1Char('&'));
        // The size hint covers the box, the gap and the text together, so the check needs no
        // measuring of its own here.
        if (k->width() < k->sizeHint().width())
            sorunlar << QStringLiteral("'%1' kesik: %2 piksel gerek, %3 var").arg(metin).arg(k->sizeHint().width()).arg(k->width());
        QWidget *ust = k->parentWidget();
        if (!ust->rect().contains(k->geometry()))
            sorunlar << QStringLiteral("'%1' bulunduğu alanın dışına taşıyor").arg(metin);
        // Labels are skipped because the loop above reports an overlap from the label's side. Two
        // check boxes that overlap are reported twice, once from each.
        for (QWidget *kardes : ust->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (kardes != k && kardes->isVisibleTo(pencere) && !qobject_cast<QLabel *>(kardes) && k->geometry().intersects(kardes->geometry()))
                sorunlar << QStringLiteral("'%1', %2 ile üst üste").arg(metin, kardes->objectName());
    }
    return sorunlar;
}

// Two controls of one window under one Alt key: the key reaches only the
// first, silently. Menus in the menu bar share the window's keys.
QStringList ErisimTuslari(QWidget *pencere)
{
    QMap<QString, QStringList> tuslar;
    auto ekle = [&](const QString &metin) {
        // The step of 2 jumps over a doubled ampersand. In "A&&B &C" the first hit at 1 is
        // followed by another ampersand, the search goes on from 3, finds 5, and C is the key. An
        // ampersand at the very end has no key and ends the loop.
        for (qsizetype i = metin.indexOf(QLatin1Char('&')); i >= 0 && i + 1 < metin.size(); i = metin.indexOf(QLatin1Char('&'), i + 2)) {
            if (metin[i + 1] != QLatin1Char('&')) {
                tuslar[TurkceMetin::Kucult(metin.mid(i + 1, 1))] << QString(metin).remove(QLatin1Char('&'));
                return;
            }
        }
    };
    for (QWidget *w : pencere->findChildren<QWidget *>()) {
        // findChildren also goes down into child windows such as open dialogs. Their keys belong
        // to another window and must not count as clashes here, and neither must those of disabled
        // controls.
        if (!w->isVisibleTo(pencere) || !w->isEnabled() || w->window() != pencere)
            continue;
        // Qt gives a label's access key an effect only when the label has a buddy. A label without
        // one falls through the casts below and adds nothing.
        if (auto *e = qobject_cast<QLabel *>(w); e && e->buddy())
            ekle(e->text());
        else if (auto *d = qobject_cast<QAbstractButton *>(w))
            ekle(d->text());
        else if (auto *m = qobject_cast<QMenuBar *>(w))
            for (QAction *a : m->actions())
                ekle(a->text());
    }
    QStringList sorunlar;
    for (auto i = tuslar.cbegin(); i != tuslar.cend(); ++i)
        if (i.value().size() > 1)
            sorunlar << QStringLiteral("Alt+%1 birden çok denetimde: %2").arg(i.key(), i.value().join(QStringLiteral(", ")));
    return sorunlar;
}

// Built in the first data row and kept between rows. They are released by hand in cleanupTestCase,
// because objects at namespace scope are otherwise destroyed after main has ended, when the
// QApplication is gone.
std::unique_ptr<SinaOrtami> ortam;
std::unique_ptr<AnaForm> ana;
QProcess yonetici;

} // namespace

void SinaEtiketSigmasi::pencereler_data()
{
    QTest::addColumn<QString>("ad");
    // Each name has to be a key of the table in pencereler, which looks it up with at(); an
    // unknown name would throw.
    for (const char *ad : {"AnaForm", "EkleFormu", "DeğiştirFormu", "SilFormu", "ReferansFormu", "AyarlarFormu",
                           "YazıcıSeçmeFormu", "HakkındaFormu", "HataBildirmeFormu", "KarşılamaFormu", "AktarımSeçenekleriFormu",
                           "KaynakçaFormu", "BiçimSeçmeFormu", "KodSayfasıFormu", "KünyeFormu"})
        QTest::newRow(ad) << QString::fromUtf8(ad);
    // The main window's search line, with each of its answers.
    QTest::newRow("AnaForm, bulunamadı") << QStringLiteral("AnaForm:zzqxw");
    QTest::newRow("AnaForm, bulundu") << QStringLiteral("AnaForm:kitap");
}

void SinaEtiketSigmasi::pencereler()
{
    QFETCH(QString, ad);
    // The condition makes the set-up run once, in whichever row comes first, so a single row can
    // also be run alone. The full-screen setting is stored before the form is created.
    if (!ortam) {
        ortam = std::make_unique<SinaOrtami>();
        ortam->KucukKoleksiyonuAc();
        AyarDeposu::Yaz(AyarAnahtari::TamEkran, QStringLiteral("0"));
        ana = std::make_unique<AnaForm>(VeritabaniModulu::AcikDepo());
        ana->Goster();
        // Choosing an author also selects that author's first article, which the reference, change
        // and delete windows below can then work on.
        ana->Denetimleri().YazarListesi->setCurrentRow(0);
        QVERIFY(QTest::qWaitForWindowExposed(ana.get()));
        // The search label is shrunk only for a long answer, never at the start.
        QCOMPARE(ana->Denetimleri().Etiket[5]->font().pointSizeF(), ana->font().pointSizeF());
    }
    if (ad.startsWith(QLatin1String("AnaForm:"))) {
        // The part after the colon is the text to search for: "AnaForm:kitap" puts "kitap" in the
        // find box.
        ana->Denetimleri().BulKutusu->setText(ad.section(QLatin1Char(':'), 1));
        QTest::mouseClick(ana->Denetimleri().TumundeBulButonu, Qt::LeftButton);
        const QStringList sorunlar = Sorunlar(ana.get());
        QVERIFY(ana->Denetimleri().Etiket[5]->text().contains(QStringLiteral("makale bulun")));
        // The labels were measured while the answer was showing. The search is cleared before the
        // last check, because QVERIFY2 leaves the function on failure and the shared window would
        // keep the search for later rows.
        ana->TemizleButonu_Click();
        QVERIFY2(sorunlar.isEmpty(), qPrintable(sorunlar.join(QLatin1Char('\n'))));
        return;
    }
    const QString baslik = Secili(ana->Denetimleri().MakaleListesi);
    // The table holds functions, so a row creates just the window it names. The form makers give
    // up ownership with release() or new, and the unique_ptr below takes it. The main window's
    // entry gives null, as that window is shared and must not be deleted here.
    const std::map<QString, std::function<QWidget *()>> yapicilar = {
        {QStringLiteral("AnaForm"), [] { return nullptr; }},
        {QStringLiteral("EkleFormu"), [] { return ana->EklePenceresi().release(); }},
        {QStringLiteral("DeğiştirFormu"), [] { return ana->DegistirPenceresi().release(); }},
        {QStringLiteral("SilFormu"), [] { return ana->SilPenceresi().release(); }},
        {QStringLiteral("ReferansFormu"), [baslik] { return new ReferansFormu(*ana->Depo()->BasligaGore(baslik), ana.get()); }},
        {QStringLiteral("AyarlarFormu"), [] { return ana->AyarlarPenceresi().release(); }},
        {QStringLiteral("YazıcıSeçmeFormu"), [] { return new YaziciSecmeFormu(ana.get()); }},
        {QStringLiteral("HakkındaFormu"), [] { return new HakkindaFormu(ana.get()); }},
        {QStringLiteral("HataBildirmeFormu"), [] { return new HataBildirmeFormu(ana.get()); }},
        {QStringLiteral("KarşılamaFormu"), [] { return new KarsilamaFormu; }},
        {QStringLiteral("KaynakçaFormu"), [] { return new KaynakcaFormu(ana.get(), true, true); }},
        {QStringLiteral("BiçimSeçmeFormu"), [] { return new BicimSecmeFormu(ana.get()); }},
        {QStringLiteral("KodSayfasıFormu"), [] { return new KodSayfasiFormu(QByteArray("Merhaba d\x81nya\r\n"), ana.get()); }},
        {QStringLiteral("KünyeFormu"), [] { return new KunyeFormu(QStringLiteral(R"({"cilt":"9","tur":"thesis"})"), true, ana.get()); }},
        {QStringLiteral("AktarımSeçenekleriFormu"), [] {
             const QString yol = ortam->Yol(QStringLiteral("gelen.csv"));
             QFile f(yol);
             if (f.open(QIODevice::WriteOnly))
                 f.write("Yazar,Ba\xC5\x9Fl\xC4\xB1k,Metin,Yer\r\nAli Veli,Uzun bir ba\xC5\x9Fl\xC4\xB1k,g\xC3\xB6vde,\xC4\xB0zmir\r\n");
             return new AktarimSecenekleriFormu(yol, ana.get());
         }},
    };
    std::unique_ptr<QWidget> pencere(yapicilar.at(ad)());
    QWidget *w = pencere ? pencere.get() : ana.get();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QStringList sorunlar = Sorunlar(w) + ErisimTuslari(w);
    QVERIFY2(sorunlar.isEmpty(), qPrintable(sorunlar.join(QLatin1Char('\n'))));
    if (ad == QLatin1String("KarşılamaFormu")) {
        // The version stands inside the border line, not on it.
        auto *k = static_cast<KarsilamaFormu *>(w);
        // The sum is 6255 twips. At 96 dots per inch a pixel is 15 twips, which would put the edge
        // at 417; the label may then end at 414 at most, since 414 + 2 is still below 417.
        const int kenarSag = Olculer::TwiptenPiksele(k, 240 + 6015);
        const QLabel *surum = k->Etiket[2];
        const int yaziSonu = surum->x() + surum->width();
        QVERIFY2(yaziSonu + 2 < kenarSag,
                 qPrintable(QStringLiteral("%1 >= %2").arg(yaziSonu + 2).arg(kenarSag)));
    }
}

// The search options and the hit label under the find box stay whole in
// the client area at the smallest size and maximized. Under a window
// manager (the xcb runs) the frame and the menu bar take their real room.
void SinaEtiketSigmasi::anaPencereBoyutlari_data()
{
    QTest::addColumn<bool>("buyuk");
    QTest::newRow("en küçük") << false;
    QTest::newRow("büyütülmüş") << true;
}

void SinaEtiketSigmasi::anaPencereBoyutlari()
{
    QFETCH(bool, buyuk);
    // Qt Test runs the slots in the order they are declared, so pencereler has already made the
    // window. Run alone, this test fails here instead of using a null pointer.
    QVERIFY(ana);
    ana->Denetimleri().IsabetEtiketi->setText(QStringLiteral("13 / 170"));
    if (buyuk) {
        // On a smaller screen a maximized window could not hold its own minimum size, and the
        // result would say nothing about the layout.
        const QSize ekran = ana->screen()->availableSize();
        if (ekran.width() < ana->minimumWidth() || ekran.height() < ana->minimumHeight())
            QSKIP("the screen is smaller than the window's smallest size");
        ana->showMaximized();
        // Maximizing is a request that the window system answers later, so the state is polled.
        QTRY_VERIFY(ana->isMaximized());
    } else {
        ana->showNormal();
        ana->resize(ana->minimumSize());
    }
    QTest::qWait(300);   // the window manager's answer and the layout after it
    QStringList sorunlar = Sorunlar(ana.get());
    const QRect istemci = ana->centralWidget()->rect();
    // geometry() is relative to the parent, so the comparison with the client area relies on these
    // three being direct children of the central widget.
    for (QWidget *w : std::initializer_list<QWidget *>{ana->Denetimleri().HarfsizKutusu, ana->Denetimleri().EkleriyleKutusu, ana->Denetimleri().IsabetEtiketi}) {
        if (!istemci.contains(w->geometry()))
            sorunlar << QStringLiteral("%1 (%2) istemci alanının (%3) dışına taşıyor")
                            .arg(w->objectName(), QDebug::toString(w->geometry()), QDebug::toString(istemci));
        if (w->height() < w->fontMetrics().height())
            sorunlar << QStringLiteral("%1 yazısından alçak").arg(w->objectName());
    }
    if (ana->Denetimleri().IsabetEtiketi->width() < ana->Denetimleri().IsabetEtiketi->fontMetrics().horizontalAdvance(ana->Denetimleri().IsabetEtiketi->text()))
        sorunlar << QStringLiteral("isabet etiketi kesik");
    // Emptied before the verdict, so that a failure does not leave the sample count in the window
    // for the next row.
    ana->Denetimleri().IsabetEtiketi->clear();
    QVERIFY2(sorunlar.isEmpty(), qPrintable(sorunlar.join(QLatin1Char('\n'))));
}

void SinaEtiketSigmasi::cleanupTestCase()
{
    // The form goes first, since it was built on the open store; the store is closed next, and the
    // environment goes last. Killing the window manager does nothing when it was never started.
    ana.reset();
    yonetici.kill();
    yonetici.waitForFinished();
    VeritabaniModulu::VeritabaniniKapat();
    ortam.reset();
}

void SinaEtiketSigmasi::initTestCase()
{
    // On an X server the windows get a real frame from a window manager.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    // A window manager that is ready sets this property on the root window, and xprop then prints
    // a window id. If xprop cannot run, the output is empty and the answer is no.
    auto hazir = [] {
        QProcess x;
        x.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
        x.waitForFinished(5000);
        return x.readAllStandardOutput().contains("window id");
    };
    yonetici.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    QVERIFY2(yonetici.waitForStarted(), "openbox is needed");
    // A started process is not yet managing windows. Without this wait the first window could open
    // with no frame.
    QTRY_VERIFY_WITH_TIMEOUT(hazir(), 30000);
}

QTEST_MAIN(SinaEtiketSigmasi)
