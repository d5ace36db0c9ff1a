/*
 * Holds the five article fields, their labels and the rules that windows such as EkleFormu share.
 * An event filter sees a field lose the focus and calls Ayrildi, which tidies the text or refuses
 * a date; buttons go through AlandanDugmeye so that this happens before they act. Two parts of the
 * record have no field here, ayrintilar_ and kurum_: KunyeyiAc changes them, Girilen merges them
 * with the fields into a Makale, and AlanlariBosalt resets them. AlanlariYukle has to be called by
 * the derived window, as the constructor leaves the labels without text and the author list empty.
 */
#include "articles/MakaleAlanlari.h"

#include <new>
#include "articles/KunyeFormu.h"
#include "articles/KodSayfasiFormu.h"
#include "text/BelgeOkuyucu.h"
#include "text/MetinDosyasi.h"

#include "base/AyriSurec.h"
#include "base/DizgeTablosu.h"
#include "ui/DosyaIletisimKutusu.h"
#include "base/Hata.h"
#include "ui/MesajKutusu.h"
#include "controls/KarakterKumesi.h"
#include "controls/OdakDavranisi.h"
#include "controls/TusKurallari.h"
#include "controls/ZenginMetinKutusu.h"
#include "controls/Olculer.h"
#include "config/AyarDeposu.h"
#include "store/MakaleDeposu.h"
#include "text/IlkHarfleriBuyut.h"
#include "text/TarihTanima.h"
#include "text/YazarAdlari.h"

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
QString TirnaklarBolunmesin(QString metin)
{
    // Each quote mark flips the state, so the spaces between a pair are replaced and those outside
    // stay. In "a b" c the space after a becomes a no-break space and the one before c does not.
    // An unpaired mark would hold to the end of the text.
    bool icinde = false;
    for (QChar &c : metin) {
        if (c == QLatin1Char('"'))
            icinde = !icinde;
        else if (icinde && c == QLatin1Char(' '))
            c = QChar::Nbsp;
    }
    return metin;
}

} // namespace

namespace {

// Only U+0020, as the rules say; tabs and line breaks stay.
QString BosluklariAt(QString s)
{
    // Both ends move inward and stop when they meet. For two spaces, ab and one space, bas is 2
    // and son is 4, so mid(2, 2) gives ab; a string of spaces alone gives an empty one.
    qsizetype bas = 0, son = s.size();
    while (bas < son && s[bas] == u' ')
        ++bas;
    while (son > bas && s[son - 1] == u' ')
        --son;
    return s.mid(bas, son - bas);
}

} // namespace

// Calls the leave rules when a field loses the focus to another control
// of the window; a switch to another window is not leaving.
class AlanSuzgeci : public QObject {
public:
    explicit AlanSuzgeci(MakaleAlanlari *pencere) : QObject(pencere), pencere_(pencere) {}
    bool eventFilter(QObject *nesne, QEvent *olay) override
    {
        if (olay->type() == QEvent::FocusOut) {
            const auto neden = static_cast<QFocusEvent *>(olay)->reason();
            // PopupFocusReason covers a menu or the combo box's own list opening. The user is
            // still in the field then, so tidying it or asking about the date would come too
            // early.
            if (neden != Qt::ActiveWindowFocusReason && neden != Qt::PopupFocusReason)
                pencere_->Ayrildi(static_cast<QWidget *>(nesne));
        }
        // The event is only watched; false lets the field and the other filters handle it as
        // usual.
        return false;
    }

private:
    MakaleAlanlari *pencere_;
};

