/*
 * Edits one stored article. The constructor reads it together with its version and fills the
 * inherited fields; KaydetDugmesi_Click checks the input and stores it. A shared collection is
 * saved through SurumuyleKaydet, which compares against the version read at opening and asks the
 * user on a conflict, while any other is updated directly by the old title and author. Only a
 * successful save emits Kaydedildi and accepts the dialog; otherwise the window stays open for
 * more editing.
 */
#include "articles/DegistirFormu.h"

#include "base/DizgeTablosu.h"
#include "base/Hata.h"
#include "ui/MesajKutusu.h"
#include "ui/Surec.h"
#include "controls/Listeler.h"
#include "controls/ZenginMetinKutusu.h"
#include "controls/Olculer.h"
#include "store/MakaleDeposu.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {
// Built for a lookup that finds nothing, on opening and on both ways of saving; the caller throws
// it.
Hata MakaleYok(const QString &baslik)
{
    return Hata(HataNumarasi::GecersizCagri, Dizge(Dz::BaslikliMakaleBulunamadi).arg(baslik));
}
} // namespace

// The selection is copied into secili_, so the article to be updated stays fixed while the window
// is open, whatever happens to the selection outside.
DegistirFormu::DegistirFormu(MakaleDeposu *depo, const YazarVeBaslik &secili, QWidget *ust)
    : MakaleAlanlari(depo, ust, 9510, 6720), secili_(secili)
{
    setObjectName(QStringLiteral("DeğiştirFormu"));
    DosyaYukleDugmesi = Dugme("DosyaYükleDüğmesi", 420, 5070, 1545);
    YapistirDugmesi = Dugme("YapıştırDüğmesi", 420, 5520, 1545);
    KaydetDugmesi = Dugme("KaydetDüğmesi", 6540, 6000, 1245);
    VazgecDugmesi = Dugme("VazgeçDüğmesi", 7860, 6000, 1245);
    // The chain starts at the inherited KunyeDugmesi, so these four buttons follow the base's
    // fields.
    setTabOrder(KunyeDugmesi, DosyaYukleDugmesi);
    setTabOrder(DosyaYukleDugmesi, YapistirDugmesi);
    setTabOrder(YapistirDugmesi, KaydetDugmesi);
    setTabOrder(KaydetDugmesi, VazgecDugmesi);
    connect(KaydetDugmesi, &QPushButton::clicked, this, &DegistirFormu::KaydetDugmesi_Click);
    // Esc and the close box reject as this button does.
    connect(VazgecDugmesi, &QPushButton::clicked, this, &QDialog::reject);
    connect(DosyaYukleDugmesi, &QPushButton::clicked, this, [this] {
        if (AlandanDugmeye(DosyaYukleDugmesi))
            DosyadanYukle(false);
    });
    connect(YapistirDugmesi, &QPushButton::clicked, this, [this] {
        if (AlandanDugmeye(YapistirDugmesi))
            PanodanYapistir();
    });

    // A failed read is reported here and doesn't leave the constructor, so the caller still gets a
    // built window.
    try {
        AlanlariYukle();
        setWindowTitle(Dizge(Dz::MakaleyiDegistir));
        KaydetDugmesi->setText(Dizge(Dz::Kaydet));
        VazgecDugmesi->setText(Dizge(Dz::VazgecDugmesi));
        YapistirDugmesi->setText(Dizge(Dz::PanodanYapistir));
        DosyaYukleDugmesi->setText(Dizge(Dz::DosyadanYukle));
        // Kept whole, not just the article: SurumuyleGuncelle needs this very reading to tell
        // whether someone changed it since.
        acilan_ = depo_->SurumuyleOku(secili_.baslik, secili_.yazar);
        if (!acilan_)
            throw MakaleYok(secili_.baslik);
        const Makale *makale = &acilan_->makale;
        YazariGoster(makale->YazarAdi);
        ayrintilar_ = makale->Ayrintilar;
        MakaleBasligiKutusu->setText(makale->MakaleBasligi);
        YayimYeriKutusu->setText(makale->YayimYeri);
        // An empty stored date leaves the box with what it already holds.
        if (!makale->YayimTarihi.isEmpty())
            YayimTarihiKutusu->setText(makale->YayimTarihi);
        MakaleMetniKutusu->TextAyarla(makale->MakaleMetni);
        // Taken from the article as read, not from later typing: true only if it was stored
        // without text.
        metinsizOlabilir_ = makale->MakaleMetni.isEmpty();
        kaydedilenYazar_ = makale->YazarAdi;
    } catch (const std::exception &e) {
        if (!SunucuHatasiysaBildir(e))
            BeklenmeyenHataBildir(e);
    }
}

