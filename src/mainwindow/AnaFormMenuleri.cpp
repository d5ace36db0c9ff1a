// The main window's menus, pop-up menus and text commands.
#include "mainwindow/AnaForm.h"
#include "articles/CopKutusuFormu.h"
#include "articles/YinelenenlerFormu.h"
#include "base/DizgeTablosu.h"

#include "articles/DegistirFormu.h"
#include "articles/EkleFormu.h"
#include "articles/SilFormu.h"
#include "base/DosyaIslemleri.h"
#include "controls/ListeKutusu.h"
#include "controls/Listeler.h"
#include "controls/ZenginMetinKutusu.h"
#include "info/HakkindaFormu.h"
#include "info/HataBildirmeFormu.h"
#include "mainwindow/AktarimModulu.h"
#include "mainwindow/AnaFormIci.h"
#include "mainwindow/KaynakcaModulu.h"
#include "output/KelimeIslemciModulu.h"
#include "output/ReferansFormu.h"
#include "output/YaziciKoleksiyonu.h"
#include "output/YaziciSecmeFormu.h"
#include "settings/AyarlarFormu.h"
#include "ui/MesajKutusu.h"
#include "ui/Surec.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryFile>
#include <QTimer>
#include <memory>
#include <utility>

using namespace AnaFormIci;
using namespace Listeler;

// Builds the structure and the shortcuts only; the entries start without text.
// GeriAlmaMenusunuGuncelle() writes those of undo and redo, which change with the history. The
// order of the calls is the order on screen.
void AnaForm::MenuleriKur()
{
    MakaleMenusu = menuBar()->addMenu(QString());
    GeriAlMenusu = MakaleMenusu->addAction(QString());
    GeriAlMenusu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // Ctrl+Y is the font settings' own: redo takes the desktop's other key.
    YineleMenusu = MakaleMenusu->addAction(QString());
    YineleMenusu->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    MakaleMenusu->addSeparator();
    MakaleEkleMenusu = MakaleMenusu->addAction(QString());
    MakaleEkleMenusu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    MakeleDegistirMenusu = MakaleMenusu->addAction(QString());
    MakeleDegistirMenusu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    MakaleSilMenusu = MakaleMenusu->addAction(QString());
    MakaleSilMenusu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    CopKutusuMenusu = MakaleMenusu->addAction(QString());
    YinelenenlerMenusu = MakaleMenusu->addAction(QString());
    MakaleMenusu->addSeparator();
    AyarlarMenusu = MakaleMenusu->addAction(QString());
    AyarlarMenusu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
    MakaleMenusu->addSeparator();
    IceAktarMenusu = MakaleMenusu->addAction(QString());
    DisaAktarMenusu = MakaleMenusu->addAction(QString());
    KaynakcaMenusu = MakaleMenusu->addAction(QString());

    // This menu belongs to the window but not to its menu bar; MakaleMetniKutusu_MouseUp() opens
    // it at the pointer.
    MakaleMetniMenusu = new QMenu(this);
    TumunuSecMenusu = MakaleMetniMenusu->addAction(QString());
    TumunuSecMenusu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    MakaleMetniMenusu->addSeparator();
    KopyalaMenusu = MakaleMetniMenusu->addAction(QString());
    KopyalaMenusu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    YazdirMenusu = MakaleMetniMenusu->addAction(QString());
    WordeYapistirMenusu = MakaleMetniMenusu->addAction(QString());
    ReferansOlusturMenusu = MakaleMetniMenusu->addAction(QString());
    MakaleMetniMenusu->addSeparator();
    // A second entry for the settings, which the search code enables and disables together with
    // AyarlarMenusu.
    AyarlarMenusu1 = MakaleMetniMenusu->addAction(QString());

    YardimMenusu = menuBar()->addMenu(QString());
    IcindekilerMenusu = YardimMenusu->addAction(QString());
    DizinMenusu = YardimMenusu->addAction(QString());
    QAction *cizgi = YardimMenusu->addSeparator();
    // The separator is hidden along with the two entries, or the help menu would begin with a
    // stray line. The actions still exist, so their pointers stay valid.
    for (QAction *gizli : {IcindekilerMenusu, DizinMenusu, cizgi})
        gizli->setVisible(false);
    HatalariBildirinMenusu = YardimMenusu->addAction(QString());
    HakkindaMenusu = YardimMenusu->addAction(QString());
}

