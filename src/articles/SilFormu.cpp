/*
 * Shows the articles in title order, displays the selected one and deletes it on request. The list
 * holds no texts: a row's position is its index in kimlikler_, and Satır fetches title and author
 * when the row is needed. For a long collection the constructor fills kimlikler_ with the first
 * rows and leaves the full reading to a thread behind kalanı_, which Tamamla collects. List
 * positions and kimlikler_ must therefore stay in step, and sürüm_ rises when the numbers change.
 * A deletion also refreshes the main window.
 */
#include "articles/SilFormu.h"

#include "base/DizgeTablosu.h"
#include "base/MesajKutusu.h"
#include "base/OrtakDeğişkenlerModülü.h"
#include "base/Süreç.h"
#include "controls/AnaPencereArayüzü.h"
#include "controls/KarakterKümesi.h"
#include "controls/ListeKutusu.h"
#include "controls/Listeler.h"
#include "controls/OdakDavranışı.h"
#include "controls/TuşKuralları.h"
#include "controls/ZenginMetinKutusu.h"
#include "controls/Ölçüler.h"
#include "store/MakaleDeposu.h"
#include "text/TürkçeMetin.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {
// Rows read before the window shows: more than a list's page.
constexpr qint64 İlkSatırlar = 256;
} // namespace

