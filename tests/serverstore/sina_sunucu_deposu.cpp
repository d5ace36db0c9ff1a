// The collection on a PostgreSQL server that the tests start themselves.
#include "sina_sunucu_deposu.h"

#include "SinaYardimcilari.h"
#include "base/DizgeTablosu.h"
#include "articles/DegistirFormu.h"
#include "exchange/Aktarim.h"
#include "articles/EkleFormu.h"
#include "articles/SilFormu.h"
#include "controls/ZenginMetinKutusu.h"
#include "mainwindow/AnaForm.h"
#include "search/TurkceSozcukler.h"
#include "serverstore/SunucuDeposu.h"
#include "store/Veritabani.h"
#include "store/VeritabaniModulu.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QThread>
#include <QElapsedTimer>
#include <csignal>
#include <QTest>
#include <functional>
#include <algorithm>
#include <atomic>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Kip = TurkceSozcukler::Kip;

// The name serves as both database and role, as Bag assumes when it builds a second connection. A
// database is first created, then filled through one store, then opened again through another. The
// caller thus gets a store that has gone through the ordinary opening with its checks, not the one
// that built the tables.
std::unique_ptr<SunucuDeposu> Kur(OzelPostgres &pg, const QString &ad, const std::vector<Makale> &makaleler, const QString &secenekler = {})
{
    const QString b = pg.VeritabaniKur(ad, QStringLiteral("gizli-parola"), secenekler);
    {
        // Acilis::Bos is what lets an empty database be opened; the plain opening ends with
        // TabloYok there, as the row "bos veritabani" of kotuGirdiler shows. The block closes this
        // connection before the second is made.
        SunucuDeposu bos(b, SunucuDeposu::Acilis::Bos);
        bos.KoleksiyonuKur([&](const auto &ekle) {
            for (const Makale &m : makaleler)
                ekle(m);
        });
    }
    return std::make_unique<SunucuDeposu>(b);
}

// Baglanti takes database, role and password in that order. Tests that need a reading or writing
// role call it themselves with the same database and another role.
QString Bag(OzelPostgres &pg, const QString &ad)
{
    return pg.Baglanti(ad, ad, QStringLiteral("gizli-parola"));
}

// What the windows read of a store, as one text to compare.
QStringList Okunan(MakaleDeposu &d)
{
    // Entries carry a label or the author's name, so that when two lists differ the first unequal
    // entry tells which read differs.
    QStringList s;
    QStringList yazarlar;
    d.YazarlariGez([&](std::string_view y) { yazarlar << QString::fromUtf8(y.data(), qsizetype(y.size())); });
    s << QStringLiteral("yazarlar: ") + yazarlar.join(QLatin1Char('|'));
    // This read promises no order, so two stores may give the same names differently. Sorting here
    // leaves just the names to compare, while the ordered list above is compared as it comes.
    QStringList sirasiz = d.YazarlarSirasiz();
    sirasiz.sort();
    s << QStringLiteral("sırasız: ") + sirasiz.join(QLatin1Char('|'));
    // Two names are added to those the store gave: one in capitals with the dotted İ, to see
    // whether both stores match case alike, and one meant to have no titles, whose empty answer
    // must be the same too.
    for (const QString &y : yazarlar + QStringList{QStringLiteral("ALİ VELİ"), QStringLiteral("yok")}) {
        const QStringList b = d.YazarinBasliklari(y);
        s << y + QStringLiteral(": ") + b.join(QLatin1Char('|'));
        for (const QString &baslik : b) {
            // A title is read once with its author and once without. Where two authors share a
            // title, the second read shows which of them the store picks, and both stores must
            // pick the same.
            for (const QString &kimin : {y, QString()}) {
                const auto m = d.BasligaGore(baslik, kimin);
                s << (m ? QStringList{m->YazarAdi, m->MakaleBasligi, m->MakaleMetni, m->YayimYeri, m->YayimTarihi}.join(QLatin1Char('/'))
                        : QStringLiteral("yok"));
            }
        }
    }
    QStringList sira;
    // The numbers themselves are not compared, since two stores need not number alike. They are
    // turned into author and title, and a number without a title becomes "?", which shows up as a
    // difference.
    for (qint64 k : d.BaslikSirasindakiKimlikler()) {
        const auto b = d.KimliginBasligi(k);
        sira << (b ? b->yazar + QLatin1Char('/') + b->baslik : QStringLiteral("?"));
    }
    s << QStringLiteral("sıra: ") + sira.join(QLatin1Char('|'));
    QStringList hepsi;
    // The walk hands over bytes, turned into text inside the callback, so nothing of the passed
    // record is kept after it returns. Ayrintilar is not among the joined fields;
    // kaydinKalaniVeOncekiSurum compares it.
    d.HepsiniGez([&](const MakaleBaytlari &m) {
        const Makale t = m.Metinler();
        hepsi << QStringList{t.YazarAdi, t.MakaleBasligi, t.MakaleMetni, t.YayimYeri, t.YayimTarihi}.join(QLatin1Char('/'));
    });
    s << QStringLiteral("hepsi: ") + hepsi.join(QLatin1Char('|'));
    s << QStringLiteral("sayı: %1").arg(d.MakaleSayisi());
    return s;
}

// The order of the results is kept as the store gives it, so comparing two such lists compares the
// ordering of the matches as well as their set.
QStringList Bulunan(MakaleDeposu &d, const QString &desen, Kip kip)
{
    QStringList s;
    for (const YazarVeBaslik &b : d.MetniIcerenMakaleler(desen, kip))
        s << b.yazar + QLatin1Char('/') + b.baslik;
    return s;
}

// The same through the numbers the window holds, where the store offers
// them; nothing otherwise.
std::optional<QStringList> KimlikleBulunan(MakaleDeposu &d, const QString &desen, Kip kip)
{
    // An absent answer is not an empty one: nullopt says that the store gives no numbers for this
    // search, an empty list that it looked and found nothing. aramaFarksiz compares the second and
    // passes over the first.
    const auto kimlikler = d.MetniIcerenKimlikler(desen, kip);
    if (!kimlikler)
        return std::nullopt;
    QStringList s;
    for (const auto &b : d.KimliklerinBasliklari(kimlikler->data(), kimlikler->size()))
        s << (b ? b->yazar + QLatin1Char('/') + b->baslik : QStringLiteral("?"));
    return s;
}

// A server that says it is PostgreSQL 9.6 and takes anyone.
class EskiSunucu {
public:
    // Socket, port and listening are all ready before the thread starts and before the constructor
    // returns. A client may therefore connect at once: until accept runs, its connection waits in
    // the queue that listen made.
    EskiSunucu()
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        // Loopback keeps the socket off the network. The port is left at zero by the empty
        // initialiser, so the kernel picks a free one and no fixed port can be taken already;
        // getsockname reads it back below.
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr *>(&a), sizeof a);
        socklen_t n = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr *>(&a), &n);
        port_ = ntohs(a.sin_port);
        ::listen(fd_, 1);
        // One connection is served and then the thread ends. It has to be a thread of its own,
        // because the test itself is busy as the client while these answers are written.
        t_ = std::thread([this] {
            const int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0)
                return;
            // The packet is read to get it out of the way and is not looked into. The connection
            // string of this row turns sslmode and gssencmode off, so that the client opens with
            // the startup packet and not with a request for encryption.
            char al[1024];
            (void)::read(c, al, sizeof al);   // the startup packet
            QByteArray y;
            auto ileti = [&](char iletiTuru, const QByteArray &govde) {
                // A message is a type byte, a length in network order and a body. The length
                // counts its own four bytes but not the type byte: 'Z' with the body "I" has
                // length 5 and takes 6 bytes.
                y += iletiTuru;
                const quint32 boy = htonl(quint32(govde.size() + 4));
                y += QByteArray(reinterpret_cast<const char *>(&boy), 4) + govde;
            };
            // An authentication message with the code zero says that the login is accepted, so no
            // password is asked for and the client goes on to read the server's parameters.
            ileti('R', QByteArray(4, '\0'));
            // The size is given by hand because the text has zero bytes inside, at which a plain C
            // string would end: 14 for the name, 1, 6 for the value and 1 make 22. The next one is
            // 15 + 1 + 4 + 1 = 21.
            ileti('S', QByteArray("server_version\0009.6.24\0", 22));
            ileti('S', QByteArray("client_encoding\0UTF8\0", 21));
            ileti('K', QByteArray(8, '\1'));
            // This message ends the login for the client. All five are gathered in y and written
            // together; the read after the write then holds the connection open until the client
            // sends something or leaves, so the answer is not cut off.
            ileti('Z', "I");
            (void)::write(c, y.constData(), size_t(y.size()));
            (void)::read(c, al, sizeof al);
            ::close(c);
        });
    }
    // Shutting the listening socket down wakes an accept that no client ever reached; it then
    // fails and the thread returns. Without that the join could wait for good, and a std::thread
    // still joinable when destroyed ends the program.
    ~EskiSunucu()
    {
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        t_.join();
    }
    // In host byte order, to be put straight into a connection string by kotuGirdiler.
    int port_ = 0;

private:
    // The listening socket. The accepted one belongs to the thread, which closes it itself.
    int fd_ = -1;
    std::thread t_;
};

} // namespace