void AnaForm::IceAktarMenusu_Click()
{
    // The selection is read before the import, because reloading the lists can change it. The
    // callback refers to this local, so it may run only while IceAktar does.
    const YazarVeBaslik secili = GorunenSecim();
    // The lists show what came in before the closing message does.
    AktarimModulu::IceAktar(this, *depo_, [&] {
        // The author list comes first: the article to be shown again is looked for in lists that
        // already hold the imported authors.
        YazarListesiYukle();
        GorunumuYenile(secili);
    });
}

void AnaForm::DisaAktarMenusu_Click()
{
    AktarimModulu::DisaAktar(this, *depo_);
}

void AnaForm::KaynakcaMenusu_Click()
{
    if (!depo_)
        return;
    // In search results the bibliography is made from the listed rows, each with its own author; a
    // row that cannot be read is left out. Otherwise the chosen author decides.
    std::vector<YazarVeBaslik> sonuclar;
    if (AramaSonucuKipi())
        for (int i = 0; i < MakaleListesi->count(); ++i)
            if (auto s = Satiri(i))
                sonuclar.push_back(std::move(*s));
    // The null pointer says that there is no result list at all, which differs from a list that is
    // empty. The vector is a local, so the pointer holds only for this call.
    KaynakcaModulu::Olustur(this, *depo_, AramaSonucuKipi() ? QString() : SeciliMetin(YazarListesi),
                            AramaSonucuKipi() ? &sonuclar : nullptr);
}

void AnaForm::MakaleMetniKutusu_MouseUp(int dugme)
{
    if (dugme != 2)
        return;
    HatayiGec([&] {
        // The states are set just before the menu opens, so they fit the selection of that moment.
        // Copying and the word processor need selected text; printing needs only some text, since
        // YazdirMenusu_Click() takes the whole article when nothing is selected.
        const bool secimVar = MakaleMetniKutusu->SelLength() > 0;
        const bool metinVar = !MakaleMetniKutusu->Text().isEmpty();
        KopyalaMenusu->setEnabled(secimVar);
        WordeYapistirMenusu->setEnabled(secimVar);
        TumunuSecMenusu->setEnabled(metinVar);
        YazdirMenusu->setEnabled(metinVar);
        // An article without a body (from a bibliography) is cited as any other.
        if (metinVar || !SeciliMetin(MakaleListesi).isEmpty())
            MakaleMetniMenusu->popup(QCursor::pos());
    });
}

void AnaForm::MakaleEkleMenusu_Click()
{
    // Both places are noted before the window opens, because each save in it reloads the author
    // list. In search results the author is that of the row, not of the author list.
    const YazarVeBaslik gosterilen{SeciliMetin(YazarListesi), SeciliMetin(MakaleListesi)};
    const YazarVeBaslik aranan = AramaSonucuKipi() ? YazarVeBaslik{SeciliYazar(), SeciliMetin(MakaleListesi)} : gosterilen;
    // The window lives until the end of this statement. Afterwards the article shown before is
    // sought again, not the one just added.
    EklePenceresi()->exec();
    // What is shown is what is stored now, with the counts of its lists.
    GorunumuYenile(aranan);
}

void AnaForm::MakeleDegistirMenusu_Click()
{
    if (SeciliMetin(MakaleListesi).isEmpty()) {
        Bildir(Dz::LutfenDegisiklikYapmakIstediginiz, MakaleListesi);
        return;
    }
    // An edit may change the author or the title, so the view has to look for the names as saved,
    // not for those selected before. After several saves the last one counts; without a save the
    // view is left alone.
    std::optional<YazarVeBaslik> kaydedilen;
    {
        auto pencere = DegistirPenceresi();
        // DegistirPenceresi() has already connected the reload of the author list to this signal,
        // and Qt calls slots in the order they were connected, so the reload runs first. The
        // lambda writes to a local, which is declared outside the block so that it outlives the
        // window.
        connect(pencere.get(), &DegistirFormu::Kaydedildi, this,
                [&](const QString &yazar, const QString &baslik) { kaydedilen = YazarVeBaslik{yazar, baslik}; });
        pencere->exec();
    }
    if (kaydedilen)
        GorunumuYenile(*kaydedilen);
}

