// The main window's two searches: in the shown article and in all articles.
#include "mainwindow/AnaForm.h"

#include "controls/ListeKutusu.h"
#include "controls/Listeler.h"
#include "controls/ZenginMetinKutusu.h"
#include "mainwindow/AnaFormIci.h"
#include "search/AramaModulu.h"
#include "store/MakaleDeposu.h"
#include "text/TurkceMetin.h"
#include "ui/Surec.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>
#include <utility>

using namespace AnaFormIci;
using namespace Listeler;

// Every place where the search in all articles matched, red and bold.
void AnaForm::SozcuguBoya()
{
    ZenginMetinKutusu *gorunum = MakaleMetniKutusu;
    const QString sozcuk = BulKutusu->text();
    // With an empty box the earlier hits and the counter stay as they are; clearing those is the
    // work of TemizleButonu_Click.
    if (sozcuk.isEmpty())
        return;
    const QString metin = gorunum->Text();
    const AramaModulu::Yerler yerler = AramaModulu::DesenYerleri(metin, sozcuk, AramaKipi());
    gorunum->Boya(yerler, Kirmizi, true);
    IsabetleriKoy(yerler, metin, sozcuk);
    gorunum->SelStartAyarla(yerler.empty() ? gorunum->SelStart() + 1 : int(yerler.back().first) + 1);
    sonBulunan_ = 0;
}

void AnaForm::BulKutusu_Change()
{
    try {
        if (BulKutusu->text().isEmpty()) {
            // That handler ends by clearing this box, which is already empty here, so QLineEdit
            // reports no further change and the two handlers do not call each other without end.
            TemizleButonu_Click();
            return;
        }
        for (QPushButton *d : {BulButonu, TemizleButonu, TumundeBulButonu})
            d->setEnabled(true);
        // Both settings entries stay disabled while the box holds text; TemizleButonu_Click
        // enables them again.
        AyarlarMenusu->setEnabled(false);
        AyarlarMenusu1->setEnabled(false);
    } catch (...) {
    }
}

void AnaForm::BulButonu_Click()
{
    try {
        ZenginMetinKutusu *gorunum = MakaleMetniKutusu;
        if (gorunum->Text().isEmpty()) {
            Bildir(Dz::LutfenListedenBirMakale, MakaleListesi);
            return;
        }
        const QString sozcuk = BulKutusu->text();
        if (sozcuk.size() < 2) {
            Bildir(Dz::AranacakSozcukEnAz, BulKutusu);
            return;
        }
        const QString metin = gorunum->Text();
        const AramaModulu::Yerler yerler = AramaModulu::SozcukYerleri(metin, sozcuk, AramaKipi());
        // The painted ranges are worked out from the hits by BoyanacakYerler, but the counter and
        // the F3 steps go by the hits themselves, so IsabetleriKoy gets the unchanged list.
        gorunum->Boya(AramaModulu::BoyanacakYerler(metin, yerler), Kirmizi, true);
        IsabetleriKoy(yerler, metin, sozcuk);
        sonBulunan_ = 0;
        const bool bulundu = !yerler.empty();
        // The caret stands before the last occurrence, which comes into view.
        gorunum->SelStartAyarla(bulundu ? int(yerler.back().first) : gorunum->SelStart() + 1);
        if (bulundu)
            return;
        Bildir(Dz::AradiginizSozcukMetinIcinde, BulKutusu);
    } catch (const std::exception &e) {
        BeklenmeyenHataBildir(e);
    }
}

void AnaForm::TumundeBulButonu_Click()
{
    try {
        const QString sozcuk = BulKutusu->text();
        if (sozcuk.size() < 2) {
            Bildir(Dz::AranacakSozcukEnAz, BulKutusu);
            return;
        }
        // The disabled author side is what AramaSonucuKipi() goes by, so this comes before the
        // list is filled and a row chosen. TemizleButonu is not among these, because it is the way
        // back to the author lists.
        for (QWidget *w : std::initializer_list<QWidget *>{CikisButonu, BulButonu, TumundeBulButonu, Altlik,
                                                           YazarBulKutusu, Etiket[0], Etiket[1]})
            w->setEnabled(false);
        // The word is kept apart from the box, so that a later refill repeats this search even if
        // the user has typed something else since.
        arananSozcuk_ = sozcuk;
        SonuclariGoster({});
        SonucEtiketiniSigdir();
        CikisButonu->setEnabled(true);
    } catch (const std::exception &e) {
        BeklenmeyenHataBildir(e);
    }
}

