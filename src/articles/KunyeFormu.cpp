/*
 * Edits the part of an article's record kept as JSON, and can also print the whole record as lines
 * of text. The constructor parses the JSON into ilk_ and fills one box for each row of
 * KunyeAlanlari; Ayrintilar then starts from ilk_ again and applies just the differences. The
 * table thus drives both the window and the text, so a row added there appears in both.
 */
#include "articles/KunyeFormu.h"
#include "text/YazarAdlari.h"

#include "base/DizgeTablosu.h"
#include "store/Ayrintilar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The default type, which the record does not store.
constexpr const char *VarsayilanTur = "article-journal";
}

namespace {
// The record's fields the window shows, in its order, by their labels.
const std::pair<Dz, const char *> KunyeAlanlari[] = {
    {Dz::KunyeEditorler, Ayrintilar::Editorler}, {Dz::KunyeCevirmenler, Ayrintilar::Cevirmenler},
    {Dz::KunyeIkinciBaslik, Ayrintilar::IkinciBaslik},
    {Dz::KunyeCilt, Ayrintilar::Cilt},   {Dz::KunyeSayi, Ayrintilar::Sayi},     {Dz::KunyeSayfalar, Ayrintilar::Sayfalar},
    {Dz::KunyeDoi, Ayrintilar::Doi},     {Dz::KunyeIsbn, Ayrintilar::Isbn},     {Dz::KunyeIssn, Ayrintilar::Issn},
    {Dz::KunyeUrl, Ayrintilar::Url},     {Dz::KunyeErisim, Ayrintilar::Erisim}, {Dz::KunyeYayinevi, Ayrintilar::Yayinevi},
    {Dz::KunyeSehir, Ayrintilar::Sehir}, {Dz::KunyeDil, Ayrintilar::Dil},       {Dz::KunyeAnahtarSozcukler, Ayrintilar::AnahtarSozcukler},
    {Dz::KunyeNot, Ayrintilar::Not},
    {Dz::KunyeNitelik, Ayrintilar::Nitelik}, {Dz::KunyeEnstitu, Ayrintilar::Enstitu}, {Dz::KunyeDanisman, Ayrintilar::Danisman},
};
// Fields of persons: the view shows their names without storage marks.
bool KisiAlani(const char *anahtar)
{
    // Compares addresses, not text, so the key passed in must be the constant itself, as
    // KunyeAlanlari holds it. An equal string built elsewhere need not match.
    return anahtar == Ayrintilar::Editorler || anahtar == Ayrintilar::Cevirmenler;
}

// A label as a line of text shows it: "&Cilt:" is "Cilt: ".
QString Etiket(Dz ad)
{
    return Dizge(ad).remove(QLatin1Char('&')) + QLatin1Char(' ');
}
} // namespace

QString KunyeFormu::Metni(const Makale &m)
{
    // The title and the author go in even when they are empty; the removeAll near the end takes
    // empty lines out again.
    QStringList satirlar{m.MakaleBasligi, YazarAdlari::GorunenAlan(m.YazarAdi)};
    QStringList yerVeTarih;
    for (const QString &p : {m.YayimYeri, m.YayimTarihi})
        if (!p.trimmed().isEmpty())
            yerVeTarih << p.trimmed();
    // Only the filled parts are joined: place and date give "place, date", and a place alone gives
    // "place" with no comma left over.
    satirlar << yerVeTarih.join(QStringLiteral(", "));
    const QJsonObject o = Ayrintilar::Coz(m.Ayrintilar);
    const QString tur = o.value(QLatin1String(Ayrintilar::Tur)).toString();
    // Each entry of the list has the form label=key, with | between entries. For "x=book" section
    // 1 is "book", compared with the stored type, and section 0 is "x", the part shown. A type
    // that is missing or not in the list adds no line.
    for (const QString &t : Dizge(Dz::KunyeTurleri).split(QLatin1Char('|')))
        if (!tur.isEmpty() && t.section(QLatin1Char('='), 1) == tur)
            satirlar << Etiket(Dz::KunyeTuru) + t.section(QLatin1Char('='), 0, 0);
    // toString gives an empty string for a value that is not a string, so a list in the JSON is
    // left out here, just as a missing field is.
    for (const auto &[etiket, anahtar] : KunyeAlanlari)
        if (const QString d = o.value(QLatin1String(anahtar)).toString(); !d.isEmpty())
            satirlar << Etiket(etiket) + (KisiAlani(anahtar) ? YazarAdlari::GorunenAlan(d) : d);
    // In Qt a null string equals an empty one, so this removes both kinds.
    satirlar.removeAll(QString());
    return satirlar.join(QLatin1Char('\n'));
}

