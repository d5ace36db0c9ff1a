// Jet's LIKE with Turkish case rules, and the store's search in all bodies.
#include "sina_jet_benzeri.h"

#include "accounts/Kimlikler.h"
#include "BasitJetEslesmesi.h"
#include "search/JetBenzeri.h"
#include "search/MetinDizini.h"
#include "search/TurkceSozcukler.h"
#include "SinaYardimcilari.h"
#include "store/Veritabani.h"
#include "store/VeritabaniModulu.h"
#include "text/TurkceMetin.h"

#include <QFile>
#include <QProcess>
#include <set>
#include <QTest>
#include <map>

namespace {
QStringList KimliklerinBasliklari(Veritabani &vt, const std::vector<qint64> &kimlikler)
{
    QStringList b;
    for (qint64 k : kimlikler)
        b << vt.KimliginBasligi(k)->baslik;
    return b;
}
}

void SinaJetBenzeri::eslesme_data()
{
    QTest::addColumn<QString>("desen");
    QTest::addColumn<QString>("metin");
    QTest::addColumn<bool>("eslesir");
    auto s = [](const char *d, const char *m, bool e) {
        QTest::addRow("%s ~ %s", d, m) << QString::fromUtf8(d) << QString::fromUtf8(m) << e;
    };
    s("*kitap*", "Eski KİTAPLAR", true);
    s("*ışık*", "IŞIK yine", true);
    s("*istanbul*", "ISTANBUL", false);        // that is ıstanbul
    s("*ISTANBUL*", "ıstanbul", true);
    s("*İstanbul*", "istanbul", true);
    s("k?tap*lar", "kitaplar", true);
    s("k?tap*lar", "kutaplarlar", true);
    s("k?tap*lar", "ktaplar", false);
    s("*k#tap*", "bir k1tap", true);
    s("*k#tap*", "bir kitap", false);
    s("[a-c]*", "Balık", true);
    s("[a-c]*", "deniz", false);
    s("[!a-c]*", "deniz", true);
    s("[!a-c]*", "Cam", false);
    s("*[*]*", "yıldız * burada", true);
    s("*[?]*", "soru yok", false);
    s("*[[]*", "a [ b", true);
    s("*[köşeli*", "Deniz [köşeli] 50%", true);   // a lone "[" is itself
    s("[", "[", true);
    s("*[*", "köşesiz", false);
    s("*50%*", "Deniz 50% yüzde", true);         // % and _ are plain in Jet
    s("*_alt*", "yüzde_alt", true);
    s("*_alt*", "yüzdexalt", false);
    s("*'tırnak'*", "'tırnak' \"çift\"", true);
    s("*", "", true);
    s("?", "", false);
    s("a*b*c", "aXbYbZc", true);
    s("a*b*c", "aXbYbZ", false);
    s("*ab", "aab", true);
    s("*ğü?*", "sözlüğün içi", true);
    s("a?b", "a\xF0\x9F\x98\x80" "b", false);   // a character beyond the BMP is two units
    s("*\xF0\x9F\x98\x80*", "gülen \xF0\x9F\x98\x80 yüz", true);
    // The search box turns ' into ´; bodies keep ' or curly quotes.
    s("*Türkiye´nin*", "Türkiye'nin sınırı", true);
    s("*Türkiye´nin*", "Türkiye’nin sınırı", true);
    s("*Türkiye'nin*", "Türkiye‘nin", true);
    s("*Türkiye´nin*", "Türkiye\"nin", false);
}

void SinaJetBenzeri::eslesme()
{
    QFETCH(QString, desen);
    QFETCH(QString, metin);
    QFETCH(bool, eslesir);
    QCOMPARE(JetDeseni(desen).Eslesir(metin), eslesir);
    const QByteArray utf8 = metin.toUtf8();
    QCOMPARE(JetDeseni(desen).Eslesir(utf8.constData(), utf8.size()), eslesir);
}

// Folding keeps positions: one character for one.
void SinaJetBenzeri::katlama_data()
{
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QString>("aranan");
    QTest::addColumn<int>("yer");
    QTest::newRow("İ ve i") << QStringLiteral("BÜYÜK İSTANBUL") << QStringLiteral("istanbul") << 6;
    QTest::newRow("I ve ı") << QStringLiteral("aydınlık IŞIK") << QStringLiteral("ışık") << 9;
    QTest::newRow("I ile i olmaz") << QStringLiteral("ISTANBUL") << QStringLiteral("istanbul") << -1;
    QTest::newRow("satir sonundan sonra") << QStringLiteral("a\nb\nÇiçek") << QStringLiteral("ÇİÇEK") << 4;
}

