// The search panel: Bul in the shown article, the search in all articles,
// the search-results mode and Temizle.
#include "sina_metin_arama.h"

#include "SinaYardimcilari.h"

#include "articles/DegistirFormu.h"
#include "base/DizgeTablosu.h"
#include "controls/SayiliSatirTemsilcisi.h"
#include "controls/ZenginMetinKutusu.h"
#include "mainwindow/AnaForm.h"
#include "search/AramaModulu.h"
#include "config/AyarDeposu.h"
#include "store/Veritabani.h"
#include "store/VeritabaniModulu.h"
#include "controls/ListeKutusu.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// The red and bold stretches of the view, as the text they cover.
QStringList Boyananlar(ZenginMetinKutusu *v)
{
    const int bas = v->SelStart(), uz = v->SelLength();
    QStringList sonuc;
    QString parca;
    const QString metin = v->Text();
    for (int i = 0; i < metin.size(); ++i) {
        v->SelStartAyarla(i);
        v->SelLengthAyarla(1);
        // A line break has no format of its own: it reads the one before it.
        const bool boyali = metin[i] != QLatin1Char('\n') && v->SelColor() == 255 && v->SelBold();
        if (boyali)
            parca += metin[i];
        if ((!boyali || i + 1 == metin.size()) && !parca.isEmpty()) {
            sonuc << parca;
            parca.clear();
        }
    }
    v->SelStartAyarla(bas);
    v->SelLengthAyarla(uz);
    return sonuc;
}

void Sec(AnaForm *f, const QString &yazar, const QString &baslik)
{
    f->YazarListesi->setCurrentRow(f->YazarListesi->Bul(yazar));
    f->MakaleListesi->setCurrentRow(f->MakaleListesi->Bul(baslik));
    QCOMPARE(Secili(f->MakaleListesi), baslik);
}

} // namespace

void SinaMetinArama::init()
{
    o = new SinaOrtami;
    o->KucukKoleksiyonuAc();
    AyarDeposu::Yaz(AyarAnahtari::TamEkran, QStringLiteral("0"));
    form = new AnaForm(VeritabaniModulu::AcikDepo());
    form->Goster();
    QApplication::setActiveWindow(form);
    QVERIFY(QTest::qWaitForWindowExposed(form));
}

void SinaMetinArama::cleanup()
{
    delete form;
    form = nullptr;
    VeritabaniModulu::VeritabaniniKapat();
    delete o;
    o = nullptr;
}

void SinaMetinArama::bulKutusuDurumlari()
{
    QVERIFY(form->AyarlarMenusu->isEnabled() && form->AyarlarMenusu1->isEnabled());
    form->BulKutusu->setFocus();
    QTest::keyClicks(form->BulKutusu, QStringLiteral("a'b"));
    QCOMPARE(form->BulKutusu->text(), QStringLiteral("a´b"));
    QVERIFY(form->BulButonu->isEnabled() && form->TemizleButonu->isEnabled() && form->TumundeBulButonu->isEnabled());
    QVERIFY(!form->AyarlarMenusu->isEnabled() && !form->AyarlarMenusu1->isEnabled());
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(form->BulKutusu, Qt::Key_Backspace);
    QVERIFY(!form->BulButonu->isEnabled() && !form->TemizleButonu->isEnabled() && !form->TumundeBulButonu->isEnabled());
    QVERIFY(form->AyarlarMenusu->isEnabled() && form->AyarlarMenusu1->isEnabled());
    QCOMPARE(form->BulKutusu->maxLength(), 25);
}