// The environment is set before the first connection because libpq looks at it whenever it
// connects. A failed check here makes Qt Test skip all the tests, which is right, as none can run
// without the server.
void SinaSunucuDeposu::initTestCase()
{
    // Only what a test gives: no ~/.pgpass or service of the machine's.
    qputenv("PGPASSFILE", "/nonexistent/pgpass");
    qputenv("PGSERVICEFILE", "/nonexistent/pg_service.conf");
    // A server silent this long is taken for gone (yanitsizSunucu).
    qputenv("DERVANA_SUNUCU_BEKLEME_MS", "4000");
    QString neden;
    QVERIFY2(pg_.Baslat(&neden), qPrintable(neden));
}

// Every read the windows make gives on the server what the file gives,
// before and after the same changes: Turkish order and case, equal titles
// of two authors, an empty date, an author that reads as SQL.
void SinaSunucuDeposu::yerelleAyni()
{
    std::vector<Makale> makaleler = KucukKoleksiyon();
    makaleler.push_back({QStringLiteral("Ali Veli"), QStringLiteral("Zaman"), QStringLiteral("Başka bir zaman."), QStringLiteral("İzmir"), {}});
    // Quotes, dollar signs, backslashes and the wildcards of LIKE in author, title and body: a
    // value pasted into a statement without quoting would break it or run as part of it, and an
    // unescaped % or _ would match other titles.
    makaleler.push_back({QStringLiteral("x'); DROP TABLE dervana_makaleler; --"), QStringLiteral("50% _alt\\çizgi"),
                         QStringLiteral("$1 ve $$ ve ' ve \\"), QStringLiteral("Yer"), QStringLiteral("1 Ocak 2001")});
    // Equal to the title "Zaman" added above except for its case, so the order among such titles
    // and the choice made without an author are both put to the test.
    makaleler.push_back({QStringLiteral("Çetin Öz"), QStringLiteral("zaman"), QStringLiteral("küçük harfle"), QStringLiteral("Yer"), {}});
    // Persons: two in one field, a braced surname, a body's name.
    makaleler.push_back({QStringLiteral("Sepp Hochreiter, Jürgen Schmidhuber"), QStringLiteral("Uzun"), QStringLiteral("m"), QStringLiteral("Yer"), {}});
    // He stands alone here and second in the record before, so the list of persons must name him
    // once and give him both titles.
    makaleler.push_back({QStringLiteral("Jürgen Schmidhuber"), QStringLiteral("Tek"), QStringLiteral("m"), QStringLiteral("Yer"), {}});
    makaleler.push_back({QStringLiteral("Juan {de Lara}, {Türk Tarih Kurumu}"), QStringLiteral("Ortak"), QStringLiteral("m"), QStringLiteral("Yer"), {}});
    SinaOrtami o;
    o.KoleksiyonKur();
    Veritabani yerel(o.Yol(VeritabaniModulu::VeritabaniDosyasi), Kimlikler{}.VeritabaniParolasi);
    yerel.TopluEkle(makaleler);
    // Both stores get the same vector in the same order, so ties that are settled by the order of
    // adding should come out alike.
    auto sunucu = Kur(pg_, QStringLiteral("ayni"), makaleler);
    QCOMPARE(Okunan(*sunucu), Okunan(yerel));

    const Makale yeni{QStringLiteral("Ömer Ünlü"), QStringLiteral("Işık Üzerine"), QStringLiteral("Yeni metin"), QStringLiteral("Bursa"), QStringLiteral("2024")};
    // The steps run through the common base class, on the file first and the server second. The
    // checks inside hold both to the same yes or no; the comparison after the loop holds them to
    // the same contents.
    for (MakaleDeposu *d : std::initializer_list<MakaleDeposu *>{&yerel, sunucu.get()}) {
        // Title and author are given in another case than stored, so an update must find its
        // article without regard to case.
        QVERIFY(d->BasligaGoreGuncelle(QStringLiteral("ZAMAN"), yeni, QStringLiteral("ali veli")));
        // The article is named by its second author alone, and the new text replaces that person.
        // The stored persons must follow the edit, which the check for "Ayşe Kara" below looks at.
        QVERIFY(d->BasligaGoreGuncelle(QStringLiteral("Uzun"), {QStringLiteral("Sepp Hochreiter, Ayşe Kara"), QStringLiteral("Uzun"), QStringLiteral("m"),
                                                               QStringLiteral("Yer"), {}},
                                       QStringLiteral("Jürgen Schmidhuber")));
        // A part of a name is not a person: "Juan" must not match "Juan de Lara". The article must
        // also survive this step, because the next one deletes it by its other author, named
        // without the braces.
        QVERIFY(!d->BasligaGoreSil(QStringLiteral("Ortak"), QStringLiteral("Juan")));
        QVERIFY(d->BasligaGoreSil(QStringLiteral("Ortak"), QStringLiteral("Türk Tarih Kurumu")));
        QVERIFY(d->BasligaGoreSil(QStringLiteral("kış notları")));
        QVERIFY(!d->BasligaGoreSil(QStringLiteral("Yok Böyle")));
        d->Ekle(makaleler.front());
        auto toplu = d->TopluEkleyiciAc();
        QVERIFY(!toplu->Ekle(makaleler[2]));   // stored, to the byte
        // One space more at the end makes it another article. The bulk adder thus judges a repeat
        // by the whole content and not by author and title.
        Makale benzer = makaleler[2];
        benzer.MakaleMetni += QLatin1Char(' ');
        QVERIFY(toplu->Ekle(benzer));
        toplu->Onayla();
        auto birakilan = d->TopluEkleyiciAc();
        birakilan->Ekle(yeni);   // not committed: not kept
    }
    QCOMPARE(Okunan(*sunucu), Okunan(yerel));
    QVERIFY(sunucu->Yazilabilir());
    QCOMPARE(sunucu->YazarinBasliklari(QStringLiteral("Ayşe Kara")), QStringList{QStringLiteral("Uzun")});
    // The one article of this author was deleted by way of its other author, so he must have left
    // the list as well; a person row left behind would still show him.
    QVERIFY(!sunucu->YazarlarSirasiz().contains(QStringLiteral("Juan de Lara")));
}