void SinaJetBenzeri::katlama()
{
    QFETCH(QString, metin);
    QFETCH(QString, aranan);
    QFETCH(int, yer);
    QCOMPARE(TurkceMetin::Katla(metin).size(), metin.size());
    QCOMPARE(int(TurkceMetin::KatlayarakBul(metin, aranan)), yer);
}

void SinaJetBenzeri::tumundeAra_data()
{
    QTest::addColumn<QString>("sozcuk");
    QTest::addColumn<QStringList>("basliklar");
    QTest::newRow("kitap, buyuk harf ve uzun sozcuk") << QStringLiteral("kitap")
        << QStringList{QStringLiteral("Dağ Yolu"), QStringLiteral("Işık Üzerine"), QStringLiteral("Ünal'ın Günlüğü"),
                       QStringLiteral("Zaman")};
    QTest::newRow("joker") << QStringLiteral("k?tap*lar") << QStringList{QStringLiteral("Işık Üzerine"), QStringLiteral("Zaman")};
    QTest::newRow("rakam") << QStringLiteral("k#tap") << QStringList{QStringLiteral("Zaman")};
    QTest::newRow("ışık") << QStringLiteral("ışık") << QStringList{QStringLiteral("Kış Notları")};
    QTest::newRow("istanbul ISTANBUL degil") << QStringLiteral("istanbul") << QStringList{};
    QTest::newRow("yalniz koseli ayrac") << QStringLiteral("[köşeli") << QStringList{QStringLiteral("Deniz")};
    QTest::newRow("SQL gibi") << QStringLiteral("DROP TABLE Makaleler; --") << QStringList{QStringLiteral("Deniz")};
    QTest::newRow("tirnaklar") << QStringLiteral("'tırnak' \"çift\" ´") << QStringList{QStringLiteral("Deniz")};
    QTest::newRow("yuzde yalniz kendisi") << QStringLiteral("0%") << QStringList{QStringLiteral("Deniz")};
    QTest::newRow("yok") << QStringLiteral("bulunmaz") << QStringList{};
}

void SinaJetBenzeri::tumundeAra()
{
    QFETCH(QString, sozcuk);
    QFETCH(QStringList, basliklar);
    SinaOrtami o;
    o.KucukKoleksiyonuAc();
    QCOMPARE(VeritabaniModulu::AcikVeritabani()->MetniIcerenBasliklar(sozcuk), basliklar);
    QCOMPARE(VeritabaniModulu::AcikDepo()->MakaleSayisi(), qint64(7));
    VeritabaniModulu::VeritabaniniKapat();
}