void SinaMetinArama::bul_data()
{
    QTest::addColumn<QString>("baslik");
    QTest::addColumn<QString>("sozcuk");
    QTest::addColumn<QStringList>("boyanan");
    QTest::addColumn<int>("imlec");
    // "Bu kitap güzel. Kitap ve kitaplar\nikinci satır kitap sonu"
    QTest::newRow("iki kez, buyuk harf de") << QStringLiteral("Işık Üzerine") << QStringLiteral("kitap")
        << QStringList{QStringLiteral(" kitap"), QStringLiteral(" Kitap"), QStringLiteral(" kitap")} << 47;
    QTest::newRow("satir sonundan sonra") << QStringLiteral("Işık Üzerine") << QStringLiteral("SATIR")
        << QStringList{QStringLiteral(" satır")} << 41;
    // "Karda ışık ve gölge.\nIŞIK yine."
    QTest::newRow("Turkce buyuk harf, satir basinda da") << QStringLiteral("Kış Notları") << QStringLiteral("IŞIK")
        << QStringList{QStringLiteral(" ışık"), QStringLiteral("IŞIK")} << 21;
    // A word at the text's edges, or next to punctuation or a line break,
    // is a whole word too.
    QTest::newRow("basta") << QStringLiteral("Işık Üzerine") << QStringLiteral("bu")
        << QStringList{QStringLiteral("Bu")} << 0;
    QTest::newRow("noktadan once") << QStringLiteral("Işık Üzerine") << QStringLiteral("güzel")
        << QStringList{QStringLiteral(" güzel")} << 9;
    QTest::newRow("satir sonunda ve basinda") << QStringLiteral("Işık Üzerine") << QStringLiteral("kitaplar")
        << QStringList{QStringLiteral(" kitaplar")} << 25;
    QTest::newRow("sonda") << QStringLiteral("Işık Üzerine") << QStringLiteral("sonu")
        << QStringList{QStringLiteral(" sonu")} << 53;
}

void SinaMetinArama::bul()
{
    QFETCH(QString, baslik);
    QFETCH(QString, sozcuk);
    QFETCH(QStringList, boyanan);
    QFETCH(int, imlec);
    Sec(form, QStringLiteral("Ahmet Işık"), baslik);
    form->BulKutusu->setText(sozcuk);
    form->BulButonu->click();
    QVERIFY(o->Mesajlar().empty());
    QCOMPARE(form->MakaleMetniKutusu->SelLength(), 0);
    QCOMPARE(form->MakaleMetniKutusu->SelStart(), imlec);
    QCOMPARE(Boyananlar(form->MakaleMetniKutusu), boyanan);
    // Again: the same places, painted again.
    form->BulButonu->click();
    QCOMPARE(Boyananlar(form->MakaleMetniKutusu), boyanan);
    // Another article comes without the highlight.
    form->MakaleListesi->setCurrentRow(form->MakaleListesi->currentRow() == 0 ? 1 : 0);
    QCOMPARE(Boyananlar(form->MakaleMetniKutusu), QStringList{});
}

void SinaMetinArama::bulUyarilari_data()
{
    QTest::addColumn<bool>("makaleVar");
    QTest::addColumn<QString>("sozcuk");
    QTest::addColumn<int>("mesaj");
    QTest::addColumn<QString>("odak");
    QTest::newRow("makale yok") << false << QStringLiteral("kitap") << 205 << QStringLiteral("MakaleListesi");
    QTest::newRow("tek harf") << true << QStringLiteral("k") << 206 << QStringLiteral("BulKutusu");
    // Only inside longer words: no whole word.
    QTest::newRow("sozcuk icinde") << true << QStringLiteral("kita") << 210 << QStringLiteral("BulKutusu");
    QTest::newRow("sozcuk sonunda") << true << QStringLiteral("ncı") << 210 << QStringLiteral("BulKutusu");
}

void SinaMetinArama::bulUyarilari()
{
    QFETCH(bool, makaleVar);
    QFETCH(QString, sozcuk);
    QFETCH(int, mesaj);
    QFETCH(QString, odak);
    if (makaleVar)
        Sec(form, QStringLiteral("Ahmet Işık"), QStringLiteral("Işık Üzerine"));
    else
        form->MakaleListesi->setCurrentRow(-1);
    QCOMPARE(form->MakaleMetniKutusu->Text().isEmpty(), !makaleVar);
    form->BulKutusu->setText(sozcuk);
    form->BulButonu->click();
    QCOMPARE(o->Mesajlar().size(), size_t(1));
    QCOMPARE(o->Mesajlar()[0].metin, Dizge(Dz(mesaj)));
    QCOMPARE(o->Mesajlar()[0].bicim, 64);
    QVERIFY(o->Mesajlar()[0].ortalandi);
    QTRY_COMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), odak);
    QCOMPARE(Boyananlar(form->MakaleMetniKutusu), QStringList{});
}