// On random collections and words, in the four modes, the server gives
// exactly what the file gives (which its own tests hold to a slow
// reference), whatever the server's locale: C, and Turkish under ICU.
void SinaSunucuDeposu::aramaFarksiz()
{
    // The fixed seed makes collection, patterns and edits the same in each run, so a failure comes
    // back when the test is run again. A new draw anywhere shifts all that come after it.
    Rastgele rastgele{20261219ULL};
    const QStringList sozluk = QStringLiteral(
        "kitap kitabı kitaplar kitapların kitabe Kitabın ağaç ağacı AĞAÇLAR agaclar şiir Şiir'in siirler kağıt kâğıt "
        "KAĞIDI çağrı CAGRI Çağrıların ılık ILIK ilik İstanbul ISTANBUL'da göz gözlük ev evler Ankara’da ürün "
        "50% yüzde_alt ters\\çizgi [köşeli] k1tap")
                                   .split(QLatin1Char(' '));
    // Characters that strain case and trigrams: the four Turkish i letters, the Kelvin sign, whose
    // lower case is a plain k, a character that takes two UTF-16 units, two kinds of apostrophe,
    // LIKE's wildcards and a line end.
    const QStringList harfler = Karakterler(QStringLiteral("aaıiIİkkKtpplrsşŞçÇğüâ\u212A\U0001F600 '´’%_\\\n"));
    std::vector<Makale> makaleler;
    for (int i = 0; i < 300; ++i) {
        QStringList sozcukler;
        for (int j = 0, n = 2 + rastgele(10); j < n; ++j) {
            QString s;
            // One word in four is built from one to six random characters, the others come from
            // the word list. The list gives stems that match often, the random ones odd texts that
            // no list would think of.
            if (rastgele(4) == 0)
                for (int k = 0, m = 1 + rastgele(6); k < m; ++k)
                    s += harfler[rastgele(int(harfler.size()))];
            else
                s = sozluk[rastgele(int(sozluk.size()))];
            sozcukler << s;
        }
        // Titles repeat, in two cases, so that the order of equal titles counts.
        const QString baslik = QStringLiteral("%1 B%2").arg(rastgele(2) ? QStringLiteral("Işık") : QStringLiteral("ışık")).arg(rastgele(120));
        makaleler.push_back({QStringLiteral("Yazar %1").arg(rastgele(9)), baslik, sozcukler.join(rastgele(3) ? QStringLiteral(" ") : QStringLiteral(", ")),
                             QStringLiteral("Yer"), {}});
    }
    SinaOrtami o;
    o.KoleksiyonKur();
    Veritabani yerel(o.Yol(VeritabaniModulu::VeritabaniDosyasi), Kimlikler{}.VeritabaniParolasi);
    yerel.TopluEkle(makaleler);
    auto sunucu = Kur(pg_, QStringLiteral("arama"), makaleler);
    // A database in Turkish under ICU, where the server's own lower case
    // and trigrams read I and ı as Turkish does: the same answers.
    auto turkce = Kur(pg_, QStringLiteral("arama_tr"), makaleler,
                      QStringLiteral("TEMPLATE template0 LOCALE_PROVIDER icu ICU_LOCALE 'tr-TR' LOCALE 'C.UTF-8'"));
    // The signs that mean something in a pattern or in LIKE. Case 1 below puts one in place of a
    // letter, so "kitap" may become "ki?ap" or "ki%ap".
    const QString desenHarfleri = QStringLiteral("?*#[]!%_\\");
    // These guard against a test that passes by finding nothing: the first counts searches with
    // results, the second those the server also answered by number. Both are held to a lower bound
    // at the end.
    int bulunan = 0, numarali = 0;
    auto karsilastir = [&](int kac) {
        for (int d = 0; d < kac; ++d) {
            QString desen = sozluk[rastgele(int(sozluk.size()))];
            // Five of the seven draws change the word: marks removed, a sign put in, cut with a
            // star (three letters of "kitap" give "kit*"), two random characters, or a piece of at
            // most three from inside. The other two leave it whole. Short pieces matter because
            // they may hold no full trigram.
            switch (rastgele(7)) {
            case 0: desen = TurkceSozcukler::Harfsiz(desen); break;
            case 1: desen[rastgele(int(desen.size()))] = desenHarfleri[rastgele(int(desenHarfleri.size()))]; break;
            case 2: desen = desen.left(1 + rastgele(int(desen.size()))) + QLatin1Char('*'); break;
            case 3: desen = harfler[rastgele(int(harfler.size()))] + harfler[rastgele(int(harfler.size()))]; break;
            case 4: desen = desen.mid(rastgele(int(desen.size())), 3); break;
            default: break;
            }
            // The two values are harfsiz and ekleriyle, in that order, so the list runs through
            // the plain search, each box alone and both together.
            for (const Kip kip : {Kip{}, Kip{true, false}, Kip{false, true}, Kip{true, true}}) {
                // The file's answer is the measure for both servers. It is taken once for each
                // pattern and mode, and a server must match it in order as well as in content.
                const QStringList beklenen = Bulunan(yerel, desen, kip);
                QCOMPARE(Bulunan(*turkce, desen, kip), beklenen);
                const QStringList gelen = Bulunan(*sunucu, desen, kip);
                QVERIFY2(gelen == beklenen, qPrintable(QStringLiteral("%1 %2%3").arg(desen).arg(kip.harfsiz).arg(kip.ekleriyle)));
                if (const auto kimlikle = KimlikleBulunan(*sunucu, desen, kip)) {
                    QVERIFY2(*kimlikle == beklenen, qPrintable(desen));
                    ++numarali;
                }
                bulunan += !beklenen.isEmpty();
            }
        }
    };
    karsilastir(160);
    // The same after edits and deletions on both: words come and go.
    for (int i = 0; i < 60; ++i) {
        // Drawn from the original list and not from what is stored, so one article may come up
        // again after it was deleted or changed. The answer may then be no, and file and server
        // must agree on that too.
        const Makale &m = makaleler[size_t(rastgele(int(makaleler.size())))];
        Makale yeni = m;
        yeni.MakaleMetni = sozluk[rastgele(int(sozluk.size()))] + QLatin1Char(' ') + harfler[rastgele(int(harfler.size()))] + QStringLiteral("yeni");
        // Twenty of the sixty rounds delete. The other forty edit and then add the original again,
        // so that its old words come back in a new record while the edited one no longer has them.
        if (i % 3 == 0) {
            QCOMPARE(sunucu->BasligaGoreSil(m.MakaleBasligi, m.YazarAdi), yerel.BasligaGoreSil(m.MakaleBasligi, m.YazarAdi));
            turkce->BasligaGoreSil(m.MakaleBasligi, m.YazarAdi);
        } else {
            QCOMPARE(sunucu->BasligaGoreGuncelle(m.MakaleBasligi, yeni, m.YazarAdi), yerel.BasligaGoreGuncelle(m.MakaleBasligi, yeni, m.YazarAdi));
            turkce->BasligaGoreGuncelle(m.MakaleBasligi, yeni, m.YazarAdi);
            turkce->Ekle(m);
            sunucu->Ekle(m);
            yerel.Ekle(m);
        }
    }
    // Run after the edits, this looks for what a search index may do wrong when records change:
    // keep a word that is gone, or miss one that came.
    karsilastir(80);
    // The two runs make (160 + 80) x 4 = 960 searches, of which more than 250 must have found
    // something.
    QVERIFY(bulunan > 250);
    QVERIFY(numarali > 50);
    // Titles by number, many at once: in the order asked, a number no
    // longer there as nothing, each as asked alone.
    std::vector<qint64> kimlikler = *sunucu->MetniIcerenKimlikler(QStringLiteral("kitap"), Kip{});
    // Enough numbers for the insertion at index 3 to fall inside the list, with real ones on both
    // sides.
    QVERIFY(kimlikler.size() > 10);
    // Backwards, so that an answer in the store's own order, and not in the order asked, would be
    // caught.
    std::reverse(kimlikler.begin(), kimlikler.end());
    // A number that no article has. Its place must come back empty and must not close up, or the
    // titles after it would belong to the wrong numbers.
    kimlikler.insert(kimlikler.begin() + 3, -7);
    const auto hepsi = sunucu->KimliklerinBasliklari(kimlikler.data(), kimlikler.size());
    QCOMPARE(hepsi.size(), kimlikler.size());
    for (size_t i = 0; i < kimlikler.size(); ++i) {
        const auto tek = sunucu->KimliginBasligi(kimlikler[i]);
        QCOMPARE(hepsi[i].has_value(), tek.has_value());
        if (tek)
            QCOMPARE(hepsi[i]->yazar + hepsi[i]->baslik, tek->yazar + tek->baslik);
    }
    QVERIFY(!hepsi[3]);
}

// Two copies edit one article, each step of one between any two of the
// other's: a save is taken only when no other save came between its
// reading and it; nothing is ever lost, and a deletion is told apart.
void SinaSunucuDeposu::surumCakismasi()
{
    const Makale ilk{QStringLiteral("Yazar"), QStringLiteral("Başlık"), QStringLiteral("ilk"), QStringLiteral("Yer"), {}};
    auto a = Kur(pg_, QStringLiteral("surum"), {ilk});
    // The second copy is a connection of its own to the same database, so what the two know of
    // each other's saves comes through the server.
    SunucuDeposu b(Bag(pg_, QStringLiteral("surum")));
    // Steps: 'a'/'b' read, 'A'/'B' save; and 'S' when b deletes instead of saving.
    for (const char *s : {"abAB", "abBA", "aAbB", "baAB", "baBA", "bBaA", "abAS", "abSA", "aAbS", "baSA", "baAS"}) {
        const QString sira = QString::fromLatin1(s);
        // The answer is of no interest, hence the "or true": a round that ended in a deletion left
        // nothing to remove. What counts is that each round starts from one fresh record.
        QVERIFY(a->BasligaGoreSil(ilk.MakaleBasligi) || true);
        a->Ekle(ilk);
        // What each copy read last, with its version; the index is 0 for a and 1 for b. A save is
        // judged by this, not by what the store holds at the time of saving.
        std::optional<MakaleDeposu::Surumlu> okunan[2];
        int kayitlar = 0;            // saves taken so far
        int okundugunda[2] = {0, 0}; // that count when each read
        QString son = ilk.MakaleMetni;
        bool silindi = false;
        for (QChar adim : sira) {
            // Small and capital letters of one copy give the same index. 'S' is neither, and so
            // falls to b, the copy that deletes.
            const int i = adim.toLower() == QLatin1Char('a') ? 0 : 1;
            MakaleDeposu &d = i == 0 ? static_cast<MakaleDeposu &>(*a) : b;
            if (adim.isLower()) {
                okunan[i] = d.SurumuyleOku(ilk.MakaleBasligi, ilk.YazarAdi);
                QVERIFY(okunan[i]);
                okundugunda[i] = kayitlar;
            } else if (adim == QLatin1Char('S')) {
                QVERIFY(b.BasligaGoreSil(ilk.MakaleBasligi, ilk.YazarAdi));
                silindi = true;
            } else {
                Makale yeni = ilk;
                yeni.MakaleMetni = sira + adim;
                const auto sonuc = d.SurumuyleGuncelle(*okunan[i], yeni, false);
                // Deletion is asked first because it does not raise kayitlar: in "abSA" the counts
                // are still equal when a saves, yet the answer must be Silinmis. In "abAB" b read
                // at 0 and one save has been taken since, so b's save must give Degismis.
                const auto beklenen = silindi ? MakaleDeposu::KayitSonucu::Silinmis
                    : kayitlar == okundugunda[i] ? MakaleDeposu::KayitSonucu::Kaydedildi
                                                 : MakaleDeposu::KayitSonucu::Degismis;
                QVERIFY2(sonuc == beklenen, qPrintable(sira + QLatin1Char(' ') + adim));
                // A save that was taken becomes the text expected at the end. A refused one must
                // have changed nothing, and is then repeated with force. In "abAB" that leaves
                // "abABB", the sequence with b's step added.
                if (sonuc == MakaleDeposu::KayitSonucu::Kaydedildi) {
                    ++kayitlar;
                    son = yeni.MakaleMetni;
                } else {
                    // Saved anyway, after the message: over the newer one, or anew.
                    QCOMPARE(d.SurumuyleGuncelle(*okunan[i], yeni, true), MakaleDeposu::KayitSonucu::Kaydedildi);
                    son = yeni.MakaleMetni;
                    silindi = false;
                    ++kayitlar;
                }
            }
        }
        const auto kalan = b.BasligaGore(ilk.MakaleBasligi, ilk.YazarAdi);
        // The article may be missing at the end only where the last word was a deletion, as in
        // "abAS". In "abSA" the forced save has put it back and cleared silindi.
        QVERIFY(kalan || silindi);
        if (kalan)
            QCOMPARE(kalan->MakaleMetni, son);
        // One record, not two: a forced save over a newer version must replace it, and one after a
        // deletion must add a single article.
        QCOMPARE(a->MakaleSayisi(), qint64(silindi ? 0 : 1));
    }
}