void AnaForm::SonuclariGoster(const YazarVeBaslik &secilecek)
{
    MakaleDeposu *depo = depo_;
    std::optional<std::vector<qint64>> kimlikler;
    std::vector<YazarVeBaslik> bulunanlar;
    if (depo) {
        kimlikler = depo->MetniIcerenKimlikler(arananSozcuk_, AramaKipi());
        // Only a missing answer leads here. An empty list of numbers is a full answer, no article
        // found, and does not start the second search.
        if (!kimlikler)
            bulunanlar = depo->MetniIcerenMakaleler(arananSozcuk_, AramaKipi());
    }
    DizinOnarildiysaBildir();
    // Satiri() hands this number to sonucBasliklari_ with each row it reads, so it has to change
    // before any row of the new list is asked for.
    ++doldurma_;
    const size_t sayi = kimlikler ? kimlikler->size() : bulunanlar.size();
    {
        // The rows and the vectors behind them are replaced one after the other. The list stays
        // silent meanwhile, so that no handler reads a row against the wrong vector.
        const QSignalBlocker sessiz(MakaleListesi);
        MakaleListesi->clear();
        // Satiri() picks its source by which of these is filled, so all three are emptied before
        // one is set.
        listeYazari_.clear();
        sonucYazarlari_.clear();
        sonucKimlikleri_.clear();
        if (kimlikler) {
            // Only the numbers are held; a title is read when it is shown.
            sonucKimlikleri_ = std::move(*kimlikler);
            MakaleListesi->TembelDoldur(int(sayi), [this](int sira) {
                const auto s = Satiri(sira);
                return s ? s->baslik : QString();
            });
        } else {
            QStringList basliklar;
            // Authors and titles are added in the same order, because Satiri() uses the list's row
            // number as the index into sonucYazarlari_.
            for (YazarVeBaslik &b : bulunanlar) {
                basliklar << std::move(b.baslik);
                sonucYazarlari_.push_back(std::move(b.yazar));
            }
            MakaleListesi->addItems(basliklar);
        }
        // The results stand in title order.
        MakaleListesi->BasiylaBulucu = [this](const QString &bas) { return Listeler::SiralidaBasiylaBul(MakaleListesi, bas); };
    }
    if (sayi == 0) {
        MakaleMetniKutusu->TextAyarla(QString());
        ToplamMakaleSayisiEtiketi->setText(ToplamMetni(0));
        Etiket[5]->setText(Dizge(Dz::MakaleBulunamadi));
        SonucEtiketiniSigdir();
        BulKutusu->setFocus();
        return;
    }
    int sira = 0;
    // Titles may repeat under different authors, so the walk goes through the run of equal titles
    // until the author fits too. If it starts at row 4 and rows 4 and 5 are both "Su", by A and B,
    // a search for B's passes 4 and takes 5. If neither fits, the walk ends at the first other
    // title and row 0 is chosen.
    if (!secilecek.baslik.isEmpty())
        for (int i = Listeler::IlkDegilOnce(MakaleListesi, secilecek.baslik); i < MakaleListesi->count(); ++i) {
            const auto s = Satiri(i);
            if (!s || TurkceMetin::Karsilastir(s->baslik, secilecek.baslik) != 0)
                break;
            if (s->baslik == secilecek.baslik && s->yazar == secilecek.yazar) {
                sira = i;
                break;
            }
        }
    Etiket[5]->setText(SayiMetni(MakaleListesi->count()) + QLatin1Char(' ') + Dizge(Dz::MakaleBulundu));
    SonucEtiketiniSigdir();
    ToplamMakaleSayisiEtiketi->setText(ToplamMetni(MakaleListesi->count()));
    MakaleListesi->setFocus();
    // The signal blocker ended with its block above, so this choice is announced like one made by
    // the user.
    Sec(MakaleListesi, sira);
}