void SinaMetinArama::enterBulur()
{
    Sec(form, QStringLiteral("Ahmet Işık"), QStringLiteral("Işık Üzerine"));
    form->BulKutusu->setFocus();
    QTest::keyClick(form->BulKutusu, Qt::Key_Return);   // empty: nothing
    QVERIFY(o->Mesajlar().empty());
    QTest::keyClicks(form->BulKutusu, QStringLiteral("ve"));
    QTest::keyClick(form->BulKutusu, Qt::Key_Return);
    QVERIFY(o->Mesajlar().empty());
    QCOMPARE(Boyananlar(form->MakaleMetniKutusu), QStringList{QStringLiteral(" ve")});
}

void SinaMetinArama::tumundeBul()
{
    form->BulKutusu->setText(QStringLiteral("kitap"));
    form->TumundeBulButonu->click();
    QVERIFY(form->AramaSonucuKipi());
    QCOMPARE(form->MakaleListesi->count(), 4);
    QCOMPARE(form->Etiket[5]->text(), QStringLiteral("4 makale bulundu!"));
    QCOMPARE(form->ToplamMakaleSayisiEtiketi->text(), QStringLiteral("Toplam: 4"));
    QCOMPARE(Secili(form->MakaleListesi), QStringLiteral("Dağ Yolu"));
    QCOMPARE(Secili(form->YazarListesi), QStringLiteral("Ali Veli"));
    QCOMPARE(Boyananlar(form->MakaleMetniKutusu), QStringList{QStringLiteral("kitap")});
    for (QWidget *w : std::initializer_list<QWidget *>{form->Altlik, form->YazarBulKutusu, form->Etiket[0],
                                                       form->Etiket[1], form->BulButonu, form->TumundeBulButonu})
        QVERIFY(!w->isEnabled());
    QVERIFY(form->CikisButonu->isEnabled() && form->TemizleButonu->isEnabled());
    QVERIFY(QApplication::overrideCursor() == nullptr);
    // Another found article: its author follows, every occurrence painted,
    // inside longer words too.
    form->MakaleListesi->setCurrentRow(1);
    QCOMPARE(Secili(form->MakaleListesi), QStringLiteral("Işık Üzerine"));
    QCOMPARE(Secili(form->YazarListesi), QStringLiteral("Ahmet Işık"));
    QCOMPARE(Boyananlar(form->MakaleMetniKutusu),
             (QStringList{QStringLiteral("kitap"), QStringLiteral("Kitap"), QStringLiteral("kitap"), QStringLiteral("kitap")}));
    // Choosing an author does nothing in this mode.
    form->YazarListesi->setCurrentRow(4);
    QCOMPARE(form->MakaleListesi->count(), 4);
    // A changed word enables the buttons again.
    form->BulKutusu->setText(QStringLiteral("KİTAPLAR"));
    QVERIFY(form->TumundeBulButonu->isEnabled());
    form->TumundeBulButonu->click();
    QCOMPARE(form->MakaleListesi->count(), 2);
    QCOMPARE(Secili(form->MakaleListesi), QStringLiteral("Işık Üzerine"));
}

void SinaMetinArama::tumundeBulunamadi()
{
    form->BulKutusu->setText(QStringLiteral("[bulunmaz"));
    form->TumundeBulButonu->click();
    QVERIFY(o->Mesajlar().empty());
    QVERIFY(form->AramaSonucuKipi());
    QCOMPARE(form->MakaleListesi->count(), 0);
    QVERIFY(form->MakaleMetniKutusu->Text().isEmpty());
    QCOMPARE(form->Etiket[5]->text(), QStringLiteral("makale bulunamadı!"));
    QCOMPARE(form->ToplamMakaleSayisiEtiketi->text(), QStringLiteral("Toplam: 0"));
    QTRY_VERIFY(form->BulKutusu->hasFocus());
}