// Saves of one version at the same moment from many connections: exactly
// one is taken, every time.
void SinaSunucuDeposu::esZamanliKayit()
{
    const Makale ilk{QStringLiteral("Yazar"), QStringLiteral("Yarış"), QStringLiteral("0"), QStringLiteral("Yer"), {}};
    auto kur = Kur(pg_, QStringLiteral("yaris"), {ilk});
    const QString yarisBaglantisi = Bag(pg_, QStringLiteral("yaris"));
    constexpr int Kopya = 6, Tur = 30;
    // hazir counts arrivals, two for each thread and round: one after reading, one after saving.
    // tur is the latest round whose saves may start; -1 holds all threads back before the first.
    std::atomic<int> hazir{0}, tur{-1};
    std::atomic<int> alinan[Tur] = {};
    std::vector<std::thread> iplikler;
    std::atomic<bool> hata{false};
    for (int k = 0; k < Kopya; ++k)
        iplikler.emplace_back([&, k] {
            try {
                SunucuDeposu d(yarisBaglantisi);
                for (int t = 0; t < Tur; ++t) {
                    const auto okunan = d.SurumuyleOku(ilk.MakaleBasligi, ilk.YazarAdi);
                    ++hazir;
                    // All wait here with their version in hand. Without the gate a fast thread
                    // could save before a slow one had read, and the slow one would then rightly
                    // save as well.
                    while (tur.load() < t)
                        std::this_thread::yield();
                    Makale yeni = ilk;
                    yeni.MakaleMetni = QStringLiteral("%1-%2").arg(t).arg(k);
                    if (d.SurumuyleGuncelle(*okunan, yeni, false) == MakaleDeposu::KayitSonucu::Kaydedildi)
                        ++alinan[t];
                    ++hazir;
                }
            } catch (...) {
                // An exception that left a thread would end the program. The flag also frees the
                // main loop from waiting for arrivals that will not come; it then runs through its
                // rounds, and the rising tur releases the threads still at the gate.
                hata = true;
            }
        });
    for (int t = 0; t < Tur; ++t) {
        // With six threads the count must reach 6 before round 0 opens and 18 before round 1. A
        // thread may already have read for the next round while others still save, but none passes
        // the gate, so the full count means that all have read.
        while (hazir.load() < Kopya * (2 * t + 1) && !hata)
            std::this_thread::yield();
        tur = t;
        while (hazir.load() < Kopya * (2 * t + 2) && !hata)
            std::this_thread::yield();
    }
    // The checks come after the joins: a failed one returns from the test at once, and leaving
    // with threads still joinable would end the program.
    for (std::thread &i : iplikler)
        i.join();
    QVERIFY(!hata);
    for (int t = 0; t < Tur; ++t)
        QCOMPARE(alinan[t].load(), 1);
    // The last save taken is one of round 29, so the stored text begins with "29-"; which copy
    // wrote it is left to chance.
    QVERIFY(kur->BasligaGore(ilk.MakaleBasligi)->MakaleMetni.startsWith(QString::number(Tur - 1) + QLatin1Char('-')));
}

// A change by one copy is told to the others within a second, by any path
// (also one outside the program); a copy is not told of its own.
void SinaSunucuDeposu::bildirimler()
{
    auto a = Kur(pg_, QStringLiteral("bildirim"), {});
    SunucuDeposu b(Bag(pg_, QStringLiteral("bildirim")));
    // a's count must stay at zero through its own add and delete, while b's goes up by one for
    // each.
    int aDuydu = 0, bDuydu = 0;
    a->DegisinceCagir([&] { ++aDuydu; });
    b.DegisinceCagir([&] { ++bDuydu; });
    a->Ekle({QStringLiteral("Yazar"), QStringLiteral("Bir"), QStringLiteral("metin"), QStringLiteral("Yer"), {}});
    QTRY_COMPARE_WITH_TIMEOUT(bDuydu, 1, 1000);
    QVERIFY(a->BasligaGoreSil(QStringLiteral("Bir")));
    QTRY_COMPARE_WITH_TIMEOUT(bDuydu, 2, 1000);
    // Psql works outside both stores, so both must hear of it. The table is empty by now, so the
    // notice must come from the statement itself and not from rows it removed.
    QCOMPARE(pg_.Psql(QStringLiteral("DELETE FROM dervana_makaleler"), QStringLiteral("bildirim")), QString());
    QTRY_COMPARE_WITH_TIMEOUT(aDuydu, 1, 1000);
    QTRY_COMPARE_WITH_TIMEOUT(bDuydu, 3, 1000);
    // Time for a notice that comes late: a notice to a of its own two changes would now raise its
    // count above 1.
    QTest::qWait(100);
    QCOMPARE(aDuydu, 1);
    // A stream of notices sent by hand, one each 25 ms, is heard as a
    // change a half second, the last not lost.
    const int once = bDuydu;
    std::atomic<bool> bitti{false};
    QElapsedTimer sure;
    sure.start();
    // Psql returns when the block is done, so it runs beside the test, whose event loop must go on
    // meanwhile to take the notices. The COMMIT inside the loop matters: PostgreSQL delivers
    // notices at commit, and without it the forty would come together at the end.
    std::thread gonderen([&] {
        pg_.Psql(QStringLiteral("DO $$ BEGIN FOR i IN 1..40 LOOP PERFORM pg_notify('dervana_degisti', ''); COMMIT;"
                                " PERFORM pg_sleep(0.025); END LOOP; END $$"),
                 QStringLiteral("bildirim"));
        bitti = true;
    });
    while (!bitti)
        QTest::qWait(10);
    gonderen.join();
    const qint64 gecen = sure.elapsed();
    // Longer than the half second for which notices are gathered, so that a change held back for
    // the last of them is still counted.
    QTest::qWait(1200);
    QVERIFY(bDuydu > once);
    // Forty notices 25 ms apart take about a second; at 1000 ms the bound is 2 + 2 = 4 changes.
    // The measured time is used because a slow machine stretches the sending.
    QVERIFY2(bDuydu - once <= 2 + gecen / 500, qPrintable(QStringLiteral("%1 in %2 ms").arg(bDuydu - once).arg(gecen)));
}

// The server's roles are the accounts: a reading role reads and cannot
// change anything; a writing role can.
void SinaSunucuDeposu::roller()
{
    auto sahip = Kur(pg_, QStringLiteral("roller"), {{QStringLiteral("Yazar"), QStringLiteral("Bir"), QStringLiteral("metin"), QStringLiteral("Yer"), {}}});
    // Roles belong to the whole server and not to one database, so the name must not be used by
    // another test. The groups dervana_okur and dervana_yazar are there by now, as Kur has built a
    // collection.
    pg_.Psql(QStringLiteral("CREATE ROLE ayse LOGIN PASSWORD 'ayse-parola' IN ROLE dervana_okur"));
    pg_.Psql(QStringLiteral("CREATE ROLE mehmet LOGIN PASSWORD 'mehmet-parola' IN ROLE dervana_yazar"));
    SunucuDeposu okur(pg_.Baglanti(QStringLiteral("roller"), QStringLiteral("ayse"), QStringLiteral("ayse-parola")));
    QVERIFY(!okur.Yazilabilir());
    QCOMPARE(okur.YazarinBasliklari(QStringLiteral("Yazar")), QStringList{QStringLiteral("Bir")});
    // The store is asked to write although it said it cannot. The refusal must come as the error
    // for a statement the server did not carry out, not as a lost connection; without an error,
    // QFAIL ends the test.
    try {
        okur.Ekle({QStringLiteral("Ayşe"), QStringLiteral("İki"), QStringLiteral("metin"), QStringLiteral("Yer"), {}});
        QFAIL("okur yazdı");
    } catch (const Hata &h) {
        QCOMPARE(h.Numara(), HataNumarasi::SunucuIslemYapmadi);
    }
    SunucuDeposu yazar(pg_.Baglanti(QStringLiteral("roller"), QStringLiteral("mehmet"), QStringLiteral("mehmet-parola")));
    QVERIFY(yazar.Yazilabilir());
    yazar.Ekle({QStringLiteral("Mehmet"), QStringLiteral("İki"), QStringLiteral("metin"), QStringLiteral("Yer"), {}});
    QVERIFY(yazar.BasligaGoreGuncelle(QStringLiteral("Bir"), {QStringLiteral("Yazar"), QStringLiteral("Bir"), QStringLiteral("yeni"), QStringLiteral("Yer"), {}}));
    // The reader's connection goes on working after its refused write, and sees what the writer
    // added.
    QCOMPARE(okur.MakaleSayisi(), qint64(2));
}