std::unique_ptr<EkleFormu> AnaForm::EklePenceresi()
{
    // The caller owns the window although it also has a parent. A QObject leaves its parent when
    // it is destroyed, so it is not deleted twice.
    auto pencere = std::make_unique<EkleFormu>(depo_, this);
    connect(pencere.get(), &EkleFormu::Kaydedildi, this, &AnaForm::YazarListesiYukle);
    connect(pencere.get(), &EkleFormu::Kaydedildi, this, &AnaForm::GeriAlmaMenusunuGuncelle);
    return pencere;
}

std::unique_ptr<DegistirFormu> AnaForm::DegistirPenceresi()
{
    // The article to edit is fixed here, when the window is made; a later change of the selection
    // does not reach it.
    auto pencere = std::make_unique<DegistirFormu>(depo_, YazarVeBaslik{SeciliYazar(), SeciliBaslik()}, this);
    connect(pencere.get(), &DegistirFormu::Kaydedildi, this, &AnaForm::YazarListesiYukle);
    connect(pencere.get(), &DegistirFormu::Kaydedildi, this, &AnaForm::GeriAlmaMenusunuGuncelle);
    return pencere;
}

std::unique_ptr<SilFormu> AnaForm::SilPenceresi()
{
    // The store is passed by reference here, so depo_ must not be null when this window is made.
    auto pencere = std::make_unique<SilFormu>(*depo_, this);
    connect(pencere.get(), &SilFormu::Silindi, this, [this] {
        GeriAlmaMenusunuGuncelle();
        HatayiGec([&] { YazarListesiYukle(); });
        // This comes last, so that whatever the reload has selected, the deleted article does not
        // stay listed or shown while the window is still open.
        MakaleleriBosalt();
    });
    return pencere;
}

std::unique_ptr<AyarlarFormu> AnaForm::AyarlarPenceresi()
{
    // The window starts from the settings in force, and GorunumuUygula() stores what it sends
    // back, so the next window starts from the last choice.
    auto pencere = std::make_unique<AyarlarFormu>(gorunum_, this);
    connect(pencere.get(), &AyarlarFormu::Secildi, this, &AnaForm::GorunumuUygula);
    return pencere;
}

std::unique_ptr<ReferansFormu> AnaForm::ReferansPenceresi()
{
    const QString baslik = SeciliMetin(MakaleListesi);
    std::optional<Makale> makale;
    try {
        // The title alone may belong to several authors, so the author of the selected row goes
        // with it.
        makale = depo_->BasligaGore(baslik, SeciliYazar());
    } catch (const std::exception &e) {
        BeklenmeyenHataBildir(e);
    }
    // The line after this check reads the article without another test, so the report must not
    // return when nothing was found.
    if (!makale)
        BeklenmeyenHataBildir(Hata(HataNumarasi::GecersizCagri, Dizge(Dz::BaslikliMakaleBulunamadi).arg(baslik)));
    return std::make_unique<ReferansFormu>(*makale, this);
}

void AnaForm::GorunumuUygula(const GorunumAyarlari &secilen)
{
    gorunum_ = secilen;
    ZenginMetinKutusu *gorunum = MakaleMetniKutusu;
    gorunum->YaziTipiAdiAyarla(secilen.YaziTipiAdi);
    // A failure in setting the size is passed over by itself: the view keeps its old size, while
    // the font before it and the background after it are still applied.
    try {
        gorunum->YaziBoyutuAyarla(YaziBoyutuDegeri(secilen.YaziBoyutuSirasi));
    } catch (...) {
    }
    gorunum->ZeminRengiAyarla(ZeminRengiDegeri(secilen.ZeminRengiSirasi));
}

void AnaForm::MakaleSilMenusu_Click()
{
    // Selection and author are read before the window opens, because a delete empties the article
    // list through the handler set in SilPenceresi().
    const YazarVeBaslik secili{SeciliYazar(), SeciliMetin(MakaleListesi)};
    const QString yazar = SeciliMetin(YazarListesi);
    HatayiGec([&] {
        auto pencere = SilPenceresi();
        // With no article selected the window opens without a choice made for it.
        if (!secili.baslik.isEmpty())
            pencere->BasligiSec(secili.baslik, secili.yazar);
        pencere->exec();
    });
    // This runs after a cancelled window too. Search results need the author of the row, while the
    // normal view needs the one chosen in the author list.
    GorunumuYenile(AramaSonucuKipi() ? secili : YazarVeBaslik{yazar, secili.baslik});
}