// Many results: the list holds their numbers and reads each title as it
// shows it, in the store's order; equal titles of two authors stay apart,
// and a beginning typed in the find box is found.
void SinaMetinArama::cokSonucTembelOkunur()
{
    Veritabani *vt = VeritabaniModulu::AcikVeritabani();
    std::vector<Makale> m;
    for (int i = 0; i < 600; ++i)
        m.push_back(Makale{i % 2 ? QStringLiteral("Bir Yazar") : QStringLiteral("Öbür Yazar"), QStringLiteral("Zümrüt %1").arg(599 - i, 3, 10, QLatin1Char('0')),
                           QStringLiteral("zümrüt taşı %1").arg(i), QStringLiteral("Yer"), {}});
    m.push_back(Makale{QStringLiteral("Bir Yazar"), QStringLiteral("Aynı Başlık"), QStringLiteral("birinin zümrüdü"), QStringLiteral("Yer"), {}});
    m.push_back(Makale{QStringLiteral("Öbür Yazar"), QStringLiteral("Aynı Başlık"), QStringLiteral("öbürünün zümrüdü"), QStringLiteral("Yer"), {}});
    vt->TopluEkle(m);
    form->YazarListesiYukle();
    form->BulKutusu->setText(QStringLiteral("zümr"));
    form->TumundeBulButonu->click();
    const auto beklenen = vt->MetniIcerenMakaleler(QStringLiteral("zümr"));
    QCOMPARE(form->MakaleListesi->count(), int(beklenen.size()));
    QCOMPARE(beklenen.size(), size_t(602));
    for (int i : {0, 1, 2, 300, 601})
        QCOMPARE(form->MakaleListesi->Metin(i), beklenen[size_t(i)].baslik);
    for (int i : {0, 1}) {
        form->MakaleListesi->setCurrentRow(i);
        QCOMPARE(form->SeciliYazar(), beklenen[size_t(i)].yazar);
        QCOMPARE(form->MakaleMetniKutusu->Text(), vt->BasligaGore(QStringLiteral("Aynı Başlık"), beklenen[size_t(i)].yazar)->MakaleMetni);
        QCOMPARE(Secili(form->YazarListesi), beklenen[size_t(i)].yazar);
    }
    form->MakaleBulKutusu->setText(QStringLiteral("zümrüt 42"));
    QCOMPARE(Secili(form->MakaleListesi), QStringLiteral("Zümrüt 420"));
    QVERIFY(form->AramaSonucuKipi());
}

void SinaMetinArama::tumundeKisaSozcuk()
{
    const QString once = form->MakaleMetniKutusu->Text();
    form->BulKutusu->setText(QStringLiteral("k"));
    form->TumundeBulButonu->click();
    QCOMPARE(o->Mesajlar().size(), size_t(1));
    QCOMPARE(o->Mesajlar()[0].metin, Dizge(Dz::AranacakSozcukEnAz));
    QVERIFY(!form->AramaSonucuKipi());
    QCOMPARE(form->MakaleMetniKutusu->Text(), once);
}

// The button and emptying the box end the mode alike.
void SinaMetinArama::temizle_data()
{
    QTest::addColumn<bool>("dugme");
    QTest::newRow("dugme") << true;
    QTest::newRow("kutu bosaltilir") << false;
}

void SinaMetinArama::temizle()
{
    QFETCH(bool, dugme);
    form->BulKutusu->setText(QStringLiteral("kitap"));
    form->TumundeBulButonu->click();
    QVERIFY(form->AramaSonucuKipi());
    if (dugme)
        form->TemizleButonu->click();
    else
        form->BulKutusu->clear();
    QVERIFY(!form->AramaSonucuKipi());
    QVERIFY(form->YazarBulKutusu->isEnabled() && form->Etiket[0]->isEnabled() && form->Etiket[1]->isEnabled());
    QCOMPARE(Secili(form->YazarListesi), QString());
    QCOMPARE(form->MakaleListesi->count(), 0);
    QVERIFY(form->MakaleMetniKutusu->Text().isEmpty());
    QCOMPARE(form->ToplamMakaleSayisiEtiketi->text(), QStringLiteral("Toplam: 0"));
    QCOMPARE(form->Etiket[5]->text(), QStringLiteral("Bulunacak Söz&cük"));
    QVERIFY(form->BulKutusu->text().isEmpty());
    QVERIFY(!form->BulButonu->isEnabled() && !form->TemizleButonu->isEnabled() && !form->TumundeBulButonu->isEnabled());
    QVERIFY(form->AyarlarMenusu->isEnabled() && form->AyarlarMenusu1->isEnabled());
    QTRY_VERIFY(form->BulKutusu->hasFocus());
    // Browsing works again.
    form->YazarListesi->setCurrentRow(1);
    QCOMPARE(Secili(form->MakaleListesi), QStringLiteral("Dağ Yolu"));
}