// A delete on the server keeps the article in the shared trash, with who
// deleted it: a writer restores it (found again by a search) or empties
// the trash; a reader sees it and can do neither.
void SinaSunucuDeposu::copKutusu()
{
    const Makale kopru{QStringLiteral("Can Uz, Işıl Ak"), QStringLiteral("Köprüler"), QStringLiteral("Taş köprüler ve kemerler."),
                       QStringLiteral("Belleten"), QStringLiteral("2001"), QStringLiteral(R"({"cilt":"9"})")};
    auto sahip = Kur(pg_, QStringLiteral("cop"), {kopru, {QStringLiteral("Ayşe Kara"), QStringLiteral("Hanlar"), QStringLiteral("m"), QStringLiteral("Yer"), {}}});
    pg_.Psql(QStringLiteral("CREATE ROLE cop_okur LOGIN PASSWORD 'okur-parola' IN ROLE dervana_okur"));
    SunucuDeposu okur(pg_.Baglanti(QStringLiteral("cop"), QStringLiteral("cop_okur"), QStringLiteral("okur-parola")));
    // The version is read through the second author, as the window may do. The two articles then
    // go by the two ways of deleting, with a version and by title, and both must end in the trash.
    const auto surumlu = sahip->SurumuyleOku(QStringLiteral("Köprüler"), QStringLiteral("Işıl Ak"));
    QCOMPARE(sahip->SurumuyleSil(*surumlu, false), MakaleDeposu::KayitSonucu::Kaydedildi);
    QVERIFY(sahip->BasligaGoreSil(QStringLiteral("Hanlar")));
    QCOMPARE(okur.MakaleSayisi(), qint64(0));
    QVERIFY(okur.MetniIcerenMakaleler(QStringLiteral("kemer*")).empty());
    const auto cop = okur.Coptekiler();
    QCOMPARE(cop.size(), size_t(2));
    // The latest deletion comes first, so the article deleted first stands at index 1. The one who
    // deleted is "cop" because Kur names the role after the database.
    QCOMPARE((QStringList{cop[1].baslik, cop[1].yazar, cop[1].silen}), (QStringList{kopru.MakaleBasligi, kopru.YazarAdi, QStringLiteral("cop")}));
    // The reader tries to restore one entry and to remove the other. Both must fail on the server,
    // and the entries must still be there for the owner's steps below.
    for (const auto &yap : {std::function<void()>([&] { okur.CoptenGeriAl(cop[1].sira); }), std::function<void()>([&] { okur.KaliciSil(cop[0].sira); })})
        try {
            yap();
            QFAIL("okur çöpü değiştirdi");
        } catch (const Hata &h) {
            QCOMPARE(h.Numara(), HataNumarasi::SunucuIslemYapmadi);
        }
    // A positive number says that the article is back. The same call repeated further down gives
    // -1, as the entry has left the trash by then.
    QVERIFY(sahip->CoptenGeriAl(cop[1].sira) > 0);
    QCOMPARE(*okur.BasligaGore(QStringLiteral("Köprüler")), kopru);
    QCOMPARE(okur.MetniIcerenMakaleler(QStringLiteral("kemer*")).size(), size_t(1));
    QCOMPARE(okur.YazarinBasliklari(QStringLiteral("Işıl Ak")), QStringList{QStringLiteral("Köprüler")});
    QCOMPARE(sahip->CoptenGeriAl(cop[1].sira), qint64(-1));
    // The time is set back in the table rather than waited for. One entry is left, and at 31 days
    // it is older than the 30 given to CopuBosalt, so exactly one goes.
    pg_.Psql(QStringLiteral("UPDATE dervana_cop SET silinme = now() - interval '31 days'"), QStringLiteral("cop"));
    QCOMPARE(sahip->CopuBosalt(30), qint64(1));
    QVERIFY(okur.Coptekiler().empty());
}

// The rest of a record on the server, through an edit, a move out and the
// version before: a writer reads such a collection and writes nothing
// until the owner's copy has opened it and added the column.
void SinaSunucuDeposu::kaydinKalaniVeOncekiSurum()
{
    const QString ayrinti = QStringLiteral(R"({"cilt":"9","sayi":"8","tur":"dergi"})");
    const Makale ayrintili{QStringLiteral("Sepp Hochreiter"), QStringLiteral("Uzun"), QStringLiteral("metin"), QStringLiteral("Yer"),
                           QStringLiteral("1997"), ayrinti};
    auto sahip = Kur(pg_, QStringLiteral("ayrinti"), {ayrintili});
    QCOMPARE(*sahip->BasligaGore(ayrintili.MakaleBasligi), ayrintili);
    // An edit that changes nothing still writes the whole record, so a field that the update left
    // out would be lost here and missed by the walk below.
    QVERIFY(sahip->BasligaGoreGuncelle(ayrintili.MakaleBasligi, ayrintili));
    QStringList gezilen;
    sahip->HepsiniGez([&](const MakaleBaytlari &m) { gezilen << m.Metinler().Ayrintilar; });
    QCOMPARE(gezilen, QStringList{ayrinti});
    // The owner's connection is closed so that its next opening, further down, is the one that
    // meets the old form.
    sahip.reset();

    const QString veritabani = QStringLiteral("ayrinti");
    // This takes the collection back to form 1: without the column, the persons and the trash, and
    // with the version written to match. Psql gives a text beginning with "HATA" when a statement
    // fails, so the result is checked before anything is built on it.
    QVERIFY(!pg_.Psql(QStringLiteral("ALTER TABLE dervana_makaleler DROP COLUMN ayrintilar; DROP TABLE dervana_kisiler; DROP TABLE dervana_cop;"
                                     " UPDATE dervana_bilgi SET deger = '1' WHERE anahtar = 'sema'"),
                      veritabani)
                 .startsWith(QStringLiteral("HATA")));
    pg_.Psql(QStringLiteral("CREATE ROLE selim LOGIN PASSWORD 'selim-parola' IN ROLE dervana_yazar"));
    {
        SunucuDeposu yazar(pg_.Baglanti(veritabani, QStringLiteral("selim"), QStringLiteral("selim-parola")));
        // The role may write in general, but it does not own the tables and cannot add the column,
        // so its copy must keep to reading. It must also find an author's titles with the table of
        // persons gone.
        QVERIFY(!yazar.Yazilabilir());
        QCOMPARE(yazar.BasligaGore(ayrintili.MakaleBasligi)->MakaleMetni, ayrintili.MakaleMetni);
        QCOMPARE(yazar.YazarinBasliklari(ayrintili.YazarAdi), QStringList{ayrintili.MakaleBasligi});
    }
    // The owner's plain opening is what upgrades; no other call is needed. The checks after it
    // look at the version and at the table of persons, which must be filled again from the author
    // field of the old record.
    SunucuDeposu yeniden(Bag(pg_, veritabani));
    QVERIFY(yeniden.Yazilabilir());
    QCOMPARE(pg_.Psql(QStringLiteral("SELECT deger FROM dervana_bilgi WHERE anahtar = 'sema'"), veritabani).trimmed(), QStringLiteral("4"));
    // Article 1, place 0 among its authors, given name, surname, "f" for not a corporate body, and
    // the whole name. Psql parts the columns with a bar.
    QCOMPARE(pg_.Psql(QStringLiteral("SELECT makale, sira, adlari, soyadi, tuzel, ad FROM dervana_kisiler"), veritabani).trimmed(),
             QStringLiteral("1|0|Sepp|Hochreiter|f|Sepp Hochreiter"));
    yeniden.Ekle({QStringLiteral("Jürgen Schmidhuber"), QStringLiteral("Sonra"), QStringLiteral("m"), QStringLiteral("Yer"), QString(), ayrinti});
    QCOMPARE(yeniden.BasligaGore(QStringLiteral("Sonra"))->Ayrintilar, ayrinti);
    // A new connection for the same writer: with the owner's upgrade done, this opening must find
    // the collection writable.
    SunucuDeposu yazar(pg_.Baglanti(veritabani, QStringLiteral("selim"), QStringLiteral("selim-parola")));
    QVERIFY(yazar.Yazilabilir());
    // The upgraded collection has its trash, for its writers too.
    QVERIFY(yazar.BasligaGoreSil(QStringLiteral("Sonra")));
    QCOMPARE(yazar.Coptekiler().at(0).silen, QStringLiteral("selim"));
    QVERIFY(yazar.CoptenGeriAl(yazar.Coptekiler().at(0).sira) > 0);
    QCOMPARE(yeniden.BasligaGore(QStringLiteral("Sonra"))->Ayrintilar, ayrinti);
}