void AnaForm::YinelenenleriAc()
{
    if (!depo_)
        return;
    const YazarVeBaslik secili = GorunenSecim();
    // The signal may come several times while the window is open. It only sets this mark, so the
    // lists are reloaded once, after the window has closed.
    bool birlesti = false;
    HatayiGec([&] {
        YinelenenlerFormu pencere(*depo_, this);
        connect(&pencere, &YinelenenlerFormu::Birlestirildi, this, [&] { birlesti = true; });
        pencere.exec();
    });
    // Every merge of the window is one step to undo.
    if (birlesti) {
        YazarListesiYukle();
        GorunumuYenile(secili);
    }
}

void AnaForm::GeriAlVeyaYinele(bool geri)
{
    // The place is noted first, since the change and the reload can both move the selection. The
    // author list is read again too, because a change taken back may remove an author or bring one
    // back.
    const YazarVeBaslik secili = GorunenSecim();
    HatayiGec([&] { geri ? gecmis_.GeriAl() : gecmis_.Yinele(); });
    YazarListesiYukle();
    GorunumuYenile(secili);
}

void AnaForm::GeriAlmaMenusunuGuncelle()
{
    // The history is brought up to date first, as all the states and texts below are read from it.
    // The name of a step is asked for only when there is one; otherwise the entry shows its plain
    // text.
    gecmis_.Topla();
    GeriAlMenusu->setEnabled(gecmis_.GeriAlinabilir());
    YineleMenusu->setEnabled(gecmis_.Yinelenebilir());
    GeriAlMenusu->setText(gecmis_.GeriAlinabilir() ? Dizge(Dz::GeriAlKomutu).arg(gecmis_.GeriAlinacak()) : Dizge(Dz::GeriAlMenusu));
    YineleMenusu->setText(gecmis_.Yinelenebilir() ? Dizge(Dz::YineleKomutu).arg(gecmis_.Yinelenecek()) : Dizge(Dz::YineleMenusu));
}

void AnaForm::CopKutusunuAc()
{
    if (!depo_)
        return;
    const YazarVeBaslik secili = GorunenSecim();
    bool geriGeldi = false;
    HatayiGec([&] {
        CopKutusuFormu pencere(*depo_, this);
        connect(&pencere, &CopKutusuFormu::GeriYuklendi, this, [&] {
            // The undo menu follows each restored article at once, but the lists wait for the
            // window to close and are then reloaded a single time.
            geriGeldi = true;
            GeriAlmaMenusunuGuncelle();
        });
        pencere.exec();
    });
    // A restored article may bring an author the list does not hold.
    if (geriGeldi) {
        YazarListesiYukle();
        GorunumuYenile(secili);
    }
}

void AnaForm::TumunuSecMenusu_Click()
{
    MakaleMetniKutusu->SelStartAyarla(0);
    MakaleMetniKutusu->SelLengthAyarla(int(MakaleMetniKutusu->Text().size()));
}

void AnaForm::KopyalaMenusu_Click()
{
    QClipboard *pano = QApplication::clipboard();
    pano->clear();
    // The clipboard gets plain text, without the font or the red of the hits.
    pano->setText(MakaleMetniKutusu->SelText());
}