// Boundaries and apostrophes as a reader sees them: Bul paints the word
// and the search in all articles finds the same article, its highlight
// painting what the matcher matched.
void SinaMetinArama::sinirlarVeKesme_data()
{
    QTest::addColumn<QString>("sozcuk");
    QTest::addColumn<QStringList>("bulBoyar");
    QTest::addColumn<QStringList>("tumundeBoyar");
    QTest::newRow("kesme isareti, kutunun ´ ile") << QStringLiteral("Türkiye´nin")
        << QStringList{QStringLiteral("Türkiye'nin"), QStringLiteral(" Türkiye’nin")}
        << QStringList{QStringLiteral("Türkiye'nin"), QStringLiteral("Türkiye’nin")};
    QTest::newRow("kesmeden once") << QStringLiteral("türkiye")
        << QStringList{QStringLiteral("Türkiye"), QStringLiteral(" Türkiye")}
        << QStringList{QStringLiteral("Türkiye"), QStringLiteral("Türkiye")};
    QTest::newRow("virgul, sekme, bolunmez bosluk") << QStringLiteral("sınır")
        << QStringList{QStringLiteral(" sınır"), QStringLiteral("sınır"), QStringLiteral("sınır")}
        << QStringList{QStringLiteral("sınır"), QStringLiteral("sınır"), QStringLiteral("sınır")};
    QTest::newRow("joker") << QStringLiteral("s?n*r")
        << QStringList{}
        << QStringList{QStringLiteral("sınır"), QStringLiteral("sınır"), QStringLiteral("sınır")};
    QTest::newRow("joker, yildizla uzayan") << QStringLiteral("ül*ler")
        << QStringList{}
        << QStringList{QStringLiteral("ülkeler")};
}

void SinaMetinArama::sinirlarVeKesme()
{
    QFETCH(QString, sozcuk);
    QFETCH(QStringList, bulBoyar);
    QFETCH(QStringList, tumundeBoyar);
    const QString metin = QStringLiteral("Türkiye'nin sınır,\tsınır\u00A0sınır. Komşu ülkeler ve Türkiye’nin");
    VeritabaniModulu::AcikDepo()->Ekle(Makale{QStringLiteral("Nur Sınır"), QStringLiteral("Sınırlar"), metin,
                                                     QStringLiteral("Ankara"), QString()});
    form->YazarListesiYukle();
    Sec(form, QStringLiteral("Nur Sınır"), QStringLiteral("Sınırlar"));
    form->BulKutusu->setText(sozcuk);
    form->BulButonu->click();
    QCOMPARE(Boyananlar(form->MakaleMetniKutusu), bulBoyar);
    QCOMPARE(o->Mesajlar().size(), size_t(bulBoyar.isEmpty() ? 1 : 0));
    form->TumundeBulButonu->click();
    QVERIFY(form->AramaSonucuKipi());
    QCOMPARE(Girdiler(form->MakaleListesi), QStringList{QStringLiteral("Sınırlar")});
    QCOMPARE(Boyananlar(form->MakaleMetniKutusu), tumundeBoyar);
}

// Editing a found article: the list and the view show what was stored,
// found again by the same search.
void SinaMetinArama::aramadaDuzeltme()
{
    form->BulKutusu->setText(QStringLiteral("kitap"));
    form->TumundeBulButonu->click();
    QCOMPARE(Secili(form->MakaleListesi), QStringLiteral("Dağ Yolu"));
    ModaldaYap<DegistirFormu>([](DegistirFormu *f) {
        f->MakaleBasligiKutusu->setText(QStringLiteral("Yeni Yol"));
        f->MakaleMetniKutusu->TextAyarla(QStringLiteral("Değişti: kitap yine burada."));
        f->KaydetDugmesi->click();
    });
    form->MakeleDegistirMenusu->trigger();
    QVERIFY(form->AramaSonucuKipi());
    QVERIFY(!Girdiler(form->MakaleListesi).contains(QStringLiteral("Dağ Yolu")));
    QVERIFY(Girdiler(form->MakaleListesi).contains(QStringLiteral("Yeni Yol")));
    QCOMPARE(Secili(form->MakaleListesi), QStringLiteral("Yeni Yol"));
    QCOMPARE(form->MakaleMetniKutusu->Text(), QStringLiteral("Değişti: kitap yine burada."));
    QCOMPARE(Boyananlar(form->MakaleMetniKutusu), QStringList{QStringLiteral("kitap")});
    QCOMPARE(form->ToplamMakaleSayisiEtiketi->text(), QStringLiteral("Toplam: 4"));
}

