/*
 * Edits the article selected in the main window, working on the store behind the shared
 * Veritabanı_ pointer. The constructor reads the article with its version into the inherited
 * fields; KaydetDüğmesi_Click checks the input and saves it. For a shared collection
 * SürümüyleKaydet settles conflicts with other people's changes, and otherwise the row is updated
 * by the selected title and author. After a successful save the main window reloads its author
 * list and the new names are left in the shared variables before the dialog closes.
 */
#include "articles/DeğiştirFormu.h"

#include "base/DizgeTablosu.h"
#include "base/Hata.h"
#include "base/MesajKutusu.h"
#include "base/OrtakDeğişkenlerModülü.h"
#include "base/Süreç.h"
#include "controls/AnaPencereArayüzü.h"
#include "controls/Listeler.h"
#include "controls/ZenginMetinKutusu.h"
#include "controls/Ölçüler.h"
#include "store/MakaleDeposu.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {
// Only builds the error; the constructor and both ways of saving throw it when no article matches.
Hata MakaleYok(const QString &başlık)
{
    return Hata(HataNumarası::GeçersizÇağrı, QStringLiteral("'%1' başlıklı makale bulunamadı.").arg(başlık));
}
} // namespace

// anaPencere may be null: the selection then reads as empty strings and the author list isn't
// reloaded after a save.
DeğiştirFormu::DeğiştirFormu(AnaPencereArayüzü *anaPencere) : MakaleAlanları(anaPencere, 9510, 6720)
{
    setObjectName(QStringLiteral("DeğiştirFormu"));
    DosyaYükleDüğmesi = Düğme("DosyaYükleDüğmesi", 420, 5070, 1545);
    YapıştırDüğmesi = Düğme("YapıştırDüğmesi", 420, 5520, 1545);
    KaydetDüğmesi = Düğme("KaydetDüğmesi", 6540, 6000, 1245);
    VazgeçDüğmesi = Düğme("VazgeçDüğmesi", 7860, 6000, 1245);
    // Tab goes on from the article text through the two loading buttons to save and cancel.
    setTabOrder(MakaleMetniKutusu, DosyaYükleDüğmesi);
    setTabOrder(DosyaYükleDüğmesi, YapıştırDüğmesi);
    setTabOrder(YapıştırDüğmesi, KaydetDüğmesi);
    setTabOrder(KaydetDüğmesi, VazgeçDüğmesi);
    connect(KaydetDüğmesi, &QPushButton::clicked, this, &DeğiştirFormu::KaydetDüğmesi_Click);
    // Esc and the close box reject as this button does.
    connect(VazgeçDüğmesi, &QPushButton::clicked, this, &QDialog::reject);
    connect(DosyaYükleDüğmesi, &QPushButton::clicked, this, [this] {
        if (AlandanDüğmeye(DosyaYükleDüğmesi))
            DosyadanYükle(false);
    });
    connect(YapıştırDüğmesi, &QPushButton::clicked, this, [this] {
        if (AlandanDüğmeye(YapıştırDüğmesi))
            PanodanYapıştır();
    });

    // Errors while loading end here in a message, so the constructor completes and the window
    // still exists.
    try {
        AlanlarıYükle();
        setWindowTitle(Dizge(342));
        KaydetDüğmesi->setText(Dizge(410));
        VazgeçDüğmesi->setText(Dizge(377));
        YapıştırDüğmesi->setText(Dizge(380));
        DosyaYükleDüğmesi->setText(Dizge(385));
        // Held in a local so that the lookup and the error message speak of the same title.
        const QString başlık = SeçiliBaşlık();
        // The version is kept along with the article for as long as the window is open;
        // SürümüyleKaydet hands it back to the store for comparison.
        açılan_ = OrtakDeğişkenlerModülü::Veritabanı_->SürümüyleOku(başlık, SeçiliYazar());
        if (!açılan_)
            throw MakaleYok(başlık);
        const Makale *makale = &açılan_->makale;
        // Writes the name into the combo box's edit field without choosing an entry, so an author
        // missing from the list is shown too.
        YazarAdıListesi->setEditText(makale->YazarAdi);
        MakaleBaşlığıKutusu->setText(makale->MakaleBasligi);
        YayımYeriKutusu->setText(makale->YayimYeri);
        // Without a stored date the box keeps its present content instead of being cleared.
        if (!makale->YayimTarihi.isEmpty())
            YayımTarihiKutusu->setText(makale->YayimTarihi);
        MakaleMetniKutusu->TextAyarla(makale->MakaleMetni);
        // Remembers that the article had no text when opened; emptying the box later doesn't set
        // it.
        metinsizOlabilir_ = makale->MakaleMetni.isEmpty();
    } catch (const std::exception &e) {
        BeklenmeyenHataBildir(e);
    }
}