SilFormu::SilFormu(AnaPencereArayüzü *anaPencere)
    : QDialog(anaPencere ? anaPencere->Pencere() : nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      anaPencere_(anaPencere)
{
    setObjectName(QStringLiteral("SilFormu"));
    // A twip is 1/1440 inch, so at 96 dots per inch 15 twips make a pixel and 7905 by 5520 come to
    // 527 by 368.
    setFixedSize(Ölçüler::TwiptenPiksele(this, 7905), Ölçüler::TwiptenPiksele(this, 5520));
    using Ölçüler::EtiketYerleştir;
    using Ölçüler::Yerleştir;
    Etiket[0] = new QLabel(this);
    ToplamMakaleSayısı = new QLabel(this);
    ToplamMakaleSayısı->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    MakaleListesi = new ListeKutusu(this);
    MakaleListesi->setObjectName(QStringLiteral("MakaleListesi"));
    Etiket[1] = new QLabel(this);
    MakaleBulKutusu = new QLineEdit(this);
    MakaleBulKutusu->setObjectName(QStringLiteral("MakaleBulKutusu"));
    MakaleBulKutusu->setMaxLength(25);
    Altlık = new QFrame(this);
    Etiket[2] = new QLabel(Altlık);
    YazarAdıKutusu = new QLineEdit(Altlık);
    Etiket[3] = new QLabel(Altlık);
    YayımYeriKutusu = new QLineEdit(Altlık);
    Etiket[4] = new QLabel(Altlık);
    YayımTarihiKutusu = new QLineEdit(Altlık);
    Etiket[5] = new QLabel(this);
    MakaleMetniKutusu = new ZenginMetinKutusu(this);
    MakaleMetniKutusu->setObjectName(QStringLiteral("MakaleMetniKutusu"));
    MakaleMetniKutusu->SaltOkunurAyarla(true);
    MakaleMetniKutusu->UzunParagraflarıBölAyarla(true);
    SilButonu = new QPushButton(this);
    KapatButonu = new QPushButton(this);
    // Enter in a QDialog presses an auto-default button; with that off, Enter in a text field
    // cannot start a deletion.
    for (QPushButton *d : {SilButonu, KapatButonu})
        d->setAutoDefault(false);

    Yerleştir(MakaleListesi, 255, 525, 3255, 3960);
    Yerleştir(MakaleBulKutusu, 255, 4890, 3255, 285);
    Yerleştir(Altlık, 3615, 165, 4155, 2100);
    // Children of Altlık are placed relative to the frame: 3615 + 120 = 3735 lines up with the
    // body box below, and 165 + 360 = 525 with the top of the list.
    Yerleştir(YazarAdıKutusu, 120, 360, 3915, 285);
    Yerleştir(YayımYeriKutusu, 120, 1050, 3915, 285);
    Yerleştir(YayımTarihiKutusu, 120, 1740, 3915, 285);
    Yerleştir(MakaleMetniKutusu, 3735, 2595, 3915, 1965);
    Yerleştir(SilButonu, 3735, 4860, 2595, 345);
    Yerleştir(KapatButonu, 6405, 4860, 1245, 345);

    // Only the captions with an & mnemonic (160, 165 and 170) get a buddy, which is the field that
    // Alt and the letter move the focus to.
    Etiket[0]->setBuddy(MakaleListesi);
    Etiket[1]->setBuddy(MakaleBulKutusu);
    Etiket[5]->setBuddy(MakaleMetniKutusu);
    OdakDavranışı::Kur(MakaleListesi, Etiket[0]);
    OdakDavranışı::Kur(MakaleBulKutusu, Etiket[1]);
    OdakDavranışı::Kur(MakaleMetniKutusu, Etiket[5]);
    // Capitals, but the apostrophe stays and Enter does nothing.
    TuşKuralları::Kur(MakaleBulKutusu, TuşKuralları::BüyükHarfOlur, true);
    MakaleListesi->installEventFilter(this);

    // The callbacks are set before the list is filled, so that selecting row 0 further down
    // already finds them in place.
    MakaleListesi->SeçimDeğişti = [this] { MakaleListesi_Click(); };
    MakaleListesi->BaşıylaBulucu = [this](const QString &baş) { return Listeler::SıralıdaBaşıylaBul(MakaleListesi, baş); };
    connect(MakaleBulKutusu, &QLineEdit::textChanged, this, &SilFormu::MakaleBulKutusu_Change);
    connect(SilButonu, &QPushButton::clicked, this, &SilFormu::SilButonu_Click);
    connect(KapatButonu, &QPushButton::clicked, this, &QDialog::reject);

    try {
        TürkçeKarakterKümesiUygula(this);
        setWindowTitle(Dizge(435));
        constexpr int etiketler[] = {160, 165, 440, 445, 450, 170};
        for (int i = 0; i < 6; ++i)
            Etiket[i]->setText(Dizge(etiketler[i]));
        SilButonu->setText(Dizge(455));
        KapatButonu->setText(Dizge(375));
        EtiketYerleştir(Etiket[0], 255, 255);
        EtiketYerleştir(Etiket[1], 255, 4635);
        EtiketYerleştir(Etiket[2], 120, 90);
        EtiketYerleştir(Etiket[3], 120, 780);
        EtiketYerleştir(Etiket[4], 120, 1470);
        EtiketYerleştir(Etiket[5], 3765, 2325);
        // Each entry is a row, so that equal titles of two authors stay apart.
        // A long list shows with its first rows while the rest are read on
        // a thread: the window does not wait for a million numbers.
        MakaleDeposu *depo = OrtakDeğişkenlerModülü::Veritabanı_;
        // toplam is the row count the list is given, which may exceed the numbers held so far.
        // With 1000 articles the list gets 1000 rows while kimlikler_ has the first 256; with 40
        // there is no thread and the count comes from kimlikler_ itself.
        qint64 toplam = 0;
        if (auto parçalı = depo->BaşlıkSırasındakiKimliklerParçalı(İlkSatırlar)) {
            toplam = parçalı->toplam;
            kimlikler_ = std::move(parçalı->ilkler);
            // The thread delivers the complete sequence, not just the missing part, so Tamamla
            // replaces kimlikler_ instead of appending. A future from std::async waits in its
            // destructor, so closing the window early still waits for the reading to end.
            if (qint64(kimlikler_.size()) < toplam)
                kalanı_ = std::async(std::launch::async, std::move(parçalı->tümü));
            else
                toplam = qint64(kimlikler_.size());
        } else {
            kimlikler_ = depo->BaşlıkSırasındakiKimlikler();
            toplam = qint64(kimlikler_.size());
        }
        if (toplam > 0) {
            MakaleListesi->TembelDoldur(int(toplam), [this](int sıra) { return Başlık(sıra); });
            SayıyıGöster();
            MakaleListesi->setCurrentRow(0);
        }
    } catch (const std::exception &e) {
        BeklenmeyenHataBildir(e);
    }
}

void SilFormu::SayıyıGöster()
{
    ToplamMakaleSayısı->setText(Dizge(150) + QLatin1Char(' ') + QString::number(MakaleListesi->count()));
    // The label must take its new text's size before the move, which subtracts its width. The
    // right edge lands on 3435 + 75 = 3510 twips, the same as the list's (255 + 3255).
    ToplamMakaleSayısı->adjustSize();
    // Right-aligned on the design's left edge of 3435 twips.
    ToplamMakaleSayısı->move(Ölçüler::TwiptenPiksele(this, 3435 + 75) - ToplamMakaleSayısı->width(),
                             Ölçüler::TwiptenPiksele(this, 255));
}

// Const because the row readers call it on demand; the members it changes are mutable. get()
// empties the future, even when it throws, so later calls return at once.
void SilFormu::Tamamla() const
{
    if (!kalanı_.valid())
        return;
    ++sürüm_;
    try {
        kimlikler_ = kalanı_.get();
    } catch (const std::exception &) {
        // Read here instead, where a failure is told.
        HatayıGeç([&] { kimlikler_ = OrtakDeğişkenlerModülü::Veritabanı_->BaşlıkSırasındakiKimlikler(); });
    }
}

// Empty for a negative row or one that could not be read. With 256 numbers loaded, row 255 is
// answered directly, while row 256 first waits for the thread.
std::optional<YazarVeBaşlık> SilFormu::Satır(int sıra) const
{
    if (sıra >= 0 && size_t(sıra) >= kimlikler_.size())
        Tamamla();
    std::optional<YazarVeBaşlık> satır;
    if (sıra >= 0)
        HatayıGeç([&] { satır = başlıklar_.Satır(*OrtakDeğişkenlerModülü::Veritabanı_, kimlikler_, size_t(sıra), sürüm_); });
    return satır;
}

QString SilFormu::Başlık(int sıra) const
{
    const auto satır = Satır(sıra);
    return satır ? satır->başlık : QString();
}

// Relies on title order, which keeps equal titles adjacent, and stops at the first different or
// unreadable one. With rows A/Ali, B/Can, B/Ece, a search for B and Ece starts at row 1, passes
// Can and returns 2; without an author it returns 1.
int SilFormu::EşitBaşlıkBul(const QString &başlık, const QString &yazar) const
{
    for (int i = Listeler::İlkDeğilÖnce(MakaleListesi, başlık); i < MakaleListesi->count(); ++i) {
        const auto b = Satır(i);
        if (!b || TürkçeMetin::Karşılaştır(b->başlık, başlık) != 0)
            return -1;
        if (yazar.isEmpty() || TürkçeMetin::Karşılaştır(b->yazar, yazar) == 0)
            return i;
    }
    return -1;
}

void SilFormu::BaşlığıSeç(const QString &başlık, const QString &yazar)
{
    const int sıra = EşitBaşlıkBul(başlık, yazar);
    if (sıra >= 0)
        MakaleListesi->setCurrentRow(sıra);
}

// Taken from the selected row, not from the text box, so that equal titles of different authors
// are told apart.
QString SilFormu::SeçiliYazar() const
{
    const auto satır = Satır(Listeler::SeçiliSıra(MakaleListesi));
    return satır ? satır->yazar : QString();
}

void SilFormu::AlanlarıBoşalt()
{
    YazarAdıKutusu->clear();
    YayımYeriKutusu->clear();
    YayımTarihiKutusu->clear();
    MakaleMetniKutusu->TextAyarla(QString());
}

void SilFormu::MakaleBulKutusu_Change()
{
    const QString metin = MakaleBulKutusu->text();
    if (metin.isEmpty())
        return;
    const int sıra = Listeler::BaşıylaBul(MakaleListesi, metin);
    Listeler::Seç(MakaleListesi, sıra);
    // Without a match the selection is dropped, and MakaleListesi_Click returns early on an empty
    // title; the old article would stay on display if it were not cleared here.
    if (sıra < 0)
        AlanlarıBoşalt();
}

void SilFormu::MakaleListesi_Click()
{
    const QString başlık = Listeler::SeçiliMetin(MakaleListesi);
    if (başlık.isEmpty())
        return;
    HatayıGeç([&] {
        // The lookup goes by title and author, not by the row's number. When nothing is found the
        // fields keep what they showed.
        const auto makale = OrtakDeğişkenlerModülü::Veritabanı_->BaşlığaGöre(başlık, SeçiliYazar());
        if (!makale)
            return;
        YazarAdıKutusu->setText(makale->YazarAdi);
        YayımYeriKutusu->setText(makale->YayimYeri);
        YayımTarihiKutusu->setText(makale->YayimTarihi);
        MakaleMetniKutusu->TextAyarla(makale->MakaleMetni);
    });
}

void SilFormu::SilButonu_Click()
{
    const QString başlık = Listeler::SeçiliMetin(MakaleListesi);
    if (başlık.isEmpty()) {
        MesajKutusunuOrtala();
        MesajKutusu::Göster(Dizge(460), MesajBiçimi::Bilgi);
        return;
    }
    if (MakaleListesi->count() == 1) {
        MesajKutusunuOrtala();
        MesajKutusu::Göster(Dizge(465), MesajBiçimi::Bilgi);
        MakaleListesi->setCurrentRow(0);
        return;
    }
    MesajKutusunuOrtala();
    // No is the default button, and an answer other than Yes leaves everything as it was.
    if (MesajKutusu::Göster(Dizge(470), MesajBiçimi::Soru | MesajBiçimi::EvetHayır | MesajBiçimi::İkinciDüğmeVarsayılan)
        != MesajYanıtı::Evet)
        return;
    // All numbers must be in before one is erased. Otherwise a later Tamamla would replace
    // kimlikler_ with the full sequence read earlier, bring the deleted number back and shift the
    // rows after it by one.
    Tamamla();
    // Author and position are worked out before the store deletes, while the row can still be
    // read.
    const QString yazar = SeçiliYazar();
    // The row the store deletes is the first with that title and author:
    // that entry leaves the list.
    const int giden = EşitBaşlıkBul(başlık, yazar);
    bool silindi = false;
    HatayıGeç([&] { silindi = OrtakDeğişkenlerModülü::Veritabanı_->BaşlığaGöreSil(başlık, yazar); });
    {
        // The list's signals are held back until the selection, the numbers and the rows agree
        // again.
        const QSignalBlocker sessiz(MakaleListesi);
        Listeler::Seç(MakaleListesi, -1);
        if (silindi && giden >= 0) {
            // The number goes before the row, so that a row redrawn during the removal finds its
            // own title: after deleting row 3, the old row 4 is row 3 in both.
            kimlikler_.erase(size_t(giden));
            ++sürüm_;
            MakaleListesi->SatırıÇıkar(giden);
        }
    }
    AlanlarıBoşalt();
    SayıyıGöster();
    // The window may have been opened without a main window; with one, its author list is reloaded
    // and its articles are emptied.
    if (anaPencere_) {
        HatayıGeç([&] { anaPencere_->YazarListesiYükle(); });
        anaPencere_->MakaleleriBoşalt();
    }
}

bool SilFormu::eventFilter(QObject *nesne, QEvent *olay)
{
    // Delete on the list takes the same path as the button, confirmation included. The filter
    // watches only the list, so the key still edits text in the search box.
    if (nesne == MakaleListesi && olay->type() == QEvent::KeyRelease
        && static_cast<QKeyEvent *>(olay)->key() == Qt::Key_Delete)
        SilButonu_Click();
    return QDialog::eventFilter(nesne, olay);
}