// Where the hits stand under each mode, as the view paints them: whole
// words for Bul, the pattern for the search in all articles; positions are
// the text's own, also where the marks were folded away.
void SinaMetinArama::kipliYerler_data()
{
    QTest::addColumn<bool>("desen");   // the search in all articles' reading
    QTest::addColumn<QString>("sozcuk");
    QTest::addColumn<bool>("harfsiz");
    QTest::addColumn<bool>("ekleriyle");
    QTest::addColumn<QStringList>("bulunanlar");   // the text of each hit, in order
    QTest::newRow("bul, duz") << false << QStringLiteral("kitap") << false << false << QStringList{QStringLiteral("kitap")};
    QTest::newRow("bul, ekleriyle") << false << QStringLiteral("kitap") << false << true
                                    << QStringList{QStringLiteral("Kitabı"), QStringLiteral("kitaplar"), QStringLiteral("kitap")};
    QTest::newRow("bul, harfsiz") << false << QStringLiteral("cagri") << true << false << QStringList{QStringLiteral("Çağrı")};
    QTest::newRow("bul, ikisi") << false << QStringLiteral("cagrilar") << true << true << QStringList{QStringLiteral("Çağrı'nın")};
    QTest::newRow("tumunde, duz") << true << QStringLiteral("kitap") << false << false
                                  << QStringList{QStringLiteral("kitap"), QStringLiteral("kitap")};
    QTest::newRow("tumunde, ekleriyle") << true << QStringLiteral("kitap") << false << true
                                        << QStringList{QStringLiteral("Kitabı"), QStringLiteral("kitaplar"), QStringLiteral("kitap")};
    QTest::newRow("tumunde, harfsiz desen") << true << QStringLiteral("c?gr") << true << false << QStringList{QStringLiteral("Çağr")};
}

void SinaMetinArama::kipliYerler()
{
    QFETCH(bool, desen);
    QFETCH(QString, sozcuk);
    QFETCH(bool, harfsiz);
    QFETCH(bool, ekleriyle);
    QFETCH(QStringList, bulunanlar);
    const QString metin = QStringLiteral("Kitabı ve kitaplar; Çağrı'nın kitap.");
    const TurkceSozcukler::Kip kip{harfsiz, ekleriyle};
    const auto yerler = desen ? AramaModulu::DesenYerleri(metin, sozcuk, kip) : AramaModulu::SozcukYerleri(metin, sozcuk, kip);
    QStringList gelen;
    for (const auto &[yerBasi, boy] : yerler)
        gelen << metin.mid(yerBasi, boy);
    QCOMPARE(gelen, bulunanlar);
}

// The two boxes under the search word, ticked by a click: both searches
// follow them, and a restart finds them as they were left.
void SinaMetinArama::turkceKipler()
{
    QVERIFY(!form->HarfsizKutusu->isChecked() && !form->EkleriyleKutusu->isChecked());   // off at the first start
    form->BulKutusu->setText(QStringLiteral("kitabı"));
    QTest::mouseClick(form->TumundeBulButonu, Qt::LeftButton);
    const int duz = form->MakaleListesi->count();
    form->TemizleButonu_Click();
    QTest::mouseClick(form->EkleriyleKutusu, Qt::LeftButton, {}, QPoint(4, form->EkleriyleKutusu->height() / 2));
    QVERIFY(form->EkleriyleKutusu->isChecked());
    form->BulKutusu->setText(QStringLiteral("kitabı"));
    QTest::mouseClick(form->TumundeBulButonu, Qt::LeftButton);
    QVERIFY2(form->MakaleListesi->count() > duz, qPrintable(QString::number(duz)));
    // The article shown paints the inflected forms too.
    QVERIFY(form->MakaleMetniKutusu->Text().contains(QStringLiteral("itap"), Qt::CaseInsensitive));
    form->TemizleButonu_Click();
    QTest::mouseClick(form->HarfsizKutusu, Qt::LeftButton, {}, QPoint(4, form->HarfsizKutusu->height() / 2));
    delete form;
    form = new AnaForm(VeritabaniModulu::AcikDepo());
    form->Goster();
    QVERIFY(form->HarfsizKutusu->isChecked() && form->EkleriyleKutusu->isChecked());
    form->HarfsizKutusu->setChecked(false);
    form->EkleriyleKutusu->setChecked(false);
}