bool DegistirFormu::SurumuyleKaydet(const Makale &yeni)
{
    // Others work on the collection too: the version read is saved over
    // only when no one changed it since, or when the user says so.
    MakaleDeposu *vt = depo_;
    // Stays false until the user chooses to save regardless; each turn of the loop tries the save
    // again with it. Looking at the other version leaves it false, so a conflict that still stands
    // is asked about again.
    bool yineDe = false;
    for (;;) {
        MakaleDeposu::KayitSonucu sonuc = MakaleDeposu::KayitSonucu::Yok;
        // The outcome comes back through the captured sonuc. False leaves the window open, since
        // the caller returns before accept().
        if (!KaydetVeyaBildir([&] { sonuc = vt->SurumuyleGuncelle(*acilan_, yeni, yineDe); }))
            return false;
        if (sonuc == MakaleDeposu::KayitSonucu::Kaydedildi)
            return true;
        // Ends the loop by throwing; KaydetDugmesi_Click catches it.
        if (sonuc == MakaleDeposu::KayitSonucu::Yok)
            throw MakaleYok(acilan_->makale.MakaleBasligi);
        MesajKutusunuOrtala();
        if (sonuc == MakaleDeposu::KayitSonucu::Silinmis) {
            // The captions stand for Evet and Hayir in that order. The second is the default, so a
            // hasty Enter returns to editing.
            if (MesajKutusu::Goster(Dizge(Dz::MakaleBaskaKopyadaSilindi), MesajBicimi::Unlem | MesajBicimi::EvetHayir | MesajBicimi::IkinciDugmeVarsayilan,
                                    {Dizge(Dz::YineDeKaydet), Dizge(Dz::DuzenlemeyeDon)})
                != MesajYaniti::Evet)
                return false;
            yineDe = true;
            continue;
        }
        // With three captions the answers shift: Evet shows the other version and Hayir saves
        // anyway, though saving anyway was Evet in the question above. Any other answer goes back
        // to editing.
        const int yanit = MesajKutusu::Goster(Dizge(Dz::MakaleBaskaKopyadaDegistirildi), MesajBicimi::Unlem | MesajBicimi::EvetHayirIptal,
                                              {Dizge(Dz::OburSurumuGoster), Dizge(Dz::YineDeKaydet), Dizge(Dz::DuzenlemeyeDon)});
        if (yanit == MesajYaniti::Hayir) {
            yineDe = true;
        } else if (yanit == MesajYaniti::Evet) {
            // Looked up by identity, since the title or author may be what was changed. If nothing
            // is found, nothing is shown and the next try at saving decides.
            std::optional<Makale> oburu;
            if (!KaydetVeyaBildir([&] { oburu = vt->KimligeGore(acilan_->kimlik); }))
                return false;
            if (oburu) {
                MesajKutusunuOrtala();
                // All values go into one arg() call, so a "%1" inside an article isn't taken for a
                // placeholder. Long texts are cut: of 5000 characters the first 2000 appear.
                MesajKutusu::Goster(Dizge(Dz::OburKopyadakiSurumYazar).arg(oburu->YazarAdi, oburu->MakaleBasligi, oburu->YayimYeri, oburu->YayimTarihi,
                                                   oburu->MakaleMetni.left(2000)),
                                    MesajBicimi::Bilgi);
            }
        } else {
            return false;
        }
    }
}

void DegistirFormu::KaydetDugmesi_Click()
{
    if (!AlandanDugmeye(KaydetDugmesi))
        return;
    try {
        if (!KayitDenetimleri())
            return;
        const Makale yeni = Girilen();
        MakaleDeposu *vt = depo_;
        if (vt->Paylasilan()) {
            if (!SurumuyleKaydet(yeni))
                return;
        } else {
            bool bulundu = true;
            // Searches by the old title and author: if "A" was renamed to "B" in the boxes, the
            // store still knows it as "A".
            if (!KaydetVeyaBildir([&] { bulundu = vt->BasligaGoreGuncelle(secili_.baslik, yeni, secili_.yazar); }))
                return;
            if (!bulundu)
                throw MakaleYok(secili_.baslik);
        }
        // Carries the new names, because a listener could no longer find a renamed article by the
        // old ones.
        emit Kaydedildi(yeni.YazarAdi, yeni.MakaleBasligi);
        accept();
    } catch (const std::exception &e) {
        // The general report is used only when SunucuHatasiysaBildir returns false, so an error
        // isn't reported twice.
        if (!SunucuHatasiysaBildir(e))
            BeklenmeyenHataBildir(e);
    }
}
