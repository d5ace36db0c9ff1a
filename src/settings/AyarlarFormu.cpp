/*
 * Builds the settings dialog and carries its choice to the shared variables, the article view and
 * the settings store. The constructor connects the lists before filling them, so their handlers
 * already run while it loads. These handlers redraw a read-only sample and enable TamamButonu; the
 * view and the store change only when that button is clicked. Sizes and backgrounds travel as list
 * positions, which YazıBoyutuDeğeri and ZeminRengiDeğeri turn into values.
 */
#include "settings/AyarlarFormu.h"

#include "base/DizgeTablosu.h"
#include "base/OrtakDeğişkenlerModülü.h"
#include "controls/AnaPencereArayüzü.h"
#include "controls/KarakterKümesi.h"
#include "controls/Listeler.h"
#include "controls/Renkler.h"
#include "controls/ZenginMetinKutusu.h"
#include "controls/Ölçüler.h"
#include "settings/YazıTipleriModülü.h"
#include "store/AyarDeposu.h"
#include "store/GörünümAyarları.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

// anaPencere may be null: the dialog then has no parent, and TamamButonu_Click skips the view.
AyarlarFormu::AyarlarFormu(AnaPencereArayüzü *anaPencere)
    : QDialog(anaPencere ? anaPencere->Pencere() : nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      anaPencere_(anaPencere)
{
    using Ölçüler::Yerleştir;
    setObjectName(QStringLiteral("AyarlarFormu"));
    setFixedSize(Ölçüler::TwiptenPiksele(this, 6195), Ölçüler::TwiptenPiksele(this, 3570));
    Çerçeve = new QGroupBox(this);
    Yerleştir(Çerçeve, 240, 240, 4215, 3015);
    Altlık = new QFrame(Çerçeve);
    Yerleştir(Altlık, 120, 210, 3975, 2655);
    Altlık->setAutoFillBackground(true);
    Altlık->setBackgroundRole(QPalette::Window);
    auto liste = [this](const char *ad, double üst) {
        auto *l = new QComboBox(Altlık);
        l->setObjectName(QString::fromUtf8(ad));
        Ölçüler::Yerleştir(l, 1620, üst, 2205, 315);
        return l;
    };
    for (auto &e : Etiket)
        e = new QLabel(Altlık);
    YazıTipiListesi = liste("YazıTipiListesi", 90);
    YazıTipiBoyutuListesi = liste("YazıTipiBoyutuListesi", 510);
    ZeminRengiListesi = liste("ZeminRengiListesi", 930);
    Etiket[0]->setBuddy(YazıTipiListesi);
    Etiket[1]->setBuddy(YazıTipiBoyutuListesi);
    Etiket[2]->setBuddy(ZeminRengiListesi);
    ÖrnekMetinKutusu = new QPlainTextEdit(Altlık);
    ÖrnekMetinKutusu->setReadOnly(true);
    ÖrnekMetinKutusu->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Yerleştir(ÖrnekMetinKutusu, 120, 1350, 3705, 1215);
    auto düğme = [this](double üst) {
        auto *d = new QPushButton(this);
        // A button in a QDialog is auto-default unless told otherwise, and Enter in a list could
        // then press it.
        d->setAutoDefault(false);
        Ölçüler::Yerleştir(d, 4770, üst, 1125, 345);
        return d;
    };
    // Made before the lists are connected and filled, since their handlers enable it.
    TamamButonu = düğme(330);
    İptalButonu = düğme(750);
    İlkAyarlarButonu = düğme(2910);
    connect(TamamButonu, &QPushButton::clicked, this, &AyarlarFormu::TamamButonu_Click);
    connect(İptalButonu, &QPushButton::clicked, this, &QDialog::reject);
    connect(İlkAyarlarButonu, &QPushButton::clicked, this, &AyarlarFormu::İlkAyarlarButonu_Click);

    // The program's own setting of an index counts as a click, as the
    // dialog's load relies on.
    connect(YazıTipiListesi, &QComboBox::currentIndexChanged, this, &AyarlarFormu::YazıTipiListesi_Click);
    connect(YazıTipiBoyutuListesi, &QComboBox::currentIndexChanged, this, &AyarlarFormu::YazıTipiBoyutuListesi_Click);
    connect(ZeminRengiListesi, &QComboBox::currentIndexChanged, this, &AyarlarFormu::ZeminRengiListesi_Click);

    using namespace OrtakDeğişkenlerModülü;
    TürkçeKarakterKümesiUygula(this);
    setWindowTitle(Dizge(240));
    constexpr int etiketler[] = {245, 250, 255};
    // Each label stands 60 units lower than its list: tops of 90, 510 and 930 give 150, 570 and
    // 990. Move them together.
    constexpr double üstler[] = {150, 570, 990};
    for (int i = 0; i < 3; ++i) {
        Etiket[i]->setText(Dizge(etiketler[i]));
        Ölçüler::EtiketYerleştir(Etiket[i], 150, üstler[i]);
    }
    ÖrnekMetinKutusu->setPlainText(Dizge(260));
    İlkAyarlarButonu->setText(Dizge(270));
    TamamButonu->setText(Dizge(275));
    İptalButonu->setText(Dizge(280));
    // The texts are 285, 290, 295, 300 and 305. An entry's position is what gets saved, so a new
    // order would change the meaning of stored settings. The first addItem moves the index from -1
    // to 0 and so fires the handler.
    for (int i = 0; i < 5; ++i)
        YazıTipiBoyutuListesi->addItem(Dizge(285 + 5 * i));
    for (int i = 0; i < 6; ++i)
        ZeminRengiListesi->addItem(Dizge(310 + 5 * i));
    YazıTipleriModülü::YazıTipleriniListele(YazıTipiListesi);
    YazıTipiListesi->setCurrentIndex(qMax(0, Listeler::BaşıylaBul(YazıTipiListesi, YazıTipiAdı)));
    // An index outside its table selects the list's default entry.
    YazıTipiBoyutuListesi->setCurrentIndex(YazıBoyutuSırası >= 0 && YazıBoyutuSırası < 5 ? YazıBoyutuSırası : 2);
    // Called directly because setCurrentIndex signals only a change: a saved position of 0 is
    // already current after filling, and the sample would keep the font set before the families
    // were listed.
    YazıTipiBoyutuListesi_Click();
    ZeminRengiListesi->setCurrentIndex(ZeminRengiSırası >= 0 && ZeminRengiSırası < 6 ? ZeminRengiSırası : 0);
    ZeminRengiListesi_Click();
    // Must come last: the handlers run above have enabled the button.
    TamamButonu->setEnabled(false);
}

void AyarlarFormu::YazıTipiListesi_Click()
{
    // The constructor changes this list while the dialog is still hidden; it sets the sample
    // itself once all the lists are ready.
    if (isVisible())
        YazıTipiBoyutuListesi_Click();
}

void AyarlarFormu::YazıTipiBoyutuListesi_Click()
{
    QFont yazı(YazıTipiListesi->currentText());
    const qint32 nokta = YazıBoyutuDeğeri(qint16(YazıTipiBoyutuListesi->currentIndex()));
    // Qt takes only positive point sizes; otherwise the font keeps its default size.
    if (nokta > 0)
        yazı.setPointSizeF(nokta);
    yazı.setItalic(false);
    yazı.setBold(false);
    ÖrnekMetinKutusu->setFont(yazı);
    TamamButonu->setEnabled(true);
}

void AyarlarFormu::ZeminRengiListesi_Click()
{
    Renkler::ZeminVer(ÖrnekMetinKutusu, ZeminRengiDeğeri(qint16(ZeminRengiListesi->currentIndex())));
    TamamButonu->setEnabled(true);
}

void AyarlarFormu::İlkAyarlarButonu_Click()
{
    // The toolkit's default family stands for the original default font.
    const int varsayılan = YazıTipiListesi->findText(QApplication::font().family(), Qt::MatchFixedString);
    // findText ignores case here and gives -1 when the family is not listed.
    YazıTipiListesi->setCurrentIndex(varsayılan >= 0 ? varsayılan : 0);
    YazıTipiBoyutuListesi->setCurrentIndex(2);
    ZeminRengiListesi->setCurrentIndex(0);
    // Lists already at these entries send no signal; the direct calls still set the sample and
    // enable TamamButonu.
    YazıTipiBoyutuListesi_Click();
    ZeminRengiListesi_Click();
}

void AyarlarFormu::TamamButonu_Click()
{
    using namespace OrtakDeğişkenlerModülü;
    YazıTipiAdı = YazıTipiListesi->currentText();
    YazıBoyutuSırası = qint16(YazıTipiBoyutuListesi->currentIndex());
    ZeminRengiSırası = qint16(ZeminRengiListesi->currentIndex());
    if (anaPencere_) {
        ZenginMetinKutusu *görünüm = anaPencere_->MakaleGörünümü();
        görünüm->YazıTipiAdıAyarla(YazıTipiAdı);
        // An exception from setting the size is dropped, so the background, the saving and the
        // closing still follow.
        try {
            görünüm->YazıBoyutuAyarla(YazıBoyutuDeğeri(YazıBoyutuSırası));
        } catch (...) {
        }
        görünüm->ZeminRengiAyarla(ZeminRengiDeğeri(ZeminRengiSırası));
    }
    AyarDeposu::Yaz(AyarAnahtarı::YaziTipi, YazıTipiAdı);
    // The position is stored, not the point size: the third entry is written as "2".
    AyarDeposu::Yaz(AyarAnahtarı::YaziBoyutu, QString::number(YazıBoyutuSırası));
    AyarDeposu::Yaz(AyarAnahtarı::ZeminRengi, QString::number(ZeminRengiSırası));
    accept();
}