MakaleAlanlari::MakaleAlanlari(MakaleDeposu *depo, QWidget *ust, double istemciGenisligi, double istemciYuksekligi)
    : QDialog(ust, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      depo_(depo)
{
    setFixedSize(Olculer::TwiptenPiksele(this, istemciGenisligi), Olculer::TwiptenPiksele(this, istemciYuksekligi));
    for (auto &e : Etiket)
        e = new QLabel(this);
    YazarAdiListesi = new QComboBox(this);
    YazarAdiListesi->setObjectName(QStringLiteral("YazarAdıListesi"));
    YazarAdiListesi->setEditable(true);
    YazarAdiListesi->setInsertPolicy(QComboBox::NoInsert);
    // Typed names stay as typed: no completion that would change their case.
    YazarAdiListesi->setCompleter(nullptr);
    MakaleBasligiKutusu = new QLineEdit(this);
    MakaleBasligiKutusu->setObjectName(QStringLiteral("MakaleBaşlığıKutusu"));
    // The limit comes from the same rule table that KayitDenetimleri consults, so typing stops at
    // the length the rules allow.
    MakaleBasligiKutusu->setMaxLength(int(AlanKurallari::Kurali(&Makale::MakaleBasligi).enCok));
    YayimYeriKutusu = new QLineEdit(this);
    YayimYeriKutusu->setObjectName(QStringLiteral("YayımYeriKutusu"));
    YayimYeriKutusu->setMaxLength(int(AlanKurallari::Kurali(&Makale::YayimYeri).enCok));
    YayimTarihiKutusu = new QLineEdit(this);
    YayimTarihiKutusu->setObjectName(QStringLiteral("YayımTarihiKutusu"));
    YayimTarihiKutusu->setMaxLength(int(AlanKurallari::Kurali(&Makale::YayimTarihi).enCok));
    MakaleMetniKutusu = new ZenginMetinKutusu(this);
    MakaleMetniKutusu->setObjectName(QStringLiteral("MakaleMetniKutusu"));

    // The positions in this array, in Etiket, in both arrays below and in etiketler of
    // AlanlariYukle belong together. Index 4 is the article text, the one field that is 3825 high
    // and not 315.
    const std::array<QWidget *, 5> alanlar = {YazarAdiListesi, MakaleBasligiKutusu, YayimYeriKutusu,
                                              YayimTarihiKutusu, MakaleMetniKutusu};
    constexpr double etiketUst[] = {360, 780, 1200, 1620, 2010};
    constexpr double alanUst[] = {300, 727, 1154, 1581, 2010};
    auto *suzgec = new AlanSuzgeci(this);
    // Kept so that the destructor can remove the filter before the fields go.
    suzgec_ = suzgec;
    for (int i = 0; i < 5; ++i) {
        Olculer::EtiketYerlestir(Etiket[i], 420, etiketUst[i]);
        Olculer::Yerlestir(alanlar[i], 2310, alanUst[i], 6765, i == 4 ? 3825 : 315);
        Etiket[i]->setBuddy(alanlar[i]);
        // The leave rule runs after the label has its colour back: filters
        // installed later run first.
        alanlar[i]->installEventFilter(suzgec);
        OdakDavranisi::Kur(alanlar[i], Etiket[i]);
        if (i > 0)
            setTabOrder(alanlar[i - 1], alanlar[i]);
    }
    KunyeDugmesi = Dugme("KünyeDüğmesi", 420, 4620, 1545);
    KunyeDugmesi->setText(Dizge(Dz::KunyeDugmesi));
    setTabOrder(MakaleMetniKutusu, KunyeDugmesi);
    connect(KunyeDugmesi, &QPushButton::clicked, this, [this] {
        if (AlandanDugmeye(KunyeDugmesi))
            KunyeyiAc();
    });
    using namespace TusKurallari;
    Kur(YazarAdiListesi, Zincir({EnterSekmeOlur, KesmeAksanOlur, BuyukHarfOlur}), true);
    Kur(MakaleBasligiKutusu, Zincir({EnterSekmeOlur, KesmeAksanOlur, BuyukHarfOlur}), true);
    Kur(YayimYeriKutusu, Zincir({EnterSekmeOlur, KesmeAksanOlur}));
    Kur(YayimTarihiKutusu, Zincir({EnterSekmeOlur, KesmeAksanOlur}));
}

// The fields lose their focus while the window is torn down; by then no
// rule may run.
MakaleAlanlari::~MakaleAlanlari()
{
    // Deleting a filter object takes it off the fields it watches. The child widgets are destroyed
    // later, in the base destructors, when a call to Ayrildi would reach an object whose own part
    // is already gone.
    delete suzgec_;
}

void MakaleAlanlari::AlanlariYukle()
{
    TurkceKarakterKumesiUygula(this);
    constexpr Dz etiketler[] = {Dz::YazarAdiEtiketi, Dz::MakaleBasligiEtiketi, Dz::YayimYeriEtiketi, Dz::YayimTarihiEtiketi, Dz::MakaleMetniEtiketi};
    for (int i = 0; i < 5; ++i) {
        Etiket[i]->setText(Dizge(etiketler[i]));
        Etiket[i]->adjustSize();
    }
    // A reader finds the combo box's own text field by the label's name too.
    if (QLineEdit *kutu = YazarAdiListesi->lineEdit())
        kutu->setAccessibleName(Etiket[0]->text().remove(QLatin1Char('&')));
    // Without a store the author list simply stays empty, and names can still be typed.
    if (MakaleDeposu *vt = depo_) {
        const QStringList yazarlar = vt->YazarlarSirasiz();
        if (!yazarlar.isEmpty()) {
            // clear empties the edit field, and adding items to an empty combo box selects the
            // first of them. The text is put back so that no author appears whom the user did not
            // enter.
            const QString yazilan = YazarAdiListesi->currentText();
            YazarAdiListesi->clear();
            YazarAdiListesi->addItems(yazarlar);
            YazarAdiListesi->setEditText(yazilan);
        }
    }
}

void MakaleAlanlari::Ayrildi(QWidget *alan)
{
    // By the time FocusOut arrives, focusWidget already names the control that receives the focus.
    // Moving to the cancel button skips the date check, so a bad date cannot hold up someone who
    // wants to give up. TarihDenetimi stands last because it may show a question, which must not
    // appear for the other fields.
    if (alan == YayimTarihiKutusu && QApplication::focusWidget() != IptalDugmesi() && !TarihDenetimi()) {
        // Back into the field once the event that moved the focus is over.
        tarihReddedildi_ = true;
        // The flag stays set from the refusal until this timer runs. In that span AlandanDugmeye
        // returns false, so the button press that moved the focus does nothing.
        QTimer::singleShot(0, this, [this] {
            YayimTarihiKutusu->setFocus();
            tarihReddedildi_ = false;
        });
        return;
    }
    // Author and title lose their outer spaces; the place also gets capital initials. The date is
    // not trimmed here because TarihDenetimi has done it, except on the way to the cancel button,
    // where the check did not run.
    if (alan == YazarAdiListesi)
        YazarAdiListesi->setEditText(BosluklariAt(YazarAdiListesi->currentText()));
    else if (alan == MakaleBasligiKutusu)
        MakaleBasligiKutusu->setText(BosluklariAt(MakaleBasligiKutusu->text()));
    else if (alan == YayimYeriKutusu)
        YayimYeriKutusu->setText(IlkHarfleriBuyut(BosluklariAt(YayimYeriKutusu->text())));
    else if (alan == YayimTarihiKutusu)
        YayimTarihiKutusu->setText(IlkHarfleriBuyut(YayimTarihiKutusu->text()));
    else if (alan == MakaleMetniKutusu)
        MakaleMetniKutusu->GeriAlinabilirAyarla(BosluklariAt(MakaleMetniKutusu->Text()), true);
}

bool MakaleAlanlari::TarihDenetimi()
{
    try {
        // The trimmed text goes back into the field first, so a date made of spaces counts as
        // empty, and an empty date passes.
        YayimTarihiKutusu->setText(BosluklariAt(YayimTarihiKutusu->text()));
        const QString tarih = YayimTarihiKutusu->text();
        if (tarih.isEmpty() || TarihTanima::TarihMi(tarih))
            return true;
        MesajKutusunuOrtala();
        // An unrecognised date is a question and not a ban: answering yes keeps it as typed, and
        // another answer makes Ayrildi send the focus back.
        return MesajKutusu::Goster(TirnaklarBolunmesin(Dizge(Dz::LutfenTarihiDogruBicimde)), MesajBicimi::Soru | MesajBicimi::EvetHayir) == MesajYaniti::Evet;
    } catch (...) {
        // If the check itself fails, the date passes; otherwise the user could be held in the
        // field by an error that typing cannot cure.
        return true;
    }
}

bool MakaleAlanlari::KayitDenetimleri()
{
    using namespace AlanKurallari;
    // The checks look at the record as it would be saved, with a body's name already in its stored
    // form.
    const Makale m = Girilen();
    // A field counts as missing only if its rule says the window requires it, so that choice is
    // made in AlanKurallari and not here.
    auto bos = [&](QString Makale::*alan) { return (m.*alan).isEmpty() && Kurali(alan).pencereIster; };
    // The rows are in the order of the fields, and the first that applies decides the message. The
    // second row lets a name pass if it belongs to a body or equals kaydedilenYazar_, so an author
    // already stored that way does not block saving. The date has no row, as it is dealt with when
    // its field is left.
    const std::pair<bool, std::pair<Dz, QWidget *>> denetimler[] = {
        {bos(&Makale::YazarAdi), {Dz::YazarAdiBosBirakilamaz, YazarAdiListesi}},
        {!kurum_ && !m.YazarAdi.isEmpty() && !YazarAdiUygun(m.YazarAdi) && m.YazarAdi != kaydedilenYazar_, {Dz::YazarAdiTekSozcuk, YazarAdiListesi}},
        {bos(&Makale::MakaleBasligi), {Dz::MakaleBasligiBosBirakilamaz, MakaleBasligiKutusu}},
        {bos(&Makale::YayimYeri), {Dz::YayimYeriBosBirakilamaz, YayimYeriKutusu}},
        {m.MakaleMetni.isEmpty() && !metinsizOlabilir_, {Dz::MakaleMetniBosBirakilamaz, MakaleMetniKutusu}},
    };
    // One message at a time: the first failure is shown, its field gets the focus, and the rest
    // wait for the next attempt.
    for (const auto &[durdurur, sonuc] : denetimler) {
        if (!durdurur)
            continue;
        MesajKutusunuOrtala();
        MesajKutusu::Goster(Dizge(sonuc.first), MesajBicimi::Bilgi);
        sonuc.second->setFocus();
        return false;
    }
    return true;
}

Makale MakaleAlanlari::Girilen() const
{
    // A body's name is kept whole, braced as the author field keeps it.
    QString yazar = YazarAdiListesi->currentText();
    // Braces typed by the user are removed first, so the name carries none of its own when
    // YazarAdlari::Yaz writes it as a body. An empty name is left empty, which lets
    // KayitDenetimleri still find it missing.
    if (kurum_ && !yazar.isEmpty())
        yazar = YazarAdlari::Yaz({{QString(), yazar.remove(u'{').remove(u'}'), true}});
    return Makale{yazar, MakaleBasligiKutusu->text(), MakaleMetniKutusu->Text(), YayimYeriKutusu->text(), YayimTarihiKutusu->text(),
                  ayrintilar_};
}

void MakaleAlanlari::YazariGoster(const QString &yazarAdi)
{
    const std::vector<YazarAdlari::Kisi> kisiler = YazarAdlari::Cozumle(yazarAdi);
    // The reverse of Girilen: a single body is shown by its bare name while kurum_ remembers what
    // it is. With several authors the stored text is shown unchanged and kurum_ is false, even if
    // one of them is a body.
    kurum_ = kisiler.size() == 1 && kisiler.front().tuzel;
    YazarAdiListesi->setEditText(kurum_ ? kisiler.front().soyadi : yazarAdi);
}

void MakaleAlanlari::KunyeyiAc()
{
    KunyeFormu f(ayrintilar_, kurum_, this);
    // Cancelling changes nothing. Accepted values are kept in the two members and reach the store
    // only when the article is saved.
    if (f.exec() != QDialog::Accepted)
        return;
    ayrintilar_ = f.Ayrintilar();
    kurum_ = f.Kurum();
}

void MakaleAlanlari::AlanlariBosalt()
{
    // These two have no field in this window, so if they were not reset the next article would
    // silently inherit the details of the last one.
    ayrintilar_.clear();
    kurum_ = false;
    YazarAdiListesi->setEditText(QString());
    MakaleBasligiKutusu->clear();
    YayimYeriKutusu->clear();
    YayimTarihiKutusu->clear();
    MakaleMetniKutusu->TextAyarla(QString());
}

namespace {
// 256 shifted left by 20 bits is 268,435,456 bytes, or 256 MiB; a file of exactly that size is
// still read.
constexpr qint64 EnBuyukDosya = qint64(256) << 20;
}

// Lets the user choose a file and loads it into the article text. The inner try turns load errors
// into messages, and the outer one keeps failures of the dialog or the settings from reaching the
// caller.
void MakaleAlanlari::DosyadanYukle(bool olaylariIsle)
{
    try {
        DosyaIletisimKutusu::Istek istek;
        istek.sahip = this;
        istek.baslik = Dizge(Dz::DosyaAc);
        istek.baslangic = AyarDeposu::Oku(AyarAnahtari::SonAcilan, QString());
        istek.suzgecler = {Dizge(Dz::OkunabilenButunBelgelerTxt), Dizge(Dz::MetinDosyalariTxt), Dizge(Dz::ZenginMetinBicimiRtf), Dizge(Dz::PDFBelgeleriPdf), Dizge(Dz::WebSayfalariHtmlHtm), Dizge(Dz::WordVeOpenDocumentBelgeleri)};
        const QString dosya = DosyaIletisimKutusu::AcilacakDosya(istek);
        // A cancelled dialog ends here, before the settings are touched, so the last opened file
        // stays as it was.
        if (dosya.isEmpty())
            return;
        // Refused before a byte is read: the text box gives out near 2 GB.
        if (QFileInfo(dosya).size() > EnBuyukDosya) {
            MesajKutusu::Goster(Dizge(Dz::SecilenDosyaMakaleMetni), MesajBicimi::Unlem);
            AyarDeposu::Yaz(AyarAnahtari::SonAcilan, dosya.trimmed());
            return;
        }
        try {
            // A PDF or an office document can take a while: the busy pointer.
            const bool uzun = BelgeOkuyucu::TuruBul(dosya) != BelgeOkuyucu::Tur::MetinYaDaRtf;
            if (uzun)
                QApplication::setOverrideCursor(Qt::WaitCursor);
            // Override cursors stack up, so each one set needs one restore. The destructor does
            // that when an exception leaves the block too, so the messages below appear with the
            // normal pointer.
            struct Imlec {
                bool uzun;
                ~Imlec() { if (uzun) QApplication::restoreOverrideCursor(); }
            } imlec{uzun};
            // A reader that takes long shows a window whose button stops it;
            // nothing else takes input meanwhile.
            std::unique_ptr<QProgressDialog> ilerleme;
            if (uzun) {
                // The range 0 to 0 makes a bar that shows activity without a percentage, as the
                // length of the work is not known.
                ilerleme = std::make_unique<QProgressDialog>(Dizge(Dz::Okunuyor).arg(QFileInfo(dosya).fileName()), Dizge(Dz::VazgecDugmesi), 0, 0, this);
                ilerleme->setWindowTitle(Dizge(Dz::BelgeOkunuyor));
                ilerleme->setWindowModality(Qt::ApplicationModal);
                ilerleme->setAutoClose(false);
                ilerleme->setAutoReset(false);
                ilerleme->setMinimumDuration(0);
                ilerleme->hide();
                // A document read within 400 ms shows no window at all. With the dialog as the
                // timer's context, destroying the dialog also cancels the pending show.
                QTimer::singleShot(400, ilerleme.get(), [p = ilerleme.get()] { p->show(); });
                // Handling events for up to 50 ms lets the window draw itself and take a click on
                // its button; the answer then tells whether to stop.
                AyriSurec::IptalKur([p = ilerleme.get()] {
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
                    return p->wasCanceled();
                });
            }
            // Both callbacks hold pointers to things that end with this call. When an exception is
            // thrown, the guard, declared after ilerleme, clears them before the dialog is
            // destroyed.
            const auto iptalsiz = qScopeGuard([] {
                AyriSurec::IptalKur({});
                MetinDosyasi::SorucuKur({});
            });
            // A text whose letters do not tell its code page is asked about.
            MetinDosyasi::SorucuKur([this](const QByteArray &veri) -> std::optional<int> {
                KodSayfasiFormu soru(veri, this);
                // Cancelling the question abandons the whole load: the exception goes out through
                // LoadFile to the handler below, which has no message for this number.
                if (soru.exec() != QDialog::Accepted)
                    throw Hata(MetinDosyasi::Vazgecildi, Dizge(Dz::KodSayfasiSecilmedi));   // the body stays as it was
                return soru.Secilen();
            });
            MakaleMetniKutusu->LoadFile(dosya);
            ilerleme.reset();
            if (olaylariIsle)
                QCoreApplication::processEvents();
        } catch (const Hata &h) {
            // A file of no kind the program reads is refused in so many
            // words, and so is an office document LibreOffice cannot turn
            // into text; other load errors pass silently, as before.
            if (h.Numara() == MetinDosyasi::GecersizDosyaBicimi)
                MesajKutusu::Goster(Dizge(Dz::SecilenDosyaOkunabilenBir), MesajBicimi::Unlem);
            else if (h.Numara() == BelgeOkuyucu::LibreOfficeYok || h.Numara() == BelgeOkuyucu::DonusturulemediNo)
                MesajKutusu::Goster(h.Aciklama(), MesajBicimi::Unlem);
            else if (h.Numara() == HataNumarasi::BicimYanlis || h.Numara() == HataNumarasi::BellekYetersiz)
                MesajKutusu::Goster(h.Aciklama() + QStringLiteral("\n\n") + Dizge(Dz::MakaleMetniDegistirilmedi), MesajBicimi::Unlem);
        } catch (const std::bad_alloc &) {
            MesajKutusu::Goster(Dizge(Dz::GovdeBellekYetmedi).arg(dosya), MesajBicimi::Unlem);
        } catch (...) {
        }
        // Reached after a load error as well as after a success, so the next dialog starts from
        // this file either way.
        AyarDeposu::Yaz(AyarAnahtari::SonAcilan, dosya.trimmed());
    } catch (...) {
    }
}

bool MakaleAlanlari::AlandanDugmeye(QPushButton *dugme)
{
    // A button pressed by its shortcut may not have the focus, and then the edited field has not
    // been left yet. setFocus delivers FocusOut at once, so Ayrildi has run and set its flag
    // before the return below reads it. A hidden button cannot take the focus and is not asked to.
    if (QApplication::focusWidget() != dugme && dugme->isVisible())
        dugme->setFocus(Qt::ShortcutFocusReason);
    return !TarihReddedildi();
}

QPushButton *MakaleAlanlari::Dugme(const char *ad, double sol, double ust, double genislik)
{
    auto *d = new QPushButton(this);
    d->setObjectName(QString::fromUtf8(ad));
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter could then press one
    // while the user is in a field.
    d->setAutoDefault(false);
    Olculer::Yerlestir(d, sol, ust, genislik, 345);
    return d;
}

// Returns true only when kaydet ran to its end. A Hata is shown with its reason and gives false,
// with the fields untouched; other exceptions pass on to the caller, as EkleKaydetButonu_Click
// expects.
bool MakaleAlanlari::KaydetVeyaBildir(const std::function<void()> &kaydet)
{
    try {
        kaydet();
        return true;
    } catch (const Hata &h) {
        MesajKutusunuOrtala();
        MesajKutusu::Goster(Dizge(Dz::MakaleKaydedilemediYazdiklarinizPencerede).arg(h.Aciklama()), MesajBicimi::Unlem);
        return false;
    }
}

// Takes the clipboard's plain text, so formatting copied along with it is not carried over.
void MakaleAlanlari::PanodanYapistir()
{
    // One step that Ctrl+Z takes back, like any other paste.
    MakaleMetniKutusu->GeriAlinabilirAyarla(QApplication::clipboard()->text(), false);
}
