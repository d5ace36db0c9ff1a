/*
 * Shows the collection as a list read on demand and deletes the chosen record. The constructor
 * takes the first record numbers, may start a thread for the full set, and gives the list only a
 * row count; the list asks Baslik for its texts, and Satir calls Tamamla when a row lies past the
 * numbers at hand. Choosing a row reads the record with its version into gosterilen_, and
 * SilButonu_Click deletes against that version. Row i of the list and entry i of kimlikler_ have
 * to stay the same record.
 */
#include "articles/SilFormu.h"

#include "base/DizgeTablosu.h"
#include "ui/MesajKutusu.h"
#include "ui/Surec.h"
#include "controls/KarakterKumesi.h"
#include "controls/ListeKutusu.h"
#include "controls/Listeler.h"
#include "controls/OdakDavranisi.h"
#include "controls/TusKurallari.h"
#include "controls/ZenginMetinKutusu.h"
#include "controls/Olculer.h"
#include "store/MakaleDeposu.h"
#include "text/TurkceMetin.h"
#include "text/YazarAdlari.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {
// Rows read before the window shows: more than a list's page.
constexpr qint64 IlkSatirlar = 256;
} // namespace

SilFormu::SilFormu(MakaleDeposu &depo, QWidget *ust)
    : QDialog(ust, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      depo_(depo)
{
    setObjectName(QStringLiteral("SilFormu"));
    setFixedSize(Olculer::TwiptenPiksele(this, 7905), Olculer::TwiptenPiksele(this, 5520));
    using Olculer::EtiketYerlestir;
    using Olculer::Yerlestir;
    Etiket[0] = new QLabel(this);
    ToplamMakaleSayisi = new QLabel(this);
    ToplamMakaleSayisi->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    MakaleListesi = new ListeKutusu(this);
    MakaleListesi->setObjectName(QStringLiteral("MakaleListesi"));
    Etiket[1] = new QLabel(this);
    MakaleBulKutusu = new QLineEdit(this);
    MakaleBulKutusu->setObjectName(QStringLiteral("MakaleBulKutusu"));
    MakaleBulKutusu->setMaxLength(25);
    Altlik = new QFrame(this);
    Etiket[2] = new QLabel(Altlik);
    YazarAdiKutusu = new QLineEdit(Altlik);
    Etiket[3] = new QLabel(Altlik);
    YayimYeriKutusu = new QLineEdit(Altlik);
    Etiket[4] = new QLabel(Altlik);
    YayimTarihiKutusu = new QLineEdit(Altlik);
    Etiket[5] = new QLabel(this);
    MakaleMetniKutusu = new ZenginMetinKutusu(this);
    MakaleMetniKutusu->setObjectName(QStringLiteral("MakaleMetniKutusu"));
    MakaleMetniKutusu->SaltOkunurAyarla(true);
    MakaleMetniKutusu->UzunParagraflariBolAyarla(true);
    SilButonu = new QPushButton(this);
    KapatButonu = new QPushButton(this);
    for (QPushButton *d : {SilButonu, KapatButonu})
        d->setAutoDefault(false);

    Yerlestir(MakaleListesi, 255, 525, 3255, 3960);
    Yerlestir(MakaleBulKutusu, 255, 4890, 3255, 285);
    Yerlestir(Altlik, 3615, 165, 4155, 2100);
    // Positions inside Altlik count from the frame: 3615 + 120 = 3735 and 165 + 360 = 525, which
    // lines this box up with the body's left edge and the list's top.
    Yerlestir(YazarAdiKutusu, 120, 360, 3915, 285);
    Yerlestir(YayimYeriKutusu, 120, 1050, 3915, 285);
    Yerlestir(YayimTarihiKutusu, 120, 1740, 3915, 285);
    Yerlestir(MakaleMetniKutusu, 3735, 2595, 3915, 1965);
    Yerlestir(SilButonu, 3735, 4860, 2595, 345);
    Yerlestir(KapatButonu, 6405, 4860, 1245, 345);

    Etiket[0]->setBuddy(MakaleListesi);
    Etiket[1]->setBuddy(MakaleBulKutusu);
    Etiket[5]->setBuddy(MakaleMetniKutusu);
    // The record's boxes take no focus by a key, but a reader names them by their labels.
    Etiket[2]->setBuddy(YazarAdiKutusu);
    Etiket[3]->setBuddy(YayimYeriKutusu);
    Etiket[4]->setBuddy(YayimTarihiKutusu);
    OdakDavranisi::Kur(MakaleListesi, Etiket[0]);
    OdakDavranisi::Kur(MakaleBulKutusu, Etiket[1]);
    OdakDavranisi::Kur(MakaleMetniKutusu, Etiket[5]);
    // Capitals, but the apostrophe stays and Enter does nothing.
    TusKurallari::Kur(MakaleBulKutusu, TusKurallari::BuyukHarfOlur, true);
    MakaleListesi->installEventFilter(this);

    // Connected before the list is filled, so that choosing row 0 below can already load its
    // article.
    connect(MakaleListesi, &ListeKutusu::SecimDegisti, this, &SilFormu::MakaleListesi_Click);
    MakaleListesi->BasiylaBulucu = [this](const QString &bas) { return Listeler::SiralidaBasiylaBul(MakaleListesi, bas); };
    connect(MakaleBulKutusu, &QLineEdit::textChanged, this, &SilFormu::MakaleBulKutusu_Change);
    connect(SilButonu, &QPushButton::clicked, this, &SilFormu::SilButonu_Click);
    connect(KapatButonu, &QPushButton::clicked, this, &QDialog::reject);

    try {
        TurkceKarakterKumesiUygula(this);
        setWindowTitle(Dizge(Dz::ListedenMakaleSilPencereBasligi));
        constexpr Dz etiketler[] = {Dz::Makaleler, Dz::MakaleBul, Dz::SilYazarAdiEtiketi, Dz::SilYayimYeriEtiketi, Dz::SilYayimTarihiEtiketi, Dz::MakaleMetniEtiketi};
        for (int i = 0; i < 6; ++i)
            Etiket[i]->setText(Dizge(etiketler[i]));
        SilButonu->setText(Dizge(Dz::SeciliMakaleyiSil));
        KapatButonu->setText(Dizge(Dz::Kapat));
        EtiketYerlestir(Etiket[0], 255, 255);
        EtiketYerlestir(Etiket[1], 255, 4635);
        EtiketYerlestir(Etiket[2], 120, 90);
        EtiketYerlestir(Etiket[3], 120, 780);
        EtiketYerlestir(Etiket[4], 120, 1470);
        EtiketYerlestir(Etiket[5], 3765, 2325);
        // Each entry is a row, so that equal titles of two authors stay apart.
        // A long list shows with its first rows while the rest are read on
        // a thread: the window does not wait for a million numbers.
        MakaleDeposu *depo = &depo_;
        qint64 toplam = 0;
        // With 1000 records, 256 numbers are read here, the list gets all 1000 rows and a thread
        // reads the full set; with 100, the first part is everything and no thread starts. Without
        // a partial reading, the else branch reads all numbers while the window waits.
        if (auto parcali = depo->BaslikSirasindakiKimliklerParcali(IlkSatirlar)) {
            toplam = parcali->toplam;
            kimlikler_ = std::move(parcali->ilkler);
            // A future from std::async waits for its thread when destroyed, so closing the window
            // early blocks until the reading ends.
            if (qint64(kimlikler_.size()) < toplam)
                kalani_ = std::async(std::launch::async, std::move(parcali->tumu));
            else
                toplam = qint64(kimlikler_.size());
        } else {
            kimlikler_ = depo->BaslikSirasindakiKimlikler();
            toplam = qint64(kimlikler_.size());
        }
        if (toplam > 0) {
            MakaleListesi->TembelDoldur(int(toplam), [this](int sira) { return Baslik(sira); });
            SayiyiGoster();
            MakaleListesi->setCurrentRow(0);
        }
    } catch (const std::exception &e) {
        // Errors are told here and not passed on, so the window still opens, possibly with an
        // empty list.
        if (!SunucuHatasiysaBildir(e))
            BeklenmeyenHataBildir(e);
    }
}

void SilFormu::SayiyiGoster()
{
    ToplamMakaleSayisi->setText(Dizge(Dz::Toplam) + QLatin1Char(' ') + QString::number(MakaleListesi->count()));
    // The move below needs the final width, so the label is sized first. Its right edge lands on
    // 3435 + 75 = 3510 twips, the same as the list's, 255 + 3255.
    ToplamMakaleSayisi->adjustSize();
    // Right-aligned on the design's left edge of 3435 twips.
    ToplamMakaleSayisi->move(Olculer::TwiptenPiksele(this, 3435 + 75) - ToplamMakaleSayisi->width(),
                             Olculer::TwiptenPiksele(this, 255));
}

void SilFormu::Tamamla() const
{
    // get() leaves the future invalid even when it throws, so the waiting happens once and later
    // calls return here.
    if (!kalani_.valid())
        return;
    // Satir hands surum_ over together with the numbers, so it has to rise with every change of
    // kimlikler_, as it also does in SilButonu_Click.
    ++surum_;
    try {
        kimlikler_ = kalani_.get();
    } catch (const std::exception &) {
        // Read here instead, where a failure is told.
        HatayiGec([&] { kimlikler_ = depo_.BaslikSirasindakiKimlikler(); });
    }
}

std::optional<YazarVeBaslik> SilFormu::Satir(int sira) const
{
    // With the first 256 numbers in, rows 0 to 255 are served while the thread still reads; asking
    // for row 256 waits for it. A negative row gives an empty result.
    if (sira >= 0 && size_t(sira) >= kimlikler_.size())
        Tamamla();
    std::optional<YazarVeBaslik> satir;
    if (sira >= 0)
        HatayiGec([&] { satir = basliklar_.Satir(depo_, kimlikler_, size_t(sira), surum_); });
    return satir;
}

QString SilFormu::Baslik(int sira) const
{
    const auto satir = Satir(sira);
    return satir ? satir->baslik : QString();
}

int SilFormu::EsitBaslikBul(const QString &baslik, const QString &yazar) const
{
    // Equal titles stand together, so the walk ends at the first different one. For titles A, B,
    // B, C with authors x, x, y, z, looking for B by y starts at row 1 and returns 2; without an
    // author it returns 1. A row that cannot be read also ends the search with -1.
    for (int i = Listeler::IlkDegilOnce(MakaleListesi, baslik); i < MakaleListesi->count(); ++i) {
        const auto b = Satir(i);
        if (!b || TurkceMetin::Karsilastir(b->baslik, baslik) != 0)
            return -1;
        if (yazar.isEmpty() || TurkceMetin::Karsilastir(b->yazar, yazar) == 0)
            return i;
    }
    return -1;
}

void SilFormu::BasligiSec(const QString &baslik, const QString &yazar)
{
    const int sira = EsitBaslikBul(baslik, yazar);
    if (sira >= 0)
        MakaleListesi->setCurrentRow(sira);
}

QString SilFormu::SeciliYazar() const
{
    const auto satir = Satir(Listeler::SeciliSira(MakaleListesi));
    return satir ? satir->yazar : QString();
}

void SilFormu::AlanlariBosalt()
{
    YazarAdiKutusu->clear();
    YayimYeriKutusu->clear();
    YayimTarihiKutusu->clear();
    MakaleMetniKutusu->TextAyarla(QString());
}

void SilFormu::MakaleBulKutusu_Change()
{
    const QString metin = MakaleBulKutusu->text();
    if (metin.isEmpty())
        return;
    const int sira = Listeler::BasiylaBul(MakaleListesi, metin);
    Listeler::Sec(MakaleListesi, sira);
    // MakaleListesi_Click returns early when no title is selected, so the boxes are emptied here;
    // otherwise the former article would stay on view.
    if (sira < 0)
        AlanlariBosalt();
}

void SilFormu::MakaleListesi_Click()
{
    const QString baslik = Listeler::SeciliMetin(MakaleListesi);
    if (baslik.isEmpty())
        return;
    // Dropped before the read, so a failed read cannot leave an older article's version for
    // SilButonu_Click to delete against.
    gosterilen_.reset();
    HatayiGec([&] {
        gosterilen_ = depo_.SurumuyleOku(baslik, SeciliYazar());
        if (!gosterilen_)
            return;
        const Makale *makale = &gosterilen_->makale;
        YazarAdiKutusu->setText(YazarAdlari::GorunenAlan(makale->YazarAdi));
        YayimYeriKutusu->setText(makale->YayimYeri);
        YayimTarihiKutusu->setText(makale->YayimTarihi);
        MakaleMetniKutusu->TextAyarla(makale->MakaleMetni);
    });
}

void SilFormu::SilButonu_Click()
{
    const QString baslik = Listeler::SeciliMetin(MakaleListesi);
    if (baslik.isEmpty()) {
        MesajKutusunuOrtala();
        MesajKutusu::Goster(Dizge(Dz::LutfenSilmekIstediginizMakaleyi), MesajBicimi::Bilgi);
        return;
    }
    if (MakaleListesi->count() == 1) {
        MesajKutusunuOrtala();
        MesajKutusu::Goster(Dizge(Dz::ListedeEnAzMakale), MesajBicimi::Bilgi);
        MakaleListesi->setCurrentRow(0);
        return;
    }
    MesajKutusunuOrtala();
    if (MesajKutusu::Goster(Dizge(Dz::SilmeIslemiGeriAlinamaz), MesajBicimi::Soru | MesajBicimi::EvetHayir | MesajBicimi::IkinciDugmeVarsayilan)
        != MesajYaniti::Evet)
        return;
    // Has to come before the entry is removed: a reading taken over later would replace kimlikler_
    // with numbers that still hold the deleted record, and the rows after it would be off by one.
    Tamamla();
    const QString yazar = SeciliYazar();
    // The row the store deletes is the first with that title and author:
    // that entry leaves the list.
    const int giden = EsitBaslikBul(baslik, yazar);
    bool silindi = false;
    // The versioned delete needs the article as it was read; when there is none, or its title
    // differs from the selected one, title and author decide.
    if (gosterilen_ && gosterilen_->makale.MakaleBasligi == baslik) {
        using S = MakaleDeposu::KayitSonucu;
        S sonuc = S::Yok;
        HatayiGec([&] { sonuc = depo_.SurumuyleSil(*gosterilen_, false); });
        if (sonuc == S::Degismis) {
            MesajKutusunuOrtala();
            if (MesajKutusu::Goster(Dizge(Dz::SilinecekDegismis), MesajBicimi::Soru | MesajBicimi::EvetHayir | MesajBicimi::IkinciDugmeVarsayilan)
                != MesajYaniti::Evet) {
                MakaleListesi_Click();   // the version now stored, shown
                return;
            }
            HatayiGec([&] { sonuc = depo_.SurumuyleSil(*gosterilen_, true); });
        }
        // Gone already, by another copy's hand: it leaves the list as well.
        silindi = sonuc == S::Kaydedildi || sonuc == S::Silinmis;
    } else {
        HatayiGec([&] { silindi = depo_.BasligaGoreSil(baslik, yazar); });
    }
    gosterilen_.reset();
    {
        // Silent, because a selection change here would run MakaleListesi_Click in the middle of
        // the removal.
        const QSignalBlocker sessiz(MakaleListesi);
        Listeler::Sec(MakaleListesi, -1);
        if (silindi && giden >= 0) {
            // Number and row leave together: with giden at 3, the record of row 4 becomes row 3 in
            // both.
            kimlikler_.erase(size_t(giden));
            ++surum_;
            MakaleListesi->SatiriCikar(giden);
        }
    }
    AlanlariBosalt();
    SayiyiGoster();
    emit Silindi();
}

bool SilFormu::eventFilter(QObject *nesne, QEvent *olay)
{
    // Delete in the list goes the same way as the button, questions included; the event is then
    // passed on.
    if (nesne == MakaleListesi && olay->type() == QEvent::KeyRelease
        && static_cast<QKeyEvent *>(olay)->key() == Qt::Key_Delete)
        SilButonu_Click();
    return QDialog::eventFilter(nesne, olay);
}