// A row gives the state of the database, the connection, the error number and a piece that the
// message must contain, such as the name of the foreign table, so that the user learns what is
// wrong and not just that something is.
void SinaSunucuDeposu::kotuGirdiler_data()
{
    QTest::addColumn<QString>("kurulum");   // SQL run in the database first
    QTest::addColumn<QString>("baglanti");  // %1 the port
    QTest::addColumn<int>("numara");
    QTest::addColumn<QString>("ileti");
    const QString dogru = QStringLiteral("host=127.0.0.1 port=%1 dbname=kotu user=kotu password=gizli-parola sslmode=disable");
    // The password is a rare word on purpose: kotuGirdiler looks for it in each message, where it
    // must not appear.
    QTest::newRow("yanlis parola") << QString() << QStringLiteral("host=127.0.0.1 port=%1 dbname=kotu user=kotu password=YANLIS-p sslmode=disable")
                                   << HataNumarasi::SunucuyaBaglanilamadi << QStringLiteral("Sunucuya bağlanılamadı");
    // Names under .invalid are reserved never to resolve, so the lookup fails on any network.
    // There is no %1 here, and the string is used as it stands.
    QTest::newRow("bilinmeyen sunucu") << QString() << QStringLiteral("host=yok-boyle-bir-sunucu.invalid dbname=kotu connect_timeout=3")
                                       << HataNumarasi::SunucuyaBaglanilamadi << QStringLiteral("yok-boyle-bir-sunucu.invalid");
    QTest::newRow("bos veritabani") << QString() << dogru << HataNumarasi::TabloYok << QStringLiteral("--sunucuya-tasi");
    QTest::newRow("baska programin tablolari") << QStringLiteral("CREATE TABLE musteriler (ad text); INSERT INTO musteriler VALUES ('x')") << dogru
                                               << HataNumarasi::BozukVeritabani << QStringLiteral("musteriler");
    // "KOLEKSIYON; " is not SQL: kotuGirdiler takes it off and builds an empty collection first.
    // The foreign table then stands beside ours, and must still be refused by name.
    QTest::newRow("bizimkilerin yaninda yabanci") << QStringLiteral("KOLEKSIYON; CREATE TABLE notlar (n text)") << dogru
                                                  << HataNumarasi::BozukVeritabani << QStringLiteral("notlar");
    QTest::newRow("yeni bicim") << QStringLiteral("KOLEKSIYON; UPDATE dervana_bilgi SET deger = '7'") << dogru
                                << HataNumarasi::BozukVeritabani << QStringLiteral("(7)");
    // A version record gone or garbled, and a column dropped by hand: the
    // collection is damaged, not newer.
    QTest::newRow("surumsuz") << QStringLiteral("KOLEKSIYON; DELETE FROM dervana_bilgi WHERE anahtar = 'sema'") << dogru
                              << HataNumarasi::BozukVeritabani << QStringLiteral("biçim kaydı okunamıyor");
    QTest::newRow("bozuk surum") << QStringLiteral("KOLEKSIYON; UPDATE dervana_bilgi SET deger = 'x7'") << dogru
                                 << HataNumarasi::BozukVeritabani << QStringLiteral("('x7')");
    QTest::newRow("silinmis sutun") << QStringLiteral("KOLEKSIYON; ALTER TABLE dervana_makaleler DROP COLUMN metin") << dogru
                                    << HataNumarasi::BozukVeritabani << QStringLiteral("metin");
    QTest::newRow("eski sunucu") << QStringLiteral("ESKI") << QStringLiteral("host=127.0.0.1 port=%1 dbname=x user=x sslmode=disable gssencmode=disable")
                                 << HataNumarasi::SunucuyaBaglanilamadi << QStringLiteral("PostgreSQL 9.6 sürümünde");
}

void SinaSunucuDeposu::kotuGirdiler()
{
    QFETCH(QString, kurulum);
    QFETCH(QString, baglanti);
    QFETCH(int, numara);
    QFETCH(QString, ileti);
    // Each row starts from a new database, so the damage done by one cannot reach the next.
    pg_.Psql(QStringLiteral("DROP DATABASE IF EXISTS kotu"));
    pg_.VeritabaniKur(QStringLiteral("kotu"));
    std::unique_ptr<EskiSunucu> eski;
    int port = pg_.Port();
    if (kurulum == QLatin1String("ESKI")) {
        eski = std::make_unique<EskiSunucu>();
        port = eski->port_;
    } else if (!kurulum.isEmpty()) {
        if (kurulum.startsWith(QLatin1String("KOLEKSIYON; "))) {
            // The store is a temporary, closed at the end of the statement, so the collection is
            // built and left before the SQL changes it.
            SunucuDeposu(Bag(pg_, QStringLiteral("kotu")), SunucuDeposu::Acilis::Bos).KoleksiyonuKur([](const auto &) {});
            // Twelve characters are the length of "KOLEKSIYON; "; what stays is the SQL to run.
            kurulum = kurulum.mid(12);
        }
        QVERIFY(!pg_.Psql(kurulum, QStringLiteral("kotu")).startsWith(QLatin1String("HATA")));
    }
    try {
        // The port is filled in only where the string has a place for it, since arg without a
        // placeholder makes Qt print a warning.
        SunucuDeposu d(baglanti.contains(QLatin1String("%1")) ? baglanti.arg(port) : baglanti);
        QFAIL("açıldı");
    } catch (const Hata &h) {
        QCOMPARE(h.Numara(), numara);
        QVERIFY2(h.Aciklama().contains(ileti), qPrintable(h.Aciklama()));
        QVERIFY2(!h.Aciklama().contains(QLatin1String("YANLIS-p")), "parola iletide");
    }
    // Refusing a database that belongs to another program must leave it as it was, with its one
    // row still there.
    if (kurulum.startsWith(QLatin1String("CREATE TABLE musteriler")))
        QCOMPARE(pg_.Psql(QStringLiteral("SELECT count(*) FROM musteriler"), QStringLiteral("kotu")), QStringLiteral("1"));
}

