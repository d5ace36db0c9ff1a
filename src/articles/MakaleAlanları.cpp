/*
 * Builds the five-field article form and guards what goes into it. AlanSüzgeci hands each focus
 * loss of a field to Ayrıldı, which tidies the text or, when TarihDenetimi refuses the date, sends
 * the focus back. AlandanDüğmeye brings on the same rules before a button acts, so
 * KayıtDenetimleri and Girilen can read the fields as they stand. DosyadanYükle and
 * PanodanYapıştır fill only the body. The constructor leaves captions and author list empty until
 * AlanlarıYükle runs.
 */
#include "articles/MakaleAlanları.h"
#include "articles/KodSayfasıFormu.h"
#include "text/BelgeOkuyucu.h"
#include "text/MetinDosyası.h"

#include "base/AyrıSüreç.h"
#include "base/DizgeTablosu.h"
#include "base/DosyaİletişimKutusu.h"
#include "base/Hata.h"
#include "base/MesajKutusu.h"
#include "base/OrtakDeğişkenlerModülü.h"
#include "controls/AnaPencereArayüzü.h"
#include "controls/KarakterKümesi.h"
#include "controls/OdakDavranışı.h"
#include "controls/TuşKuralları.h"
#include "controls/ZenginMetinKutusu.h"
#include "controls/Ölçüler.h"
#include "store/AyarDeposu.h"
#include "store/MakaleDeposu.h"
#include "text/İlkHarfleriBüyüt.h"
#include "text/TarihTanıma.h"

#include <QApplication>
#include <QFileInfo>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

namespace {

// The examples in quotes stay whole on one line: their spaces do not break.
QString TırnaklarBölünmesin(QString metin)
{
    // Each quote mark flips the state: in "5 Mayıs" gibi, the space after 5 becomes non-breaking
    // and the one before gibi stays. A quote without a partner affects the rest of the text.
    bool içinde = false;
    for (QChar &c : metin) {
        if (c == QLatin1Char('"'))
            içinde = !içinde;
        else if (içinde && c == QLatin1Char(' '))
            c = QChar::Nbsp;
    }
    return metin;
}

} // namespace

namespace {

// Only U+0020, as the rules say; tabs and line breaks stay.
QString BoşluklarıAt(QString s)
{
    // The kept part runs from baş up to, but not including, son. For "  a b " they stop at 2 and
    // 5, and mid(2, 3) gives "a b". In a text of spaces alone baş reaches son and the result is
    // empty.
    qsizetype baş = 0, son = s.size();
    while (baş < son && s[baş] == u' ')
        ++baş;
    while (son > baş && s[son - 1] == u' ')
        --son;
    return s.mid(baş, son - baş);
}

} // namespace

// Calls the leave rules when a field loses the focus to another control
// of the window; a switch to another window is not leaving.
class AlanSüzgeci : public QObject {
public:
    explicit AlanSüzgeci(MakaleAlanları *pencere) : QObject(pencere), pencere_(pencere) {}
    bool eventFilter(QObject *nesne, QEvent *olay) override
    {
        if (olay->type() == QEvent::FocusOut) {
            const auto neden = static_cast<QFocusEvent *>(olay)->reason();
            if (neden != Qt::ActiveWindowFocusReason && neden != Qt::PopupFocusReason)
                pencere_->Ayrıldı(static_cast<QWidget *>(nesne));
        }
        return false;
    }

private:
    MakaleAlanları *pencere_;
};