// F3 and Shift+F3, and a second Enter with the word unchanged, move from
// hit to hit in the article shown, wrapping at the ends; the label says
// which hit is shown.
void SinaMetinArama::isabettenIsabete()
{
    Sec(form, QStringLiteral("Ahmet Işık"), QStringLiteral("Işık Üzerine"));
    form->BulKutusu->setText(QStringLiteral("kitap"));
    form->BulKutusu->setFocus();
    QTest::keyClick(form->BulKutusu, Qt::Key_Return);   // the first Enter runs Bul
    const QString metin = form->MakaleMetniKutusu->Text();
    const auto yerler = AramaModulu::SozcukYerleri(metin, QStringLiteral("kitap"));
    QVERIFY(yerler.size() >= 2);
    const QString n = QString::number(yerler.size());
    QCOMPARE(form->IsabetEtiketi->text(), n + QStringLiteral(" / ") + n);
    QCOMPARE(form->MakaleMetniKutusu->SelStart(), int(yerler.back().first));
    QTest::keyClick(form, Qt::Key_F3);   // past the last: the first, selected
    QCOMPARE(form->IsabetEtiketi->text(), QStringLiteral("1 / ") + n);
    QCOMPARE(form->MakaleMetniKutusu->SelStart(), int(yerler.front().first));
    QCOMPARE(form->MakaleMetniKutusu->SelText().toLower(), QStringLiteral("kitap"));
    QTest::keyClick(form->BulKutusu, Qt::Key_Return);   // the word unchanged: the next
    QCOMPARE(form->IsabetEtiketi->text(), QStringLiteral("2 / ") + n);
    QCOMPARE(form->MakaleMetniKutusu->SelStart(), int(yerler[1].first));
    QTest::keyClick(form, Qt::Key_F3, Qt::ShiftModifier);
    QTest::keyClick(form, Qt::Key_F3, Qt::ShiftModifier);   // before the first: the last
    QCOMPARE(form->IsabetEtiketi->text(), n + QStringLiteral(" / ") + n);
    form->TemizleButonu_Click();
    QVERIFY(form->IsabetEtiketi->text().isEmpty());
}

// Search results show each title with the number of hits the article view
// counts for it, where the whole fits; the titles themselves stay as they were.
void SinaMetinArama::isabetSayilari()
{
    form->EkleriyleKutusu->setChecked(true);
    form->BulKutusu->setText(QStringLiteral("kitap"));
    form->TumundeBulButonu->click();
    QVERIFY(form->MakaleListesi->count() >= 2);
    auto *temsilci = dynamic_cast<SayiliSatirTemsilcisi *>(form->MakaleListesi->itemDelegate());
    QVERIFY(temsilci);
    auto gorunen = [&](int satir) {
        QStyleOptionViewItem s;
        s.initFrom(form->MakaleListesi);
        s.widget = form->MakaleListesi;
        s.rect = form->MakaleListesi->visualRect(form->MakaleListesi->model()->index(satir, 0));
        return temsilci->Gorunen(s, form->MakaleListesi->model()->index(satir, 0));
    };
    QStringList basliklar;
    for (int i = 0; i < form->MakaleListesi->count(); ++i) {
        form->MakaleListesi->setCurrentRow(i);
        const QString etiket = form->IsabetEtiketi->text();
        const QString toplam = etiket.section(QStringLiteral(" / "), 1);
        QVERIFY2(!toplam.isEmpty(), qPrintable(etiket));
        const QString listedekiBaslik = form->MakaleListesi->Metin(i);
        QCOMPARE(gorunen(i), listedekiBaslik + QStringLiteral(" (") + toplam + QLatin1Char(')'));
        basliklar << listedekiBaslik;
    }
    // No room: the title alone.
    form->MakaleListesi->resize(form->MakaleListesi->fontMetrics().horizontalAdvance(basliklar[0]) + 12
                                    + 2 * form->MakaleListesi->frameWidth(),
                                form->MakaleListesi->height());
    QApplication::processEvents();
    QCOMPARE(gorunen(0), basliklar[0]);
    // Back to an author's titles: no numbers.
    form->TemizleButonu_Click();
    QVERIFY(!form->AramaSonucuKipi());
    Sec(form, QStringLiteral("Ahmet Işık"), QStringLiteral("Işık Üzerine"));
    const int satir = form->MakaleListesi->currentRow();
    QCOMPARE(gorunen(satir), form->MakaleListesi->Metin(satir));
    form->EkleriyleKutusu->setChecked(false);
}

QTEST_MAIN(SinaMetinArama)