// A server that wants a password none of libpq's places has: asked once,
// kept in memory for the session.
void SinaSunucuDeposu::parolaSorulur()
{
    Kur(pg_, QStringLiteral("parola"), {});
    // No password in the string, and initTestCase has pointed the password file at nothing, so the
    // store has to ask.
    const QString parolasiz = QStringLiteral("host=127.0.0.1 port=%1 dbname=parola user=parola sslmode=disable").arg(pg_.Port());
    // A wrong password is asked again, saying so, up to three times in all.
    QStringList sorulan;
    // The question is added to the list before the answer is chosen: with one entry the wrong
    // password goes out, with two the right one. The flag tells the window that the last answer
    // was refused.
    SunucuDeposu d(parolasiz, SunucuDeposu::Acilis::Koleksiyon, [&](const QString &sunucu, bool yeniden) {
        sorulan << sunucu + (yeniden ? QStringLiteral(" yeniden") : QString());
        return sorulan.size() < 2 ? QStringLiteral("yanlis-parola") : QStringLiteral("gizli-parola");
    });
    QCOMPARE(sorulan, (QStringList{QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.1 yeniden")}));
    QCOMPARE(d.MakaleSayisi(), qint64(0));
    int kez = 0;
    try {
        SunucuDeposu yanlis(parolasiz, SunucuDeposu::Acilis::Koleksiyon, [&](const QString &, bool) {
            ++kez;
            return QStringLiteral("yanlis-parola");
        });
        QFAIL("yanlış parolayla açıldı");
    } catch (const Hata &h) {
        QCOMPARE(h.Numara(), HataNumarasi::SunucuyaBaglanilamadi);
    }
    // The callback would answer wrongly for ever; the store must stop by itself after the third
    // time.
    QCOMPARE(kez, 3);
    try {
        SunucuDeposu vazgecilen(parolasiz, SunucuDeposu::Acilis::Koleksiyon, [](const QString &, bool) { return QString(); });
        QFAIL("parolasız açıldı");
    } catch (const Hata &h) {
        QCOMPARE(h.Numara(), HataNumarasi::SunucuyaBaglanilamadi);
    }
}

// A server reached over the network without TLS (ours has none) is
// refused before any password goes, unless the user's string or libpq's
// environment chooses otherwise.
void SinaSunucuDeposu::tlsIstenir()
{
    Kur(pg_, QStringLiteral("tls"), {});
    int sorulan = 0;
    // No sslmode in the string, unlike in the other tests, so the store's own demand for TLS
    // applies.
    const QString tlssiz = QStringLiteral("host=127.0.0.1 port=%1 dbname=tls user=tls").arg(pg_.Port());
    try {
        SunucuDeposu d(tlssiz, SunucuDeposu::Acilis::Koleksiyon, [&](const QString &, bool) {
            ++sorulan;
            return QStringLiteral("gizli-parola");
        });
        QFAIL("a server without TLS was reached");
    } catch (const Hata &h) {
        QCOMPARE(h.Numara(), HataNumarasi::SunucuyaBaglanilamadi);
        QVERIFY2(h.Aciklama().contains(QStringLiteral("SSL")), qPrintable(h.Aciklama()));
    }
    // The refusal must come before the question: asked first, the user would give a password for a
    // connection that is then turned down.
    QCOMPARE(sorulan, 0);
    qputenv("PGSSLMODE", "disable");
    // The variable holds for the whole process, so it is taken back when the test is left, also by
    // a failed check; otherwise later tests would run without the demand for TLS.
    const auto geri = qScopeGuard([] { qunsetenv("PGSSLMODE"); });
    SunucuDeposu d(tlssiz + QStringLiteral(" password=gizli-parola"), SunucuDeposu::Acilis::Koleksiyon);
    QCOMPARE(d.MakaleSayisi(), qint64(0));
}

// The server stopped: the store says so, refuses each step without
// writing half of it, and comes back by itself when the server does.
void SinaSunucuDeposu::baglantiKopmasi()
{
    auto a = Kur(pg_, QStringLiteral("kopma"), {{QStringLiteral("Yazar"), QStringLiteral("Bir"), QStringLiteral("metin"), QStringLiteral("Yer"), {}}});
    std::vector<bool> durumlar;
    int degisti = 0;
    a->BaglantiDegisinceCagir([&](bool b) { durumlar.push_back(b); });
    a->DegisinceCagir([&] { ++degisti; });
    // An import is left open with one article added, so that the stop falls in the middle of a
    // transaction.
    auto toplu = a->TopluEkleyiciAc();
    QVERIFY(toplu->Ekle({QStringLiteral("Yazar"), QStringLiteral("İki"), QStringLiteral("metin"), QStringLiteral("Yer"), {}}));
    pg_.Durdur();
    QTRY_COMPARE_WITH_TIMEOUT(durumlar, std::vector<bool>{false}, 5000);
    QVERIFY(!a->Bagli());
    // A commit, a single write and a read. All three must end with the same error, so that no
    // caller takes a lost connection for an empty answer or a finished save.
    for (auto adim : std::initializer_list<std::function<void()>>{
             [&] { toplu->Onayla(); },
             [&] { a->Ekle({QStringLiteral("Yazar"), QStringLiteral("Üç"), QStringLiteral("metin"), QStringLiteral("Yer"), {}}); },
             [&] { a->YazarinBasliklari(QStringLiteral("Yazar")); }}) {
        try {
            adim();
            QFAIL("bağlantısız yapıldı");
        } catch (const Hata &h) {
            QCOMPARE(h.Numara(), HataNumarasi::SunucuyaBaglanilamadi);
            QVERIFY2(h.Aciklama().contains(QStringLiteral("bağlantı koptu")), qPrintable(h.Aciklama()));
        }
    }
    // The open import goes before the server returns, so its end falls while there is no
    // connection to roll back on.
    toplu.reset();
    QVERIFY(pg_.YenidenBaslat());
    QTRY_COMPARE_WITH_TIMEOUT(durumlar, (std::vector<bool>{false, true}), 10000);
    // Nobody has changed the collection, so this one call comes from the reconnection: notices
    // sent during the gap would have been missed, and the windows must read again.
    QCOMPARE(degisti, 1);
    // Neither the import nor the single add left anything behind, and neither was sent again after
    // the return.
    QCOMPARE(a->YazarinBasliklari(QStringLiteral("Yazar")), QStringList{QStringLiteral("Bir")});
    // It hears the others again.
    SunucuDeposu b(Bag(pg_, QStringLiteral("kopma")));
    b.Ekle({QStringLiteral("Yazar"), QStringLiteral("Dört"), QStringLiteral("metin"), QStringLiteral("Yer"), {}});
    QTRY_COMPARE_WITH_TIMEOUT(degisti, 2, 1000);
}

// A server that stops answering (its processes stopped, the connection
// still open) ends a statement after our bound, as a lost connection, and
// the store comes back once it answers again.
void SinaSunucuDeposu::yanitsizSunucu()
{
    auto d = Kur(pg_, QStringLiteral("yanitsiz"), {{QStringLiteral("Yazar"), QStringLiteral("Bir"), QStringLiteral("metin"), QStringLiteral("Yer"), {}}});
    // A first answer shows that the connection works before the server is stopped, so the later
    // failure is due to the silence.
    QCOMPARE(d->MakaleSayisi(), qint64(1));
    // The postmaster and every backend of it.
    std::vector<pid_t> surecler{pid_t(pg_.Pid())};
    for (const QString &ad : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile f(QStringLiteral("/proc/%1/stat").arg(ad));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray b = f.readAll();
        // The second field is the program's name in brackets and may itself hold spaces or
        // brackets, so the line is cut after the last ")". From "812 (postgres) S 790 ..." the
        // state "S" and the parent 790 remain, the parent at index 1.
        const QList<QByteArray> p = b.mid(b.lastIndexOf(')') + 2).split(' ');
        if (p.size() > 1 && p[1].toLongLong() == pg_.Pid())
            surecler.push_back(pid_t(ad.toInt()));
    }
    // A stopped process keeps its sockets, so the connection stays open and the kernel goes on
    // accepting bytes; only the answer is missing. That differs from baglantiKopmasi, where the
    // connection closes.
    for (pid_t p : surecler)
        ::kill(p, SIGSTOP);
    // Covers an early return by a failed check, after which the server would stay stopped for the
    // tests that follow. On the ordinary path the signal goes out twice, which does nothing to a
    // running process.
    const auto devam = qScopeGuard([&] {
        for (pid_t p : surecler)
            ::kill(p, SIGCONT);
    });
    QElapsedTimer t;
    t.start();
    try {
        d->MakaleSayisi();
        QFAIL("a stopped server answered");
    } catch (const Hata &h) {
        QCOMPARE(h.Numara(), HataNumarasi::SunucuyaBaglanilamadi);
        QVERIFY2(h.Aciklama().contains(QStringLiteral("yanıt vermiyor")), qPrintable(h.Aciklama()));
    }
    // Far above the 4000 ms set in initTestCase, to leave room for a slow machine; it asks that
    // the wait ends, not that it is exact.
    QVERIFY(t.elapsed() < 60000);
    QVERIFY(!d->Bagli());
    for (pid_t p : surecler)
        ::kill(p, SIGCONT);
    QTRY_VERIFY_WITH_TIMEOUT(d->Bagli(), 20000);
    QCOMPARE(d->MakaleSayisi(), qint64(1));
}

// Imports at once, each of new words that the others have too, in other
// orders: every one goes in whole, none ends in a deadlock.
void SinaSunucuDeposu::esZamanliAktarimlar()
{
    Kur(pg_, QStringLiteral("eszamanli"), {});
    SinaOrtami o;
    std::vector<QString> dosyalar;
    for (int d = 0; d < 4; ++d) {
        QByteArray csv = "Title,Abstract\n";
        for (int i = 0; i < 150; ++i) {
            // All files draw on the same 400 words with a step of their own: the first article of
            // file 0 has 0, 3, 6 and so on, that of file 1 has 11, 15, 19. The imports thus want
            // the same words in different orders, which is how deadlocks come about.
            QStringList sozcukler;
            for (int w = 0; w < 40; ++w)
                sozcukler << QStringLiteral("kelime%1").arg((i * 7 + w * (d + 3) + d * 11) % 400);
            csv += QStringLiteral("Aktarim %1-%2,%3\n").arg(d).arg(i).arg(sozcukler.join(u' ')).toUtf8();
        }
        dosyalar.push_back(o.Yol(QStringLiteral("a%1.csv").arg(d)));
        QFile f(dosyalar.back());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(csv);
    }
    // One place for each thread, made before any starts, so no two write to the same string and no
    // lock is needed. They are read after all have finished.
    std::vector<QString> hatalar(dosyalar.size());
    std::vector<std::unique_ptr<QThread>> iplikler;
    for (size_t d = 0; d < dosyalar.size(); ++d)
        iplikler.emplace_back(QThread::create([&, d] {
            try {
                // Each thread opens its own store, so the imports are separate sessions on the
                // server and can really block one another.
                SunucuDeposu depo(Bag(pg_, QStringLiteral("eszamanli")), SunucuDeposu::Acilis::Koleksiyon);
                Aktarim::IceAktar(depo, dosyalar[d], {});
            } catch (const Hata &h) {
                hatalar[d] = h.Aciklama();
            }
        }));
    for (auto &i : iplikler)
        i->start();
    for (auto &i : iplikler)
        QVERIFY(i->wait(120000));
    for (const QString &h : hatalar)
        QVERIFY2(h.isEmpty(), qPrintable(h));
    // Four files of 150 articles with titles of their own make 600; fewer would mean that an
    // import was lost or cut short.
    QCOMPARE(SunucuDeposu(Bag(pg_, QStringLiteral("eszamanli"))).MakaleSayisi(), qint64(600));
}

// The server gone while the window is open: the add, edit and delete
// windows say so and the program goes on, as the message promises.
void SinaSunucuDeposu::kopuklukPencereleri()
{
    Kur(pg_, QStringLiteral("kopuk"), {{QStringLiteral("Yazar Bir"), QStringLiteral("Başlık"), QStringLiteral("metin"), QStringLiteral("Yer"), {}}});
    SinaOrtami o;
    SunucuDeposu::KoleksiyonOlarakAc(Bag(pg_, QStringLiteral("kopuk")));
    {
        AnaForm form(VeritabaniModulu::AcikDepo());
        pg_.Durdur();
        QTRY_VERIFY_WITH_TIMEOUT(!VeritabaniModulu::AcikDepo()->Bagli(), 5000);
        // The three windows are opened with the connection known to be lost. Each must answer with
        // exactly one message and let the next be tried, in place of an exception that ends the
        // program.
        for (const auto &ac : std::initializer_list<std::function<void()>>{[&] { form.EklePenceresi(); }, [&] { form.DegistirPenceresi(); },
                                                                          [&] { form.SilPenceresi(); }}) {
            const size_t once = o.Mesajlar().size();
            ac();
            QCOMPARE(o.Mesajlar().size(), once + 1);
            QVERIFY2(o.Mesajlar().back().metin.contains(QStringLiteral("program çalışmayı sürdürüyor")), qPrintable(o.Mesajlar().back().metin));
        }
        QVERIFY(pg_.YenidenBaslat());
        QTRY_VERIFY_WITH_TIMEOUT(VeritabaniModulu::AcikDepo()->Bagli(), 10000);
    }
    // The form lived in the block above and is gone by now, so no window uses the store while it
    // is closed.
    VeritabaniModulu::VeritabaniniKapat();
}

// The window on a server as a reading role: the commands that change the
// collection are disabled and say why; another copy's change shows in the
// lists, and what was selected stays selected.
void SinaSunucuDeposu::okurPenceresi()
{
    // More results than the window reads at once, so that a list of them
    // spans several of its readings.
    std::vector<Makale> makaleler = KucukKoleksiyon();
    QStringList sonuclar;
    for (int i = 0; i < 150; ++i) {
        // Three digits with leading zeros make the order of the texts that of the numbers, so
        // sonuclar can be compared as it was built.
        sonuclar << QStringLiteral("Paylaşım %1").arg(i, 3, 10, QLatin1Char('0'));
        makaleler.push_back({QStringLiteral("Ortak %1").arg(i % 7), sonuclar.back(), QStringLiteral("Bir paylaşımlar metni %1.").arg(i),
                             QStringLiteral("Yer"), {}});
    }
    // Stored backwards, so that the order seen in the lists must come from sorting and not from
    // the order of adding.
    std::reverse(makaleler.begin(), makaleler.end());
    auto sahip = Kur(pg_, QStringLiteral("pencere"), makaleler);
    pg_.Psql(QStringLiteral("CREATE ROLE zeynep LOGIN PASSWORD 'zeynep-parola' IN ROLE dervana_okur"));
    SinaOrtami o;
    SunucuDeposu::KoleksiyonOlarakAc(pg_.Baglanti(QStringLiteral("pencere"), QStringLiteral("zeynep"), QStringLiteral("zeynep-parola")));
    {
        AnaForm form(VeritabaniModulu::AcikDepo());
        form.Goster();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        for (QAction *komut : {form.Denetimleri().MakaleEkleMenusu, form.Denetimleri().MakeleDegistirMenusu, form.Denetimleri().MakaleSilMenusu, form.Denetimleri().IceAktarMenusu}) {
            QVERIFY(!komut->isEnabled());
            QCOMPARE(komut->toolTip(), Dizge(Dz::BuBaglantiKoleksiyonuYalniz));
        }
        // Export only reads the collection, so it stays open to a reading role.
        QVERIFY(form.Denetimleri().DisaAktarMenusu->isEnabled());
        const int cetin = int(Girdiler(form.Denetimleri().YazarListesi).indexOf(QStringLiteral("Çetin Öz")));
        QVERIFY(cetin >= 0);
        form.Denetimleri().YazarListesi->setCurrentRow(cetin);
        QTRY_COMPARE(Secili(form.Denetimleri().MakaleListesi), QStringLiteral("Zaman"));
        // The new author sorts before the others and pushes their rows down. A selection kept by
        // row number would now stand on another author.
        sahip->Ekle({QStringLiteral("Aaa Yeni"), QStringLiteral("Yeni"), QStringLiteral("metin"), QStringLiteral("Yer"), {}});
        QTRY_VERIFY_WITH_TIMEOUT(Girdiler(form.Denetimleri().YazarListesi).contains(QStringLiteral("Aaa Yeni")), 1000);
        QCOMPARE(Secili(form.Denetimleri().YazarListesi), QStringLiteral("Çetin Öz"));
        QCOMPARE(Secili(form.Denetimleri().MakaleListesi), QStringLiteral("Zaman"));

        // A search's results, shown and chosen as any; another copy's
        // change shows in them, the rows after it moved.
        form.Denetimleri().BulKutusu->setText(QStringLiteral("paylaşımlar"));
        form.Denetimleri().TumundeBulButonu->click();
        QCOMPARE(Girdiler(form.Denetimleri().MakaleListesi), sonuclar);
        // Far down the list, beyond the first block that the window reads.
        form.Denetimleri().MakaleListesi->setCurrentRow(130);
        QTRY_COMPARE(form.Denetimleri().MakaleMetniKutusu->Text(), QStringLiteral("Bir paylaşımlar metni 130."));
        QVERIFY(sahip->BasligaGoreSil(QStringLiteral("Paylaşım 010")));
        sahip->Ekle({QStringLiteral("Ortak 9"), QStringLiteral("Paylaşım 135a"), QStringLiteral("paylaşımlar"), QStringLiteral("Yer"), {}});
        // With number 010 gone, "Paylaşım 135" stands at index 134, so the new "135a" belongs at
        // 135. The selected article moves from row 130 to 129, and the selection must follow it by
        // title.
        sonuclar.removeAt(10);
        sonuclar.insert(135, QStringLiteral("Paylaşım 135a"));
        QTRY_COMPARE_WITH_TIMEOUT(Girdiler(form.Denetimleri().MakaleListesi), sonuclar, 2000);
        QCOMPARE(Secili(form.Denetimleri().MakaleListesi), QStringLiteral("Paylaşım 130"));
    }
    VeritabaniModulu::VeritabaniniKapat();
    QVERIFY(!VeritabaniModulu::AcikDepo());
}

// The delete window reads a screenful of titles from the server at once;
// a row taken out moves the ones after it within the block read before.
void SinaSunucuDeposu::silPenceresi()
{
    std::vector<Makale> makaleler;
    QStringList basliklar;
    for (int i = 0; i < 150; ++i) {
        basliklar << QStringLiteral("Silinecek %1").arg(i, 3, 10, QLatin1Char('0'));
        makaleler.push_back({QStringLiteral("Yazar %1").arg(i % 5), basliklar.back(), QStringLiteral("metin"), QStringLiteral("Yer"), {}});
    }
    std::reverse(makaleler.begin(), makaleler.end());
    Kur(pg_, QStringLiteral("silme"), makaleler);
    SinaOrtami o;
    SunucuDeposu::KoleksiyonOlarakAc(pg_.Baglanti(QStringLiteral("silme"), QStringLiteral("silme"), QStringLiteral("gizli-parola")));
    {
        AnaForm form(VeritabaniModulu::AcikDepo());
        auto sPenceresi = form.SilPenceresi();
        SilFormu &s = *sPenceresi;
        // Reads every row through Metin, so that the comparison covers rows the window had not
        // needed to fetch.
        auto liste = [&] {
            QStringList l;
            for (int i = 0; i < s.Denetimleri().MakaleListesi->count(); ++i)
                l << s.Denetimleri().MakaleListesi->Metin(i);
            return l;
        };
        QCOMPARE(liste(), basliklar);
        // Answers are laid ready before the click, as the message box would otherwise wait for a
        // user. One yes is for the question whether to delete.
        o.Yanitla({MesajYaniti::Evet});
        s.BasligiSec(QStringLiteral("Silinecek 070"));
        // The author follows from the number: 70 % 5 is 0, and 71 % 5 below is 1. It shows that
        // the row's own article was taken and not a neighbour's.
        QCOMPARE(s.SeciliYazar(), QStringLiteral("Yazar 0"));
        s.SilButonu_Click();
        basliklar.removeAt(70);
        // The row taken out was 70, so the next title has moved into its place; a block kept
        // unchanged would still show 070.
        QCOMPARE(s.Denetimleri().MakaleListesi->Metin(70), QStringLiteral("Silinecek 071"));
        QCOMPARE(liste(), basliklar);
        s.BasligiSec(QStringLiteral("Silinecek 071"));
        QCOMPARE(s.SeciliYazar(), QStringLiteral("Yazar 1"));
        // Another copy changes the article shown: the delete asks, a no
        // keeps it (and shows the new version), a yes deletes it.
        SunucuDeposu baska(Bag(pg_, QStringLiteral("silme")));
        QVERIFY(baska.BasligaGoreGuncelle(QStringLiteral("Silinecek 071"),
                                          {QStringLiteral("Yazar 1"), QStringLiteral("Silinecek 071"), QStringLiteral("yeni metin"), QStringLiteral("Yer"), {}}));
        // Two answers for two questions: yes to deleting, then no when told that the article has
        // changed since it was shown.
        o.Yanitla({MesajYaniti::Evet, MesajYaniti::Hayir});
        s.SilButonu_Click();
        QVERIFY(o.Mesajlar().back().metin.contains(QStringLiteral("başka bir kopyada değiştirildi")));
        QVERIFY(baska.BasligaGore(QStringLiteral("Silinecek 071")));
        QCOMPARE(s.Denetimleri().MakaleMetniKutusu->Text(), QStringLiteral("yeni metin"));
        // A single yes is enough now. The refused delete has loaded the new version, so the
        // version held matches the server's again.
        o.Yanitla({MesajYaniti::Evet});
        s.SilButonu_Click();
        QVERIFY(!baska.BasligaGore(QStringLiteral("Silinecek 071")));
        // Index 70 once more, since 071 moved there after the first deletion.
        basliklar.removeAt(70);
        QCOMPARE(liste(), basliklar);
    }
    VeritabaniModulu::VeritabaniniKapat();
}

// The tests open windows, so this main makes a full QApplication, which widgets need.
QTEST_MAIN(SinaSunucuDeposu)