// The index only narrows the candidates: over random texts and patterns
// the store gives exactly what the matcher gives over every row.
void SinaJetBenzeri::dizinliAramaFarksiz()
{
    SinaOrtami o;
    o.KoleksiyonKur();
    Veritabani vt(o.Yol(VeritabaniModulu::VeritabaniDosyasi), Kimlikler{}.VeritabaniParolasi);
    Rastgele rastgele{12345ULL};
    // Kelvin sign folds to k; the emoji is two UTF-16 units; T and L are
    // what a search for t or l looks for beside the small letters.
    const QStringList harfler = Karakterler(QStringLiteral("aaıiIİkkKttTpplLrsşŞçÇ\u212A\U0001F600 '´’"));
    const QString desenHarfleri = QStringLiteral("aıiIİktplrsşŞçÇ ?*#[]!-'´");
    std::vector<Makale> makaleler;
    for (int i = 0; i < 400; ++i) {
        QString metin;
        const int boy = 5 + rastgele(60);
        for (int j = 0; j < boy; ++j)
            metin += rastgele(10) == 0 ? QString(QChar(u'0' + rastgele(10))) : harfler[rastgele(int(harfler.size()))];
        makaleler.push_back(Makale{QStringLiteral("Yazar Ad"), QStringLiteral("B%1").arg(i, 4, 10, QLatin1Char('0')), metin,
                                   QStringLiteral("Yer"), {}});
    }
    vt.TopluEkle(makaleler);
    // Gaps in the row numbers, and two rows with one title, which keep
    // their row order among equal titles.
    for (int i = 0; i < 400; i += 7)
        QVERIFY(vt.BasligaGoreSil(makaleler[size_t(i)].MakaleBasligi));
    std::erase_if(makaleler, [i = 0](const Makale &) mutable { return i++ % 7 == 0; });
    makaleler.push_back(Makale{QStringLiteral("Yazar Ad"), makaleler[5].MakaleBasligi, QStringLiteral("aa kk tt"), QStringLiteral("Yer"), {}});
    vt.Ekle(makaleler.back());
    std::stable_sort(makaleler.begin(), makaleler.end(), [](const Makale &a, const Makale &b) {
        return a.MakaleBasligi < b.MakaleBasligi;
    });
    int cok = 0, az = 0;
    for (int d = 0; d < 400; ++d) {
        QString desen;
        const int boy = 1 + rastgele(7);
        for (int j = 0; j < boy; ++j)
            desen += rastgele(3) == 0 ? QString(desenHarfleri[rastgele(int(desenHarfleri.size()))]) : harfler[rastgele(int(harfler.size()) - 1)];
        const QString yildizli = QLatin1Char('*') + desen + QLatin1Char('*');
        const JetDeseni tam(yildizli);
        QStringList beklenen;
        for (const Makale &m : makaleler) {
            const bool e = BasitJet::Eslesir(yildizli, m.MakaleMetni);
            QCOMPARE(tam.Eslesir(m.MakaleMetni), e);
            const QByteArray u = m.MakaleMetni.toUtf8();
            QCOMPARE(tam.Eslesir(u.constData(), u.size()), e);
            if (e)
                beklenen << m.MakaleBasligi;
        }
        QCOMPARE(vt.MetniIcerenBasliklar(desen), beklenen);
        QCOMPARE(KimliklerinBasliklari(vt, *vt.MetniIcerenKimlikler(desen, {})), beklenen);
        (beklenen.size() > 200 ? cok : az) += beklenen.size() > 0;
    }
    // Both ways of ordering the results were taken.
    QVERIFY(cok > 0 && az > 0);
}

// With the Turkish modes, the index and the readers in place agree with a
// slow reference that folds every body and stems each of its words.
void SinaJetBenzeri::kipliAramaFarksiz()
{
    using namespace TurkceSozcukler;
    SinaOrtami o;
    o.KoleksiyonKur();
    Veritabani vt(o.Yol(VeritabaniModulu::VeritabaniDosyasi), Kimlikler{}.VeritabaniParolasi);
    Rastgele rastgele{424242ULL};
    const QStringList sozluk = QStringLiteral(
        "kitap kitabı kitaplar kitapların kitabe Kitabın ağaç ağacı AĞAÇLAR agaclar şiir Şiir'in siirler kağıt kâğıt "
        "KAĞIDI çağrı CAGRI Çağrıların ılık ILIK ilik İstanbul ISTANBUL'da göz gözlük gözlükçü ev evler evin devlet "
        "Ankara’da ankaralı ürün urunler öğretmen ogretmenlere kalem kalemi kalemlik su suyu")
                                   .split(QLatin1Char(' '));
    const QString harfler = QStringLiteral("aıiİkptlrsşçğüöâ");
    std::vector<Makale> makaleler;
    for (int i = 0; i < 300; ++i) {
        QStringList sozcukler;
        for (int j = 0, n = 2 + rastgele(10); j < n; ++j) {
            if (rastgele(5) == 0) {
                QString s;
                for (int k = 0, m = 1 + rastgele(6); k < m; ++k)
                    s += harfler[rastgele(int(harfler.size()))];
                sozcukler << s;
            } else {
                sozcukler << sozluk[rastgele(int(sozluk.size()))];
            }
        }
        makaleler.push_back(Makale{QStringLiteral("Yazar Ad"), QStringLiteral("B%1").arg(i, 4, 10, QLatin1Char('0')),
                                   sozcukler.join(rastgele(3) ? QStringLiteral(" ") : QStringLiteral(", ")),
                                   QStringLiteral("Yer"), {}});
    }
    vt.TopluEkle(makaleler);
    std::map<std::pair<QString, bool>, QString> anahtarlar;
    auto anahtar = [&](const QString &s, Kip k) {
        auto [yer, yeni] = anahtarlar.try_emplace({s, k.harfsiz});
        if (yeni)
            yer->second = Anahtar(s, k);
        return yer->second;
    };
    int bulunan = 0;
    for (int d = 0; d < 150; ++d) {
        QString desen = sozluk[rastgele(int(sozluk.size()))];
        switch (rastgele(6)) {
        case 0: desen = Harfsiz(desen); break;
        case 1: desen[rastgele(int(desen.size()))] = QLatin1Char('?'); break;
        case 2: desen = desen.left(1 + rastgele(int(desen.size()))) + QLatin1Char('*'); break;
        case 3: desen = TurkceMetin::Buyut(desen); break;
        default: break;
        }
        for (const Kip kip : {Kip{true, false}, Kip{false, true}, Kip{true, true}}) {
            const QString yildizli = QLatin1Char('*') + desen + QLatin1Char('*');
            const bool kokle = kip.ekleriyle && !JokerVar(desen);
            const std::vector<QString> aranan = kokle ? Anahtarlar(desen, kip) : std::vector<QString>{};
            QStringList beklenen;
            for (const Makale &m : makaleler) {
                bool e = kip.harfsiz ? BasitJet::Eslesir(Harfsiz(yildizli), Harfsiz(m.MakaleMetni))
                                     : BasitJet::Eslesir(yildizli, m.MakaleMetni);
                for (const Sozcuk &s : Sozcukler(m.MakaleMetni))
                    e = e || std::count(aranan.begin(), aranan.end(), anahtar(m.MakaleMetni.mid(s.bas, s.uzunluk), kip));
                if (e)
                    beklenen << m.MakaleBasligi;
            }
            QStringList gelen;
            for (const YazarVeBaslik &b : vt.MetniIcerenMakaleler(desen, kip))
                gelen << b.baslik;
            QVERIFY2(gelen == beklenen,
                     qPrintable(QStringLiteral("%1 %2%3").arg(desen, kip.harfsiz ? u"harfsiz " : u"", kip.ekleriyle ? u"ekleriyle" : u"")));
            // As numbers, for the list that reads its titles as it shows them.
            QCOMPARE(KimliklerinBasliklari(vt, *vt.MetniIcerenKimlikler(desen, kip)), beklenen);
            bulunan += !beklenen.isEmpty();
        }
    }
    QVERIFY(bulunan > 100);
}