void AnaForm::YazdirMenusu_Click()
{
    try {
        // The printers are counted before the choice is offered, so that the user is not shown an
        // empty window.
        if (YaziciKoleksiyonu::Yazicilar().empty()) {
            MesajKutusu::Goster(Dizge(Dz::BilgisayarinizdaYukluBirYAZICI),
                                MesajBicimi::Unlem);
            return;
        }
        {
            YaziciSecmeFormu secici(this);
            secici.exec();
            if (secici.IptalEdildi())
                return;
        }
        // Plain, regular text in the view's font: no highlight is printed.
        HatayiGec([&] { YazdirKutusu->YaziTipiAdiAyarla(MakaleMetniKutusu->font().family()); });
        HatayiGec([&] { YazdirKutusu->YaziBoyutuAyarla(MakaleMetniKutusu->font().pointSizeF()); });
        const QString secili = MakaleMetniKutusu->SelText();
        // A selection is printed by itself, otherwise the whole article. The text goes through a
        // box of its own, so the view keeps its colours and its selection.
        YazdirKutusu->DuzMetinAyarla(secili.isEmpty() ? MakaleMetniKutusu->Text() : secili);
        YazdirKutusu->SelStartAyarla(0);
        YazdirKutusu->KalinAyarla(false);
        // The pages go to the queue through our printer service, so that a
        // queue that refuses the job, or a job that fails, is told.
        const QString ad = YaziciKoleksiyonu::GecerliYazici();
        QPrinter yazici(QPrinter::HighResolution);
        yazici.setPrinterName(ad);
        // The page layout is read while the QPrinter still stands for the chosen printer and is
        // set again after the switch to PDF, so that the pages keep the paper and margins of that
        // printer.
        const QPageLayout sayfa = yazici.pageLayout();
        yazici.setOutputFormat(QPrinter::PdfFormat);
        yazici.setPageLayout(sayfa);
        // Opening the file only reserves a unique name; it is closed again so that the QPrinter
        // can write to it. The file is deleted when this object goes, so IsGonder() must be done
        // with it by the time it returns.
        QTemporaryFile pdf(QDir(DosyaIslemleri::CalismaKlasoru(QStringLiteral("dervana-yazdirma"))).filePath(QStringLiteral("XXXXXX.pdf")));
        if (!pdf.open())
            return;
        pdf.close();
        yazici.setOutputFileName(pdf.fileName());
        yazici.setDocName(baslik_);
        YazdirKutusu->SelPrint(yazici);
        int is = 0;
        // A refusal is caught here because the outer handler says nothing: the user gets the
        // reason, and no watch is started for a job that does not exist.
        try {
            is = YaziciKoleksiyonu::IsGonder(ad, pdf.fileName(), baslik_);
        } catch (const Hata &h) {
            MesajKutusunuOrtala();
            MesajKutusu::Goster(Dizge(Dz::YazicisiYazdirmaIsiniKabul).arg(ad, h.Aciklama()), MesajBicimi::Unlem);
            return;
        }
        IsiIzle(ad, is);
    } catch (...) {
    }
}

// A job the queue took may still fail in its filters or its device: told
// once, with CUPS' reason, while the user goes on working.
void AnaForm::IsiIzle(const QString &yazici, int is)
{
    auto *saat = new QTimer(this);
    // The count is shared because the slot goes on using it long after this method has returned.
    auto kalan = std::make_shared<int>(40);
    connect(saat, &QTimer::timeout, this, [this, saat, yazici, is, kalan] {
        QString neden;
        const auto durum = YaziciKoleksiyonu::IsinDurumu(yazici, is, &neden);
        // The count falls only while the job is still running. It starts at 40, so the fortieth
        // look brings it to 0 and ends the watch: 40 times 250 ms, about ten seconds.
        if (durum == YaziciKoleksiyonu::IsDurumu::Suruyor && --*kalan > 0)
            return;
        // The timer cannot be deleted directly inside its own slot, so that is left to the event
        // loop. It is stopped before the message, because an open message box lets events through
        // and another tick would tell the failure again.
        saat->deleteLater();
        saat->stop();
        // Only a failed job is told. One that is finished, or still running when the watch ends,
        // closes it silently.
        if (durum == YaziciKoleksiyonu::IsDurumu::Olmadi) {
            MesajKutusunuOrtala();
            MesajKutusu::Goster(Dizge(Dz::YazicisinaGonderilenIsYazdirilamadi).arg(yazici, neden.isEmpty() ? QStringLiteral("-") : neden), MesajBicimi::Unlem);
        }
    });
    saat->start(250);
}

void AnaForm::WordeYapistirMenusu_Click()
{
    // Only the selected text is sent; the pop-up disables this entry when nothing is selected.
    KelimeIslemciModulu::MetniGonder(MakaleMetniKutusu->SelText());
}

void AnaForm::ReferansOlusturMenusu_Click()
{
    // The window works on the article selected at this moment, which must still be in the store.
    ReferansPenceresi()->exec();
}

void AnaForm::AyarlarMenusu_Click()
{
    // Nothing is read back after the window closes: choices arrive through the Secildi signal
    // while it is open.
    AyarlarPenceresi()->exec();
}

void AnaForm::HatalariBildirinMenusu_Click()
{
    // exec() returns only when the window is closed, so a local object is enough; it leaves its
    // parent again at the end of the method.
    HataBildirmeFormu pencere(this);
    pencere.exec();
}

void AnaForm::HakkindaMenusu_Click()
{
    HakkindaFormu pencere(this);
    pencere.exec();
}