// True means stored. False means the user went back to editing or KaydetVeyaBildir returned false,
// and the window stays open; an article that can't be found throws instead.
bool DeğiştirFormu::SürümüyleKaydet(const Makale &yeni)
{
    // Others work on the collection too: the version read is saved over
    // only when no one changed it since, or when the user says so.
    MakaleDeposu *vt = OrtakDeğişkenlerModülü::Veritabanı_;
    // Turned on only by the user's answer, and never off again within this save. For an article
    // changed elsewhere, a first try with false brings the question, Hayır sets it, and the second
    // try saves over the other version.
    bool yineDe = false;
    for (;;) {
        MakaleDeposu::KayıtSonucu sonuç = MakaleDeposu::KayıtSonucu::Yok;
        // sonuç is filled inside the lambda and means something only when the call returns true.
        if (!KaydetVeyaBildir([&] { sonuç = vt->SürümüyleGüncelle(*açılan_, yeni, yineDe); }))
            return false;
        if (sonuç == MakaleDeposu::KayıtSonucu::Kaydedildi)
            return true;
        if (sonuç == MakaleDeposu::KayıtSonucu::Yok)
            throw MakaleYok(açılan_->makale.MakaleBasligi);
        MesajKutusunuOrtala();
        if (sonuç == MakaleDeposu::KayıtSonucu::Silinmiş) {
            // Here Evet is "save anyway". The second button is the default, so Enter alone doesn't
            // bring a deleted article back.
            if (MesajKutusu::Göster(Dizge(600), MesajBiçimi::Ünlem | MesajBiçimi::EvetHayır | MesajBiçimi::İkinciDüğmeVarsayılan,
                                    {Dizge(602), Dizge(603)})
                != MesajYanıtı::Evet)
                return false;
            yineDe = true;
            continue;
        }
        // Here "save anyway" is the second caption and so Hayır, while Evet shows the other
        // version; changing the order of the captions means changing the tests below.
        const int yanıt = MesajKutusu::Göster(Dizge(599), MesajBiçimi::Ünlem | MesajBiçimi::EvetHayırİptal,
                                              {Dizge(601), Dizge(602), Dizge(603)});
        if (yanıt == MesajYanıtı::Hayır) {
            yineDe = true;
        } else if (yanıt == MesajYanıtı::Evet) {
            std::optional<Makale> öbürü;
            // Asks by identity, which still leads to the article when its title or author was
            // changed elsewhere.
            if (!KaydetVeyaBildir([&] { öbürü = vt->KimliğeGöre(açılan_->kimlik); }))
                return false;
            if (öbürü) {
                MesajKutusunuOrtala();
                // The many-argument arg() fills every place in one pass, so percent signs in the
                // article's own text are left alone. Only the first 2000 characters of the text
                // are shown.
                MesajKutusu::Göster(Dizge(604).arg(öbürü->YazarAdi, öbürü->MakaleBasligi, öbürü->YayimYeri, öbürü->YayimTarihi,
                                                   öbürü->MakaleMetni.left(2000)),
                                    MesajBiçimi::Bilgi);
            }
        } else {
            return false;
        }
    }
}

// Asks the main window anew at each call; nothing is remembered from the opening.
QString DeğiştirFormu::SeçiliBaşlık() const
{
    return anaPencere_ ? anaPencere_->SeçiliBaşlık() : QString();
}

QString DeğiştirFormu::SeçiliYazar() const
{
    return anaPencere_ ? anaPencere_->SeçiliYazar() : QString();
}

void DeğiştirFormu::KaydetDüğmesi_Click()
{
    if (!AlandanDüğmeye(KaydetDüğmesi))
        return;
    try {
        if (!KayıtDenetimleri())
            return;
        // Collected only after the checks have passed, and used for both ways of saving as well as
        // for the names reported at the end.
        const Makale yeni = Girilen();
        MakaleDeposu *vt = OrtakDeğişkenlerModülü::Veritabanı_;
        if (vt->Paylaşılan()) {
            if (!SürümüyleKaydet(yeni))
                return;
        } else {
            bool bulundu = true;
            // The selection is read again at this moment, so it must still be on the article that
            // was opened. It supplies the old names to search by, while yeni may already carry
            // different ones.
            if (!KaydetVeyaBildir([&] { bulundu = vt->BaşlığaGöreGüncelle(SeçiliBaşlık(), yeni, SeçiliYazar()); }))
                return;
            if (!bulundu)
                throw MakaleYok(SeçiliBaşlık());
        }
        // Reloaded after the store has changed, since the edit may have brought in a new author or
        // removed the last article of an old one.
        if (anaPencere_)
            anaPencere_->YazarListesiYükle();
        // Set only after a successful save and before accept(), so they are ready when the dialog
        // returns; a cancelled edit leaves them as they were.
        OrtakDeğişkenlerModülü::DeğiştirilenYazar = yeni.YazarAdi;
        OrtakDeğişkenlerModülü::DeğiştirilenBaşlık = yeni.MakaleBasligi;
        accept();
    } catch (const std::exception &e) {
        BeklenmeyenHataBildir(e);
    }
}