// The index follows adds, edits, deletes and compaction, and is rebuilt
// when it is stale or missing.
// Long bodies are read a piece at a time for a plain word: a word across
// the pieces' border, or found only in another case far in, still counts.
void SinaJetBenzeri::parcaSinirindaSozcuk()
{
    SinaOrtami o;
    o.KoleksiyonKur();
    Veritabani vt(o.Yol(VeritabaniModulu::VeritabaniDosyasi), Kimlikler{}.VeritabaniParolasi);
    const QString dolgu(2046, QLatin1Char('x'));
    const std::pair<QString, bool> satirlar[] = {
        {dolgu + QStringLiteral("kitap"), true},                          // across 2048
        {QString(2043, QLatin1Char('x')) + QStringLiteral("kitap"), true},   // ends on it
        {dolgu + dolgu + dolgu + QStringLiteral(" KİTAP"), true},          // the matcher's case rules
        {dolgu + dolgu + QStringLiteral("kitaP"), true},
        {dolgu + dolgu + QStringLiteral("kita p kitap"), true},
        {dolgu + QStringLiteral("kitaptan"), true},
        {dolgu + QStringLiteral("ki tap tapki"), false},
    };
    QStringList beklenen;
    std::vector<Makale> m;
    for (size_t i = 0; i < std::size(satirlar); ++i) {
        const QString baslik = QStringLiteral("U%1").arg(i);
        m.push_back(Makale{QStringLiteral("Yazar"), baslik, satirlar[i].first, QStringLiteral("Yer"), {}});
        if (satirlar[i].second)
            beklenen << baslik;
    }
    vt.TopluEkle(m);
    // Few candidates, each looked up; then so many that every row is read.
    QCOMPARE(vt.MetniIcerenBasliklar(QStringLiteral("kitap")), beklenen);
    std::vector<Makale> dolu;
    for (int i = 0; i < 300; ++i) {
        dolu.push_back(Makale{QStringLiteral("Yazar"), QStringLiteral("V%1").arg(i, 3, 10, QLatin1Char('0')),
                              dolgu + QStringLiteral(" bir kitap"), QStringLiteral("Yer"), {}});
        beklenen << dolu.back().MakaleBasligi;
    }
    vt.TopluEkle(dolu);
    QCOMPARE(vt.MetniIcerenBasliklar(QStringLiteral("kitap")), beklenen);

    // Without the Turkish marks each piece is matched folded: two-byte
    // letters cut by the border, and the word past the first piece.
    const std::pair<QString, bool> harfsiz[] = {
        {QString(2045, QLatin1Char('x')) + QStringLiteral("şişesi"), true},
        {QString(2047, QLatin1Char('x')) + QStringLiteral("ŞİŞESİ"), true},
        {dolgu + dolgu + dolgu + QStringLiteral("Şişesi"), true},
        {QString(2044, QLatin1Char('x')) + QStringLiteral("şişe si"), false},
    };
    QStringList bulunacak;
    std::vector<Makale> h;
    for (size_t i = 0; i < std::size(harfsiz); ++i) {
        h.push_back(Makale{QStringLiteral("Yazar"), QStringLiteral("W%1").arg(i), harfsiz[i].first, QStringLiteral("Yer"), {}});
        if (harfsiz[i].second)
            bulunacak << h.back().MakaleBasligi;
    }
    vt.TopluEkle(h);
    QStringList gelen;
    for (const YazarVeBaslik &b : vt.MetniIcerenMakaleler(QStringLiteral("sisesi"), {true, false}))
        gelen << b.baslik;
    QCOMPARE(gelen, bulunacak);
}