MakaleAlanları::MakaleAlanları(AnaPencereArayüzü *anaPencere, double istemciGenişliği, double istemciYüksekliği)
    : QDialog(anaPencere ? anaPencere->Pencere() : nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      anaPencere_(anaPencere)
{
    setFixedSize(Ölçüler::TwiptenPiksele(this, istemciGenişliği), Ölçüler::TwiptenPiksele(this, istemciYüksekliği));
    for (auto &e : Etiket)
        e = new QLabel(this);
    YazarAdıListesi = new QComboBox(this);
    YazarAdıListesi->setObjectName(QStringLiteral("YazarAdıListesi"));
    YazarAdıListesi->setEditable(true);
    YazarAdıListesi->setInsertPolicy(QComboBox::NoInsert);
    // Typed names stay as typed: no completion that would change their case.
    YazarAdıListesi->setCompleter(nullptr);
    MakaleBaşlığıKutusu = new QLineEdit(this);
    MakaleBaşlığıKutusu->setObjectName(QStringLiteral("MakaleBaşlığıKutusu"));
    MakaleBaşlığıKutusu->setMaxLength(MakaleSınırları::Başlık);
    YayımYeriKutusu = new QLineEdit(this);
    YayımYeriKutusu->setObjectName(QStringLiteral("YayımYeriKutusu"));
    YayımYeriKutusu->setMaxLength(MakaleSınırları::Yer);
    YayımTarihiKutusu = new QLineEdit(this);
    YayımTarihiKutusu->setObjectName(QStringLiteral("YayımTarihiKutusu"));
    YayımTarihiKutusu->setMaxLength(MakaleSınırları::Tarih);
    MakaleMetniKutusu = new ZenginMetinKutusu(this);
    MakaleMetniKutusu->setObjectName(QStringLiteral("MakaleMetniKutusu"));

    // This order is shared by Etiket, the two tables below and the caption numbers in
    // AlanlarıYükle, and it sets the tab order; a field moved here has to move in all of them.
    const std::array<QWidget *, 5> alanlar = {YazarAdıListesi, MakaleBaşlığıKutusu, YayımYeriKutusu,
                                              YayımTarihiKutusu, MakaleMetniKutusu};
    constexpr double etiketÜst[] = {360, 780, 1200, 1620, 2010};
    constexpr double alanÜst[] = {300, 727, 1154, 1581, 2010};
    auto *süzgeç = new AlanSüzgeci(this);
    süzgeç_ = süzgeç;
    for (int i = 0; i < 5; ++i) {
        Ölçüler::EtiketYerleştir(Etiket[i], 420, etiketÜst[i]);
        Ölçüler::Yerleştir(alanlar[i], 2310, alanÜst[i], 6765, i == 4 ? 3825 : 315);
        Etiket[i]->setBuddy(alanlar[i]);
        // The leave rule runs after the label has its colour back: filters
        // installed later run first.
        alanlar[i]->installEventFilter(süzgeç);
        OdakDavranışı::Kur(alanlar[i], Etiket[i]);
        if (i > 0)
            setTabOrder(alanlar[i - 1], alanlar[i]);
    }
    using namespace TuşKuralları;
    Kur(YazarAdıListesi, Zincir({EnterSekmeOlur, KesmeAksanOlur, BüyükHarfOlur}), true);
    Kur(MakaleBaşlığıKutusu, Zincir({EnterSekmeOlur, KesmeAksanOlur, BüyükHarfOlur}), true);
    Kur(YayımYeriKutusu, Zincir({EnterSekmeOlur, KesmeAksanOlur}));
    Kur(YayımTarihiKutusu, Zincir({EnterSekmeOlur, KesmeAksanOlur}));
}

// The fields lose their focus while the window is torn down; by then no
// rule may run.
MakaleAlanları::~MakaleAlanları()
{
    // Ayrıldı calls İptalDüğmesi, which is pure virtual here, and the derived window that
    // implements it is already destroyed. The child fields are deleted later, by the base class,
    // so the filter has to go first.
    delete süzgeç_;
}

void MakaleAlanları::AlanlarıYükle()
{
    TürkçeKarakterKümesiUygula(this);
    constexpr int etiketler[] = {345, 350, 355, 360, 170};
    for (int i = 0; i < 5; ++i) {
        Etiket[i]->setText(Dizge(etiketler[i]));
        Etiket[i]->adjustSize();
    }
    if (MakaleDeposu *vt = OrtakDeğişkenlerModülü::Veritabanı_) {
        const QStringList yazarlar = vt->YazarlarSırasız();
        if (!yazarlar.isEmpty()) {
            // clear() wipes the edit text together with the list, and filling an empty box selects
            // its first entry; without this copy the first author would stand there as if it had
            // been typed.
            const QString yazılan = YazarAdıListesi->currentText();
            YazarAdıListesi->clear();
            YazarAdıListesi->addItems(yazarlar);
            YazarAdıListesi->setEditText(yazılan);
        }
    }
}

void MakaleAlanları::Ayrıldı(QWidget *alan)
{
    // Qt has already moved focusWidget() to the new control when FocusOut arrives, so this sees
    // where the focus is going. Leaving for the cancel button skips the check, and the question,
    // last in the condition, is then not asked.
    if (alan == YayımTarihiKutusu && QApplication::focusWidget() != İptalDüğmesi() && !TarihDenetimi()) {
        // Back into the field once the event that moved the focus is over.
        tarihReddedildi_ = true;
        // The flag stays up until the event loop runs again, so AlandanDüğmeye, returning right
        // after the focus change, still finds the refusal. A window destroyed before that drops
        // the call.
        QTimer::singleShot(0, this, [this] {
            YayımTarihiKutusu->setFocus();
            tarihReddedildi_ = false;
        });
        return;
    }
    if (alan == YazarAdıListesi)
        YazarAdıListesi->setEditText(BoşluklarıAt(YazarAdıListesi->currentText()));
    else if (alan == MakaleBaşlığıKutusu)
        MakaleBaşlığıKutusu->setText(BoşluklarıAt(MakaleBaşlığıKutusu->text()));
    else if (alan == YayımYeriKutusu)
        YayımYeriKutusu->setText(İlkHarfleriBüyüt(BoşluklarıAt(YayımYeriKutusu->text())));
    else if (alan == YayımTarihiKutusu)
        YayımTarihiKutusu->setText(İlkHarfleriBüyüt(YayımTarihiKutusu->text()));
    else if (alan == MakaleMetniKutusu)
        MakaleMetniKutusu->GeriAlınabilirAyarla(BoşluklarıAt(MakaleMetniKutusu->Text()), true);
}

bool MakaleAlanları::TarihDenetimi()
{
    try {
        YayımTarihiKutusu->setText(BoşluklarıAt(YayımTarihiKutusu->text()));
        const QString tarih = YayımTarihiKutusu->text();
        if (tarih.isEmpty() || TarihTanıma::TarihMi(tarih))
            return true;
        MesajKutusunuOrtala();
        return MesajKutusu::Göster(TırnaklarBölünmesin(Dizge(430)), MesajBiçimi::Soru | MesajBiçimi::EvetHayır) == MesajYanıtı::Evet;
    } catch (...) {
        // An error while checking counts as accepted, so it cannot hold the focus in the date
        // field.
        return true;
    }
}

bool MakaleAlanları::KayıtDenetimleri()
{
    const QString yazar = YazarAdıListesi->currentText();
    // The order of the rows decides which message wins. With the author "Anonim" and no title, the
    // second row stops the save with 393; the missing title is told only on a later attempt.
    // Spaces count as text here, so the trimming in Ayrıldı has to have run before.
    const std::pair<bool, std::pair<int, QWidget *>> denetimler[] = {
        {yazar.isEmpty(), {390, YazarAdıListesi}},
        {!yazar.contains(QLatin1Char(' ')), {393, YazarAdıListesi}},
        {MakaleBaşlığıKutusu->text().isEmpty(), {395, MakaleBaşlığıKutusu}},
        {YayımYeriKutusu->text().isEmpty(), {400, YayımYeriKutusu}},
        {MakaleMetniKutusu->Text().isEmpty() && !metinsizOlabilir_, {405, MakaleMetniKutusu}},
    };
    for (const auto &[durdurur, sonuç] : denetimler) {
        if (!durdurur)
            continue;
        MesajKutusunuOrtala();
        MesajKutusu::Göster(Dizge(sonuç.first), MesajBiçimi::Bilgi);
        sonuç.second->setFocus();
        return false;
    }
    return true;
}

Makale MakaleAlanları::Girilen() const
{
    // The values go in by position: the body comes third, ahead of place and date, unlike on the
    // screen. All five are strings, so a swap would compile unnoticed.
    return Makale{YazarAdıListesi->currentText(), MakaleBaşlığıKutusu->text(), MakaleMetniKutusu->Text(),
                  YayımYeriKutusu->text(), YayımTarihiKutusu->text()};
}

void MakaleAlanları::AlanlarıBoşalt()
{
    // clear() on the combo box would drop the listed authors too, so only its edit text is
    // emptied.
    YazarAdıListesi->setEditText(QString());
    MakaleBaşlığıKutusu->clear();
    YayımYeriKutusu->clear();
    YayımTarihiKutusu->clear();
    MakaleMetniKutusu->TextAyarla(QString());
}

namespace {
constexpr qint64 EnBüyükDosya = qint64(256) << 20;
}

// The inner try deals with a failed load, so that the chosen path is remembered afterwards either
// way; the outer one keeps errors of the dialog or the settings from the caller.
void MakaleAlanları::DosyadanYükle(bool olaylarıİşle)
{
    try {
        DosyaİletişimKutusu::İstek istek;
        istek.sahip = this;
        istek.başlık = Dizge(425);
        istek.başlangıç = AyarDeposu::Oku(AyarAnahtarı::SonAcilan, QString());
        istek.süzgeçler = {Dizge(414), Dizge(415), Dizge(420), Dizge(416), Dizge(417), Dizge(418)};
        const QString dosya = DosyaİletişimKutusu::AçılacakDosya(istek);
        if (dosya.isEmpty())
            return;
        // Refused before a byte is read: the text box gives out near 2 GB.
        if (QFileInfo(dosya).size() > EnBüyükDosya) {
            MesajKutusu::Göster(Dizge(428), MesajBiçimi::Ünlem);
            AyarDeposu::Yaz(AyarAnahtarı::SonAcilan, dosya.trimmed());
            return;
        }
        try {
            // A PDF or an office document can take a while: the busy pointer.
            const bool uzun = BelgeOkuyucu::TürüBul(dosya) != BelgeOkuyucu::Tür::MetinYaDaRtf;
            if (uzun)
                QApplication::setOverrideCursor(Qt::WaitCursor);
            // The destructor gives the pointer back on every way out; when LoadFile throws, it
            // does so before the catch blocks below show their messages.
            struct İmleç {
                bool uzun;
                ~İmleç() { if (uzun) QApplication::restoreOverrideCursor(); }
            } imleç{uzun};
            // A reader that takes long shows a window whose button stops it;
            // nothing else takes input meanwhile.
            std::unique_ptr<QProgressDialog> ilerleme;
            if (uzun) {
                ilerleme = std::make_unique<QProgressDialog>(Dizge(432).arg(QFileInfo(dosya).fileName()), Dizge(377), 0, 0, this);
                ilerleme->setWindowTitle(Dizge(436));
                ilerleme->setWindowModality(Qt::ApplicationModal);
                ilerleme->setAutoClose(false);
                ilerleme->setAutoReset(false);
                ilerleme->setMinimumDuration(0);
                ilerleme->hide();
                // A document read within 400 ms shows no progress window. The dialog is the
                // timer's context, so once it is deleted the call is dropped and p is not used.
                QTimer::singleShot(400, ilerleme.get(), [p = ilerleme.get()] { p->show(); });
                // LoadFile blocks this thread, so the callback handles events itself, for up to 50
                // ms a call: that paints the dialog, lets the timer above fire and registers a
                // press on the stop button.
                AyrıSüreç::İptalKur([p = ilerleme.get()] {
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
                    return p->wasCanceled();
                });
            }
            // Declared after ilerleme, so when LoadFile throws this runs first and the cancel
            // callback is withdrawn before the dialog it points to is deleted.
            const auto iptalsiz = qScopeGuard([] {
                AyrıSüreç::İptalKur({});
                MetinDosyası::SorucuKur({});
            });
            // A text whose letters do not tell its code page is asked about.
            MetinDosyası::SorucuKur([this](const QByteArray &veri) -> std::optional<int> {
                KodSayfasıFormu soru(veri, this);
                if (soru.exec() != QDialog::Accepted)
                    throw Hata(MetinDosyası::Vazgeçildi, QStringLiteral("Kod sayfası seçilmedi."));   // the body stays as it was
                return soru.Seçilen();
            });
            MakaleMetniKutusu->LoadFile(dosya);
            ilerleme.reset();
            if (olaylarıİşle)
                QCoreApplication::processEvents();
        } catch (const Hata &h) {
            // A file of no kind the program reads is refused in so many
            // words, and so is an office document LibreOffice cannot turn
            // into text; other load errors pass silently, as before.
            if (h.Numara() == MetinDosyası::GeçersizDosyaBiçimi)
                MesajKutusu::Göster(Dizge(427), MesajBiçimi::Ünlem);
            else if (h.Numara() == BelgeOkuyucu::LibreOfficeYok || h.Numara() == BelgeOkuyucu::DönüştürülemediNo)
                MesajKutusu::Göster(h.Açıklama(), MesajBiçimi::Ünlem);
            else if (h.Numara() == HataNumarası::BiçimYanlış || h.Numara() == HataNumarası::BellekYetersiz)
                MesajKutusu::Göster(h.Açıklama() + QStringLiteral("\n\n") + Dizge(434), MesajBiçimi::Ünlem);
        } catch (...) {
        }
        // Reached after a failed load too, so the next dialog starts from the same file.
        AyarDeposu::Yaz(AyarAnahtarı::SonAcilan, dosya.trimmed());
    } catch (...) {
    }
}

bool MakaleAlanları::AlandanDüğmeye(QPushButton *düğme)
{
    // setFocus sends FocusOut at once, so Ayrıldı, date question included, has finished before the
    // return below. The shortcut reason is not one that AlanSüzgeci ignores. A button that already
    // has the focus needs no move: the rule ran when the field lost it.
    if (QApplication::focusWidget() != düğme && düğme->isVisible())
        düğme->setFocus(Qt::ShortcutFocusReason);
    return !TarihReddedildi();
}

QPushButton *MakaleAlanları::Düğme(const char *ad, double sol, double üst, double genişlik)
{
    auto *d = new QPushButton(this);
    d->setObjectName(QString::fromUtf8(ad));
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter in a field could
    // press one.
    d->setAutoDefault(false);
    Ölçüler::Yerleştir(d, sol, üst, genişlik, 345);
    return d;
}

bool MakaleAlanları::KaydetVeyaBildir(const std::function<void()> &kaydet)
{
    try {
        // Only Hata is turned into a message; other exceptions pass on to the caller.
        kaydet();
        return true;
    } catch (const Hata &h) {
        MesajKutusunuOrtala();
        MesajKutusu::Göster(Dizge(433).arg(h.Açıklama()), MesajBiçimi::Ünlem);
        return false;
    }
}

// Takes plain text only; a clipboard without text yields an empty string.
void MakaleAlanları::PanodanYapıştır()
{
    // One step that Ctrl+Z takes back, like any other paste.
    MakaleMetniKutusu->GeriAlınabilirAyarla(QApplication::clipboard()->text(), false);
}