KunyeFormu::KunyeFormu(const QString &ayrintilar, bool kurum, QWidget *ust)
    : QDialog(ust, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ilk_(Ayrintilar::Coz(ayrintilar))
{
    setObjectName(QStringLiteral("KünyeFormu"));
    setWindowTitle(Dizge(Dz::KunyePencereBasligi));
    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    // The buddy lets the & letter in a label move the focus to the field beside it.
    const auto satir = [&](Dz etiket, QWidget *alan) {
        auto *e = new QLabel(Dizge(etiket), this);
        e->setBuddy(alan);
        form->addRow(e, alan);
    };

    TurListesi = new QComboBox(this);
    TurListesi->setObjectName(QStringLiteral("TürListesi"));
    for (const QString &t : Dizge(Dz::KunyeTurleri).split(QLatin1Char('|'))) {
        // An entry without = gives -1, and then left and mid both return the whole entry, which
        // serves as label and key alike.
        const qsizetype esit = t.indexOf(QLatin1Char('='));
        TurListesi->addItem(t.left(esit), t.mid(esit + 1));
    }
    // A record without a type shows the default one. Ayrintilar compares against this same
    // fallback, so opening and accepting the window does not write a type.
    const QString tur = ilk_.value(QLatin1String(Ayrintilar::Tur)).toString(QString::fromLatin1(VarsayilanTur));
    int sira = TurListesi->findData(tur);
    if (sira < 0) {
        // A type the list does not name, as a source file gave it, stays.
        TurListesi->addItem(tur, tur);
        sira = TurListesi->count() - 1;
    }
    TurListesi->setCurrentIndex(sira);
    satir(Dz::KunyeTuru, TurListesi);

    KurumKutusu = new QCheckBox(Dizge(Dz::KunyeKurum), this);
    KurumKutusu->setObjectName(QStringLiteral("KurumKutusu"));
    KurumKutusu->setChecked(kurum);
    form->addRow(KurumKutusu);

    for (const auto &[etiket, anahtar] : KunyeAlanlari) {
        // Text given to the constructor does not count as modified, and Ayrintilar relies on that
        // to tell the user's edits from loaded values. A list shows as an empty box.
        auto *kutu = new QLineEdit(ilk_.value(QLatin1String(anahtar)).toString(), this);
        kutu->setObjectName(QString::fromLatin1(anahtar));
        kutu->setMinimumWidth(fontMetrics().averageCharWidth() * 48);
        satir(etiket, kutu);
        Alanlar.emplace_back(anahtar, kutu);
    }

    Dugmeler = new QDialogButtonBox(this);
    Dugmeler->addButton(Dizge(Dz::Tamam), QDialogButtonBox::AcceptRole)->setDefault(true);
    Dugmeler->addButton(Dizge(Dz::VazgecDugmesi), QDialogButtonBox::RejectRole);
    connect(Dugmeler, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Dugmeler, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *dikey = new QVBoxLayout(this);
    dikey->addLayout(form);
    dikey->addWidget(Dugmeler);
    TurListesi->setFocus();
}

QString KunyeFormu::Ayrintilar() const
{
    // Only what was changed here is written: a value of another shape
    // (a list a source file gave) stays as it came.
    QJsonObject o = ilk_;
    const QString tur = TurListesi->currentData().toString();
    // An untouched choice leaves the JSON alone, even where it names the default type outright.
    // Changing back to the default removes the key instead of writing it.
    if (tur != ilk_.value(QLatin1String(Ayrintilar::Tur)).toString(QString::fromLatin1(VarsayilanTur))) {
        if (tur == QLatin1String(VarsayilanTur))
            o.remove(QLatin1String(Ayrintilar::Tur));
        else
            o.insert(QLatin1String(Ayrintilar::Tur), tur);
    }
    for (const auto &[anahtar, kutu] : Alanlar) {
        // An unedited box is skipped even when it is empty. Without this, a stored list, which its
        // box cannot show, would be removed by the branch below.
        if (!kutu->isModified())
            continue;
        // Trims the ends and turns inner runs of white space into one space: " 12   A " becomes
        // "12 A". A box edited to nothing deletes its key.
        const QString deger = kutu->text().simplified();
        if (deger.isEmpty())
            o.remove(QLatin1String(anahtar));
        else
            o.insert(QLatin1String(anahtar), deger);
    }
    // Before :: the name means the namespace and not this method, though both are spelled the
    // same.
    return Ayrintilar::Yaz(o);
}

bool KunyeFormu::Kurum() const
{
    return KurumKutusu->isChecked();
}