void SinaJetBenzeri::dizinBakimi()
{
    SinaOrtami o;
    o.KucukKoleksiyonuAc();
    Veritabani *vt = VeritabaniModulu::AcikVeritabani();
    vt->Ekle(Makale{QStringLiteral("Yeni Yazar"), QStringLiteral("YENİ"), QStringLiteral("zümrüt gibi"), QStringLiteral("Yer"), {}});
    QCOMPARE(vt->MetniIcerenBasliklar(QStringLiteral("ZÜMRÜT")), QStringList{QStringLiteral("YENİ")});
    vt->BasligaGoreGuncelle(QStringLiteral("YENİ"), Makale{QStringLiteral("Yeni Yazar"), QStringLiteral("YENİ"),
                                                            QStringLiteral("yakut gibi"), QStringLiteral("Yer"), {}});
    QCOMPARE(vt->MetniIcerenBasliklar(QStringLiteral("zümrüt")), QStringList{});
    QCOMPARE(vt->MetniIcerenBasliklar(QStringLiteral("yakut")), QStringList{QStringLiteral("YENİ")});
    vt->BasligaGoreSil(QStringLiteral("YENİ"));
    QCOMPARE(vt->MetniIcerenBasliklar(QStringLiteral("yakut")), QStringList{});
    const QStringList kitap = vt->MetniIcerenBasliklar(QStringLiteral("kitap"));
    QCOMPARE(kitap.size(), 4);
    VeritabaniModulu::VeritabaniniKapat();
    // Compaction at the next start keeps it.
    VeritabaniModulu::VeritabaniniAc(o.Klasor(), {});
    QCOMPARE(VeritabaniModulu::AcikVeritabani()->MetniIcerenBasliklar(QStringLiteral("kitap")), kitap);
    // Emptied or dropped behind the program's back (by another program),
    // or of an earlier version (every three characters): made again at the
    // next start.
    for (const char *bozma : {"INSERT INTO MakaleDizini(MakaleDizini) VALUES('delete-all');", "DROP TABLE MakaleDizini;",
                              "DROP TABLE MakaleDizini; CREATE VIRTUAL TABLE MakaleDizini USING fts5(Metin, content='', "
                              "tokenize='trigram case_sensitive 1', detail=none);"}) {
        VeritabaniModulu::VeritabaniniKapat();
        QCOMPARE(QProcess::execute(QStringLiteral("sqlite3"), {o.Yol(VeritabaniModulu::VeritabaniDosyasi), QString::fromUtf8(bozma)}), 0);
        VeritabaniModulu::VeritabaniniAc(o.Klasor(), {});
        QCOMPARE(VeritabaniModulu::AcikVeritabani()->MetniIcerenBasliklar(QStringLiteral("kitap")), kitap);
        QCOMPARE(VeritabaniModulu::AcikVeritabani()->MetniIcerenBasliklar(QStringLiteral("IŞIK")), QStringList{QStringLiteral("Kış Notları")});
        auto k = VeritabaniModulu::AcikVeritabani()->Baglanti().Hazirla("SELECT sql FROM sqlite_master WHERE name = 'MakaleDizini'");
        QVERIFY(k.Adim());
        QVERIFY2(k.Metin(0).contains(QLatin1String("tokenize='ascii'")), qPrintable(k.Metin(0)));
    }
    VeritabaniModulu::VeritabaniniKapat();

    // Our own writes leave the file's stamp whole: small ones in the window's
    // exclusive session, one that spills the engine's cache, and the
    // closing's rewrite after deletes.
    const QString mde = o.Yol(VeritabaniModulu::VeritabaniDosyasi);
    const auto damgaTutuyor = [&] {
        SqliteBaglantisi b(mde, SqliteBaglantisi::Kip::SaltOkunur);
        return b.DamgasiTutuyor();
    };
    QVERIFY(damgaTutuyor());
    VeritabaniModulu::VeritabaniniAc(o.Klasor(), {});
    {
        std::vector<Makale> cokMakale;
        for (int i = 0; i < 3000; ++i)
            cokMakale.push_back(Makale{QStringLiteral("Çok Yazar"), QStringLiteral("Başlık %1").arg(i), QString(2000, QLatin1Char('x')) + QString::number(i),
                                 QStringLiteral("Yer"), {}});
        VeritabaniModulu::AcikVeritabani()->TopluEkle(cokMakale);
        for (int i = 0; i < 2000; ++i)
            VeritabaniModulu::AcikVeritabani()->BasligaGoreSil(QStringLiteral("Başlık %1").arg(i));
    }
    VeritabaniModulu::VeritabaniniKapat();
    QVERIFY(damgaTutuyor());

    // A body changed by another program, the count unchanged: the next
    // opening makes the index again, and the new word is found.
    QCOMPARE(QProcess::execute(QStringLiteral("sqlite3"),
                               {mde, QStringLiteral("UPDATE Makaleler SET MakaleMetni = 'zebercet taşı' WHERE Kimlik = (SELECT min(Kimlik) FROM Makaleler);")}),
             0);
    QVERIFY(!damgaTutuyor());
    VeritabaniModulu::VeritabaniniAc(o.Klasor(), {});
    QCOMPARE(VeritabaniModulu::AcikVeritabani()->MetniIcerenBasliklar(QStringLiteral("zebercet")).size(), 1);
    VeritabaniModulu::VeritabaniniKapat();
    QVERIFY(damgaTutuyor());
}