// Gives author and title of a row from whichever source filled the list. An empty result means
// that the row is out of range or could not be read, and callers must allow for it: the list shows
// a blank title, the bibliography leaves the row out.
std::optional<YazarVeBaslik> AnaForm::Satiri(int sira) const
{
    if (sira < 0 || sira >= MakaleListesi->count())
        return std::nullopt;
    MakaleDeposu *depo = depo_;
    if (!sonucKimlikleri_.empty() && depo) {
        std::optional<YazarVeBaslik> satir;
        HatayiGec([&] { satir = sonucBasliklari_.Satir(*depo, sonucKimlikleri_, size_t(sira), doldurma_); });
        return satir;
    }
    // Without a store the row numbers cannot be turned into titles. Going on would pair the row
    // with listeYazari_, which is empty during such results.
    if (!sonucKimlikleri_.empty())
        return std::nullopt;
    if (!sonucYazarlari_.empty())
        return YazarVeBaslik{sonucYazarlari_[size_t(sira)], MakaleListesi->Metin(sira)};
    return YazarVeBaslik{listeYazari_, MakaleListesi->Metin(sira)};
}

// The caret stands before the last hit after a search, as it always did:
// that is the one shown.
void AnaForm::IsabetleriKoy(const AramaModulu::Yerler &yerler, const QString &metin, const QString &sozcuk)
{
    isabetler_ = yerler;
    isabetMetni_ = metin;
    isabetSozcugu_ = sozcuk;
    // The last hit is the current one: 17 hits give index 16 and the label "17 / 17". Without hits
    // the index is -1 and the label blank.
    isabet_ = int(yerler.size()) - 1;
    IsabetEtiketi->setText(yerler.empty() ? QString() : QStringLiteral("%1 / %2").arg(SayiMetni(isabet_ + 1), SayiMetni(qint64(yerler.size()))));
}

void AnaForm::SonrakiIsabeteGit(int yon)
{
    // Only hits of the text on screen: another article has others.
    if (isabetler_.empty() || MakaleMetniKutusu->Text() != isabetMetni_)
        return;
    const int n = int(isabetler_.size());
    // The remainder of a negative number is negative in C++, hence the second step. With 5 hits,
    // going back from index 0 gives -1, then 4, the last hit; going on from 4 gives 5, then 0.
    isabet_ = ((isabet_ + yon) % n + n) % n;
    // The hit is selected, as editors select what they find next, so that
    // it can be copied or typed over at once.
    MakaleMetniKutusu->SelStartAyarla(int(isabetler_[size_t(isabet_)].first));
    MakaleMetniKutusu->SelLengthAyarla(int(isabetler_[size_t(isabet_)].second));
    IsabetEtiketi->setText(QStringLiteral("%1 / %2").arg(SayiMetni(isabet_ + 1), SayiMetni(n)));
}

TurkceSozcukler::Kip AnaForm::AramaKipi() const
{
    // The boxes are read at each call, so a refill of the results follows their present state, not
    // that of the first search.
    return {HarfsizKutusu->isChecked(), EkleriyleKutusu->isChecked()};
}

void AnaForm::TemizleButonu_Click()
{
    // This has to be asked before the controls are enabled, since enabling them ends the mode.
    // Outside it the author and article lists keep their contents.
    if (AramaSonucuKipi()) {
        for (QWidget *w : std::initializer_list<QWidget *>{Altlik, YazarBulKutusu, Etiket[0], Etiket[1]})
            w->setEnabled(true);
        Sec(YazarListesi, -1);
        MakaleListesi->clear();
        ToplamMakaleSayisiEtiketi->setText(ToplamMetni(0));
    }
    for (QPushButton *d : {BulButonu, TemizleButonu, TumundeBulButonu})
        d->setEnabled(false);
    AyarlarMenusu->setEnabled(true);
    AyarlarMenusu1->setEnabled(true);
    Etiket[5]->setText(Dizge(Dz::BulunacakSozcuk));
    SonucEtiketiniSigdir();
    // Without hits F3 does nothing and the counter is blank.
    IsabetleriKoy({}, QString(), QString());
    MakaleListesi_Click();
    BulKutusu->clear();
    BulKutusu->setFocus();
}