// A damaged search index is rebuilt from the bodies and the search still
// answers; the store says so once.
void SinaJetBenzeri::bozukDizinYenidenKurulur()
{
    SinaOrtami o;
    o.KucukKoleksiyonuAc();
    VeritabaniModulu::VeritabaniniKapat();
    const QString mde = o.Yol(VeritabaniModulu::VeritabaniDosyasi);
    QCOMPARE(QProcess::execute(QStringLiteral("sqlite3"), {mde, QStringLiteral("UPDATE MakaleDizini_data SET block = randomblob(40) WHERE id > 1;")}), 0);
    {
        // As if the damage had come with our own last write (a bad disk), so
        // that the opening trusts the index until it is read.
        SqliteBaglantisi b(mde);
        b.DamgaKoy(true);
        SqliteIslemKapsami(b).Onayla();
    }
    Veritabani vt(mde, Kimlikler{}.VeritabaniParolasi);
    const QStringList beklenen{QStringLiteral("Dağ Yolu"), QStringLiteral("Işık Üzerine"), QStringLiteral("Ünal'ın Günlüğü"),
                               QStringLiteral("Zaman")};
    // Found damaged at the opening, or else by the search.
    QCOMPARE(vt.MetniIcerenBasliklar(QStringLiteral("kitap")), beklenen);
    QVERIFY(vt.DizinOnarildi());
    QVERIFY(!vt.DizinOnarildi());
    QCOMPARE(vt.MetniIcerenBasliklar(QStringLiteral("kitap")), beklenen);
    QVERIFY(!vt.DizinOnarildi());
    QCOMPARE(vt.Baglanti().Hazirla("INSERT INTO MakaleDizini(MakaleDizini) VALUES('integrity-check')").Adim(), false);
}

namespace {
// Every (run, row) that the index holds, through the engine's own view of it.
std::set<std::pair<QString, qint64>> DizinIcerigiOku(const QString &mde)
{
    SqliteBaglantisi b(mde, SqliteBaglantisi::Kip::SaltOkunur);
    b.Calistir("CREATE VIRTUAL TABLE temp.v USING fts5vocab(main, MakaleDizini, 'instance')");
    std::set<std::pair<QString, qint64>> s;
    auto k = b.Hazirla("SELECT term, doc FROM temp.v");
    while (k.Adim())
        s.emplace(k.Metin(0), k.Tamsayi(1));
    return s;
}
}

void SinaJetBenzeri::arkadaKurulanDizin_data()
{
    QTest::addColumn<QString>("durum");
    QTest::newRow("dizin yok (yedekten geri yüklenmiş)") << QStringLiteral("yok");
    QTest::newRow("eski sürümün dizini") << QStringLiteral("eski");
    QTest::newRow("başka bir program yazmış") << QStringLiteral("baskasi");
    QTest::newRow("kurulurken kapanmış") << QStringLiteral("yarida");
    // An earlier version's file, which does not say: the rows are counted.
    QTest::newRow("yarısı dizinde, söylemeyen dosya") << QStringLiteral("yarida sayacsiz");
    QTest::newRow("eskisi silinirken kapanmış") << QStringLiteral("eskisi yarida");
}

// A collection whose index is missing or stale opens at once; searches
// meanwhile read every body and answer as ever; saves made during the
// build and a closing in the middle of it leave the index exactly what a
// build from the bodies gives.
void SinaJetBenzeri::arkadaKurulanDizin()
{
    QFETCH(QString, durum);
    SinaOrtami o;
    o.KoleksiyonKur();
    const QString mde = o.Yol(VeritabaniModulu::VeritabaniDosyasi);
    const QString parola = Kimlikler{}.VeritabaniParolasi;
    Rastgele r{77ULL};
    const QStringList denenenSozcukler{QStringLiteral("kitap"), QStringLiteral("ışık"), QStringLiteral("çağrı"), QStringLiteral("dağ"),
                             QStringLiteral("İSTANBUL"), QStringLiteral("şiir"), QStringLiteral("yol"), QStringLiteral("zümrüt")};
    const auto govde = [&] {
        QString m;
        for (int j = 0, n = 3 + r(12); j < n; ++j)
            m += denenenSozcukler[r(int(denenenSozcukler.size()))] + (r(3) ? QStringLiteral(" ") : QStringLiteral("lar "));
        return m;
    };
    std::map<QString, QString> model;   // title → body
    {
        Veritabani vt(mde, parola);
        std::vector<Makale> m;
        for (int i = 0; i < 1200; ++i) {
            m.push_back(Makale{QStringLiteral("Yazar"), QStringLiteral("B%1").arg(i, 5, 10, QLatin1Char('0')), govde(), QStringLiteral("Yer"), {}});
            model[m.back().MakaleBasligi] = m.back().MakaleMetni;
        }
        vt.TopluEkle(m);
    }
    const auto bozSqlite3 = [&](const QString &sql) { QCOMPARE(QProcess::execute(QStringLiteral("sqlite3"), {mde, sql}), 0); };
    if (durum == QLatin1String("yok"))
        bozSqlite3(QStringLiteral("DROP TABLE MakaleDizini;"));
    else if (durum == QLatin1String("eski") || durum == QLatin1String("eskisi yarida"))
        bozSqlite3(QStringLiteral("DROP TABLE MakaleDizini; CREATE VIRTUAL TABLE MakaleDizini USING fts5(Metin, content='', "
                                  "tokenize='trigram case_sensitive 1', detail=none); INSERT INTO MakaleDizini(rowid, Metin)"
                                  " SELECT Kimlik, MakaleMetni FROM Makaleler;"));
    else if (durum == QLatin1String("baskasi")) {
        bozSqlite3(QStringLiteral("UPDATE Makaleler SET MakaleMetni = 'zebercet' WHERE Kimlik = 7;"));
        model[QStringLiteral("B00006")] = QStringLiteral("zebercet");
    } else {
        // Half the rows indexed by our own writes: a build cut short.
        SqliteBaglantisi b(mde);
        b.DamgaKoy(true);
        SqliteIslemKapsami islem(b);
        auto oku = b.Hazirla("SELECT Kimlik, MakaleMetni FROM Makaleler WHERE Kimlik % 2 = 0");
        auto sil = b.Hazirla("INSERT INTO MakaleDizini(MakaleDizini, rowid, Metin) VALUES ('delete', ?1, ?2)");
        while (oku.Adim()) {
            const QByteArray s = MetinDizini::Sozcukler(oku.Metin(1));
            sil.Bagla(1, oku.Tamsayi(0)).Bagla(2, std::string_view(s.constData(), size_t(s.size())));
            sil.Adim();
            sil.Sifirla();
        }
        if (durum == QLatin1String("yarida"))
            b.Calistir("UPDATE Bakim SET DizinEksik = 1");
        else
            b.Calistir("DROP TABLE Bakim");
        islem.Onayla();
    }
    const auto denetle = [&](Veritabani &vt) {
        for (const QString &s : {QStringLiteral("kitap"), QStringLiteral("IŞIK"), QStringLiteral("k?tap*lar"), QStringLiteral("zebercet")}) {
            const JetDeseni d(QString(QLatin1Char('*') + s + QLatin1Char('*')));
            QStringList beklenen;
            for (const auto &[modelBasligi, metin] : model)
                if (d.Eslesir(metin))
                    beklenen << modelBasligi;
            QCOMPARE(vt.MetniIcerenBasliklar(s), beklenen);
        }
        // By the stem, while the index is partly built and after saves.
        using TurkceSozcukler::Kip;
        for (const auto &[s, kip] : {std::pair{QStringLiteral("kitaplar"), Kip{false, true}}, std::pair{QStringLiteral("isiklar"), Kip{true, true}}}) {
            const TurkceSozcukler::KipliDesen d(s, kip);
            QStringList beklenen, gelen;
            for (const auto &[modelBasligi, metin] : model)
                if (d.Eslesir(QStringView(metin)))
                    beklenen << modelBasligi;
            for (const YazarVeBaslik &b : vt.MetniIcerenMakaleler(s, kip))
                gelen << b.baslik;
            QCOMPARE(gelen, beklenen);
        }
    };
    if (durum == QLatin1String("eskisi yarida")) {
        // Set aside at the opening, and the program gone before its build.
        Veritabani vt(mde, parola, Veritabani::DizinKurulusu::Arkada);
    }
    int sira = 0;
    for (int acilis = 0; acilis < 2; ++acilis) {
        Veritabani vt(mde, parola, Veritabani::DizinKurulusu::Arkada);
        denetle(vt);
        // Saves before the build has reached their rows, and while it runs,
        // checked by searches.
        for (int i = 0; i < 80; ++i, ++sira) {
            if (i == 40)
                vt.DiziniKurmayaBasla();
            const QString modelBasligi = QStringLiteral("B%1").arg(r(1200), 5, 10, QLatin1Char('0'));
            if (sira % 3 == 0) {
                const Makale m{QStringLiteral("Yazar"), QStringLiteral("Y%1").arg(sira), govde(), QStringLiteral("Yer"), {}};
                vt.Ekle(m);
                model[m.MakaleBasligi] = m.MakaleMetni;
            } else if (!model.count(modelBasligi)) {
                continue;
            } else if (sira % 3 == 1) {
                const QString yeni = govde();
                QVERIFY(vt.BasligaGoreGuncelle(modelBasligi, Makale{QStringLiteral("Yazar"), modelBasligi, yeni, QStringLiteral("Yer"), {}}));
                model[modelBasligi] = yeni;
            } else {
                QVERIFY(vt.BasligaGoreSil(modelBasligi));
                model.erase(modelBasligi);
            }
            if (i % 10 == 0)
                denetle(vt);
        }
        if (acilis == 0)
            continue;   // closed at whatever point the build had reached
        vt.DiziniBekle();
        QVERIFY(!vt.DizinDurumu().suruyor);
        denetle(vt);
    }
    {
        Veritabani vt(mde, parola);
        QCOMPARE(vt.Baglanti().TabloVarMi("MakaleDizini_eski"), false);
        denetle(vt);
        auto k = vt.Baglanti().Hazirla("SELECT (SELECT count(*) FROM MakaleDizini), (SELECT count(*) FROM Makaleler)");
        QVERIFY(k.Adim());
        QCOMPARE(k.Tamsayi(0), k.Tamsayi(1));
        vt.Baglanti().Calistir("INSERT INTO MakaleDizini(MakaleDizini, rank) VALUES ('integrity-check', 0)");
    }
    // The same as an index made at once from the bodies.
    const auto icerik = DizinIcerigiOku(mde);
    const QString kopya = o.Yol(QStringLiteral("kopya.mde"));
    QVERIFY(QFile::copy(mde, kopya));
    QCOMPARE(QProcess::execute(QStringLiteral("sqlite3"), {kopya, QStringLiteral("DROP TABLE MakaleDizini;")}), 0);
    { Veritabani vt(kopya, parola); }
    QCOMPARE(icerik.size(), DizinIcerigiOku(kopya).size());
    QVERIFY(icerik == DizinIcerigiOku(kopya));
}

QTEST_GUILESS_MAIN(SinaJetBenzeri)
