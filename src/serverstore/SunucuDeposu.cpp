/*
 * Reads and writes a collection of articles in a PostgreSQL database through one libpq connection,
 * c_. Opening connects, checks and then listens for changes; most statements go through Calistir,
 * which waits with a limit, turns failures into Hata and gathers notifications, while SatirlariGez
 * streams rows by itself. When the connection is lost, Koptu lowers bagli_ and, in the
 * application's thread, a timer works on a new one; until it is made, statements throw. Since the
 * connection is shared, one statement must end before the next begins.
 */
#include "serverstore/SunucuDeposu.h"

#include <cstring>
#include <poll.h>
#include <QElapsedTimer>
#include "store/VeritabaniModulu.h"
#include "ui/MesajKutusu.h"

#include "base/DizgeTablosu.h"
#include "base/GecikmeliKitaplik.h"
#include "base/Hata.h"
#include "base/Iplikler.h"
#include "search/JetBenzeri.h"
#include "text/TurkceMetin.h"

#include <libpq-fe.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <QSet>
#include <numeric>
#include <set>
#include <unordered_map>

#include "serverstore/SunucuDeposuIci.h"

using namespace SunucuIci;

SunucuDeposu::SunucuDeposu(const QString &baglanti, Acilis acilis, ParolaSorucu sor)
    : baglanti_(baglanti), sor_(std::move(sor))
{
    Baglan();
    try {
        Denetle(acilis);
        if (acilis == Acilis::Koleksiyon)
            Dinle();
    } catch (...) {
        // A constructor that throws gets no destructor call, so the connection is closed here.
        pq().PQfinish(c_);
        c_ = nullptr;
        throw;
    }
}

SunucuDeposu::~SunucuDeposu()
{
    // The notifier goes first, since PQfinish closes the socket it watches, and the timer goes so
    // that no tick reaches a freed c_.
    dinleyici_.reset();
    yenidenBaglan_.reset();
    pq().PQfinish(c_);
}

namespace {
// Whether the user chose how TLS is used: in the connection string, by a
// service (whose file may), or in libpq's environment.
bool SslSecilmis(const QByteArray &dizge)
{
    // The environment is asked separately because PQconninfoParse reports only what stands in the
    // string itself.
    if (!qEnvironmentVariableIsEmpty("PGSSLMODE") || !qEnvironmentVariableIsEmpty("PGSERVICE"))
        return true;
    PQconninfoOption *secenekler = pq().PQconninfoParse(dizge.constData(), nullptr);
    if (!secenekler)
        return false;   // libpq will say what is wrong with it
    bool secilmis = false;
    for (PQconninfoOption *o = secenekler; o->keyword; ++o)
        if (o->val && *o->val && (std::strcmp(o->keyword, "sslmode") == 0 || std::strcmp(o->keyword, "service") == 0))
            secilmis = true;
    pq().PQconninfoFree(secenekler);
    return secilmis;
}
} // namespace

void SunucuDeposu::Baglan()
{
    // dizge and parola are named variables because the arrays below hold bare pointers into them,
    // which must stay valid until PQconnectdbParams returns.
    const QByteArray dizge = baglanti_.toUtf8();
    // TLS unless the user says otherwise, so that no password goes to a
    // server in clear; libpq ignores it on a local socket.
    const bool sslKendi = SslSecilmis(dizge);
    // A password asked for may be asked again twice when the server refuses it.
    int sorulan = 0;
    for (;;) {
        const QByteArray parola = parola_.toUtf8();
        // The user's own values come after ours and win; keepalives notice
        // a cut network while the program is idle.
        std::vector<const char *> anahtarlar = {"connect_timeout", "keepalives_idle", "keepalives_interval", "keepalives_count",
                                                "fallback_application_name", "dbname"};
        std::vector<const char *> degerler = {"5", "10", "5", "3", "dervana", dizge.constData()};
        if (!sslKendi) {
            // Put in before dbname, the last entry, so that the user's string still comes after
            // it; both arrays grow at the same place to keep the pairs matched.
            anahtarlar.insert(anahtarlar.end() - 1, "sslmode");
            degerler.insert(degerler.end() - 1, "require");
        }
        if (!parola_.isEmpty()) {
            // After dbname, so that a password given by sor_ wins over one in the string.
            anahtarlar.push_back("password");
            degerler.push_back(parola.constData());
        }
        anahtarlar.push_back(nullptr);
        degerler.push_back(nullptr);
        pq().PQfinish(c_);
        // The final 1 lets libpq expand dbname as a whole connection string.
        c_ = pq().PQconnectdbParams(anahtarlar.data(), degerler.data(), 1);
        if (pq().PQstatus(c_) == CONNECTION_OK)
            break;
        // True when a password asked for was sent and the connection still failed. The first
        // question comes only when no password is held and the server wants one; refusals bring
        // the second and third. After three, or an empty answer, control falls to the throw below.
        const bool reddedildi = sorulan > 0 && pq().PQconnectionUsedPassword(c_);
        if (sor_ && sorulan < 3 && ((sorulan == 0 && parola_.isEmpty() && pq().PQconnectionNeedsPassword(c_)) || reddedildi)) {
            ++sorulan;
            parola_ = sor_(QString::fromUtf8(pq().PQhost(c_)), reddedildi);
            if (!parola_.isEmpty())
                continue;
        }
        // Place and message are copied out first: the strings belong to c_ and go with it.
        const QString yer = QStringLiteral("%1:%2/%3").arg(QString::fromUtf8(pq().PQhost(c_)), QString::fromUtf8(pq().PQport(c_)), QString::fromUtf8(pq().PQdb(c_)));
        const QString ozgun = QString::fromUtf8(pq().PQerrorMessage(c_)).trimmed();
        pq().PQfinish(c_);
        c_ = nullptr;
        throw Hata(HataNumarasi::SunucuyaBaglanilamadi, Hatalar::OzgunuyleBirlikte(Dizge(Dz::SunucuyaBaglanilamadi).arg(yer), ozgun));
    }
    // Raised before the statements below, since Calistir throws while bagli_ is false.
    bagli_ = true;
    // The server's notices (an existing role, say) are not the user's business.
    pq().PQsetNoticeProcessor(c_, [](void *, const char *) {}, nullptr);
    SurumuDenetle();
    // Our own statements see the same text on every server.
    Calistir("SET client_encoding = 'UTF8'");
    Calistir("SET standard_conforming_strings = on");
}

int SunucuDeposu::DizinSayisi()
{
    // KoleksiyonuKur reports its indexes one by one as negative numbers; this says how many there
    // will be.
    return int(std::size(Dizinler));
}

// Takes the string apart with libpq's own parser and writes it again as keyword='value' pairs,
// leaving out the password and the options that are not set. A string in URI form therefore comes
// back in keyword form.
QString SunucuDeposu::ParolasizBaglanti(const QString &baglanti)
{
    char *hata = nullptr;
    PQconninfoOption *secenekler = pq().PQconninfoParse(baglanti.toUtf8().constData(), &hata);
    if (!secenekler) {
        const QString neden = hata ? QString::fromUtf8(hata).trimmed() : QString();
        pq().PQfreemem(hata);
        throw Hata(HataNumarasi::SunucuyaBaglanilamadi, Dizge(Dz::SunucuyaBaglanilamadi).arg(neden));
    }
    QStringList ciftler;
    for (PQconninfoOption *s = secenekler; s->keyword; ++s) {
        if (!s->val || qstrcmp(s->keyword, "password") == 0)
            continue;
        QString deger = QString::fromUtf8(s->val);
        // Backslashes are doubled first; the other way round, the one put before a quote would be
        // doubled too. So a\b'c becomes a\\b\'c.
        deger.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\''), QLatin1String("\\'"));
        ciftler << QStringLiteral("%1='%2'").arg(QString::fromUtf8(s->keyword), deger);
    }
    pq().PQconninfoFree(secenekler);
    return ciftler.join(QLatin1Char(' '));
}

void SunucuDeposu::Dinle()
{
    // LISTEN lasts only as long as the server session, so it is sent again after each
    // reconnection.
    Calistir("LISTEN dervana_degisti");
    // Only a thread with the window's loop hears the socket; others ask
    // with BildirimleriOku.
    QCoreApplication *uygulama = QCoreApplication::instance();
    if (!uygulama || QThread::currentThread() != uygulama->thread())
        return;
    dinleyici_ = std::make_unique<QSocketNotifier>(pq().PQsocket(c_), QSocketNotifier::Read);
    QObject::connect(dinleyici_.get(), &QSocketNotifier::activated, [this] { BildirimleriOku(); });
    if (!duyuruSaati_) {
        // The store's own, so that a new connection's listener does not
        // take a waiting notice with the old one.
        duyuruSaati_ = std::make_unique<QTimer>();
        duyuruSaati_->setSingleShot(true);
        // The flag is looked at again because the change may have been told by another path
        // meanwhile.
        QObject::connect(duyuruSaati_.get(), &QTimer::timeout, [this] {
            if (degisimBekliyor_ && degisince_) {
                degisimBekliyor_ = false;
                sonDuyuru_.start();
                degisince_();
            }
        });
    }
}

void SunucuDeposu::BildirimleriOku()
{
    if (!bagli_)
        return;
    // A failed read here is how an idle store learns that the server has gone.
    if (!pq().PQconsumeInput(c_) || pq().PQstatus(c_) != CONNECTION_OK) {
        Koptu();
        return;
    }
    BildirimleriTopla(true);
}

// Empties libpq's queue of notifications, then decides when degisince_ hears of them;
// degisimBekliyor_ holds a change until it is told. With hemen the callback may run right here,
// otherwise it waits for the event loop.
void SunucuDeposu::BildirimleriTopla(bool hemen)
{
    const int ben = pq().PQbackendPID(c_);
    while (PGnotify *b = pq().PQnotifies(c_)) {
        // A session hears its own notifications as well; those are not reported back.
        if (b->be_pid != ben)
            degisimBekliyor_ = true;
        pq().PQfreemem(b);
    }
    if (!degisimBekliyor_ || !degisince_)
        return;
    // Anyone may notify the channel: a flood of them is heard as one
    // change a half second, not one reload each.
    if (sonDuyuru_.isValid() && sonDuyuru_.elapsed() < DuyuruAraligiMs) {
        // With an interval of 500 ms and the last notice 120 ms ago, the timer is set for 380 ms;
        // further changes find it active and add nothing. Where there is no timer, the flag stays
        // up until a later call finds the interval over.
        if (duyuruSaati_ && !duyuruSaati_->isActive())
            duyuruSaati_->start(int(DuyuruAraligiMs - sonDuyuru_.elapsed()));
        return;
    }
    if (hemen) {
        // Flag and clock are set before the callback: if it runs statements, Calistir comes back
        // into this method, which must not find the same change still waiting.
        degisimBekliyor_ = false;
        sonDuyuru_.start();
        degisince_();
        return;
    }
    // Heard in the middle of a statement of ours: told once it is over.
    if (dinleyici_)
        QTimer::singleShot(0, dinleyici_.get(), [this] {
            // Several statements may each have queued this call; the first to run lowers the flag
            // and the others do nothing.
            if (degisimBekliyor_ && degisince_) {
                degisimBekliyor_ = false;
                sonDuyuru_.start();
                degisince_();
            }
        });
}

bool SunucuDeposu::Bagli() const
{
    return bagli_;
}

// Marks the connection lost and starts the way back. c_ is kept, not finished, because
// PQresetStart reconnects with the settings stored in it. The guard on bagli_ lets several callers
// notice one loss while baglantiDegisince_ hears of it once.
void SunucuDeposu::Koptu()
{
    if (!bagli_)
        return;
    bagli_ = false;
    // Often called from the notifier's own signal: it goes once that is over.
    if (dinleyici_) {
        dinleyici_->setEnabled(false);
        dinleyici_.release()->deleteLater();
    }
    if (baglantiDegisince_)
        baglantiDegisince_(false);
    QCoreApplication *uygulama = QCoreApplication::instance();
    // In any other thread no timer is started: bagli_ stays false and later statements go on
    // throwing.
    if (!uygulama || QThread::currentThread() != uygulama->thread())
        return;
    if (!yenidenBaglan_) {
        yenidenBaglan_ = std::make_unique<QTimer>();
        QObject::connect(yenidenBaglan_.get(), &QTimer::timeout, [this] { YenidenBaglanmayiDene(); });
    }
    yenidenBaglan_->start(500);
}

void SunucuDeposu::YenidenBaglanmayiDene()
{
    // One step of a connection that does not hold the window: started,
    // then polled at each tick until it is made or fails.
    if (!yenidenBaglaniyor_) {
        // Closes the old connection and begins a new one without waiting for it. If it cannot
        // begin, the timer is still running and the next tick tries again.
        if (!pq().PQresetStart(c_))
            return;
        yenidenBaglaniyor_ = true;
        // Ticks come every 50 ms while a connection is being made and every 500 ms between
        // attempts.
        yenidenBaglan_->setInterval(50);
    }
    switch (pq().PQresetPoll(c_)) {
    case PGRES_POLLING_OK:
        break;
    case PGRES_POLLING_FAILED:
        yenidenBaglaniyor_ = false;
        yenidenBaglan_->setInterval(500);
        return;
    default:
        return;
    }
    yenidenBaglaniyor_ = false;
    yenidenBaglan_->stop();
    // Raised first, or Calistir would refuse the statements below. The new session knows nothing
    // of the old one's settings or its LISTEN, so both are sent again.
    bagli_ = true;
    try {
        Calistir("SET client_encoding = 'UTF8'");
        Calistir("SET standard_conforming_strings = on");
        Denetle(Acilis::Koleksiyon);
        Dinle();
    } catch (const Hata &) {
        // If the connection broke again, Koptu has already lowered bagli_ and started the timer.
        // If the server answered but a check or statement failed, bagli_ is still up, so it is
        // lowered here and the timer, stopped above, is started again.
        if (bagli_) {
            bagli_ = false;
            yenidenBaglan_->start(500);
        }
        return;
    }
    if (baglantiDegisince_)
        baglantiDegisince_(true);
    // What changed meanwhile was not heard.
    if (degisince_)
        degisince_();
}

SunucuDeposu::Sonuc SunucuDeposu::Calistir(const char *sql)
{
    return Calistir(sql, Parametreler{});
}

// Sends one statement with its values apart from the SQL text and returns its last result; ikili
// asks for binary columns. A lost connection goes through Koptu and throws SunucuyaBaglanilamadi;
// a statement the server refuses throws SunucuIslemYapmadi and leaves the connection in use.
SunucuDeposu::Sonuc SunucuDeposu::Calistir(const char *sql, const Parametreler &p, bool ikili)
{
    if (!bagli_)
        throw Hata(HataNumarasi::SunucuyaBaglanilamadi, Dizge(Dz::SunucuylaBaglantiKoptuKendiliginden));
    const auto degerler = p.Isaretciler();
    const auto boylar = p.Boylar();
    Sonuc s;
    // Sent, then waited for with a bound of ours: a server that stops
    // answering (stopped, or cut off without a reset) is taken for a lost
    // connection, and the window does not hang on it.
    if (!pq().PQsendQueryParams(c_, sql, p.Sayisi(), nullptr, degerler.data(), boylar.data(), p.bicimler.data(), ikili ? 1 : 0)) {
        if (pq().PQstatus(c_) != CONNECTION_OK) {
            Koptu();
            throw Hata(HataNumarasi::SunucuyaBaglanilamadi, Dizge(Dz::SunucuylaBaglantiKoptuKendiliginden));
        }
        throw Hata(HataNumarasi::SunucuIslemYapmadi, Dizge(Dz::SunucuIslemiYapmadi).arg(QString::fromUtf8(pq().PQerrorMessage(c_)).trimmed()));
    }
    // Read once, at the first statement sent, and kept for the life of the process. A value that
    // is missing, not a number or not above zero gives 60000 ms.
    static const int bekleme = [] {
        bool tamam = false;
        const int ms = qEnvironmentVariable("DERVANA_SUNUCU_BEKLEME_MS").toInt(&tamam);
        return tamam && ms > 0 ? ms : 60000;
    }();
    QElapsedTimer sessiz;
    sessiz.start();
    while (pq().PQisBusy(c_)) {
        pollfd b{pq().PQsocket(c_), POLLIN, 0};
        // What is left of the limit since the socket last had something to read, waited for in
        // slices of at most 1000 ms. With 60000 ms, a server that sends a row after 59 s of
        // silence has the full 60 s again.
        const qint64 kalan = bekleme - sessiz.elapsed();
        const int r = kalan > 0 ? ::poll(&b, 1, int(std::min<qint64>(kalan, 1000))) : 0;
        if (r < 0 && errno == EINTR)
            continue;
        if (r == 0 && kalan <= 1000 && sessiz.elapsed() >= bekleme) {
            Koptu();
            throw Hata(HataNumarasi::SunucuyaBaglanilamadi, Dizge(Dz::SunucuYanitVermiyor).arg(bekleme / 1000));
        }
        if (r > 0) {
            sessiz.restart();   // a slow statement that the server works on is no silence
            if (!pq().PQconsumeInput(c_))
                break;
        }
    }
    // The last result is the statement's; any before it is dropped.
    for (PGresult *r; (r = pq().PQgetResult(c_));)
        s.r.reset(r);
    // PQgetResult has been called until it gave null, as libpq requires before the next statement.
    // With no result at all, PQresultStatus takes the null for a fatal error, and the connection's
    // state decides which Hata is thrown.
    const ExecStatusType durum = pq().PQresultStatus(s.r.get());
    if (durum == PGRES_COMMAND_OK || durum == PGRES_TUPLES_OK) {
        // Notifications that came with the answer are already off the socket, so the notifier
        // would not fire for them.
        BildirimleriTopla(false);
        return s;
    }
    if (pq().PQstatus(c_) != CONNECTION_OK) {
        Koptu();
        throw Hata(HataNumarasi::SunucuyaBaglanilamadi, Dizge(Dz::SunucuylaBaglantiKoptuKendiliginden));
    }
    throw Hata(HataNumarasi::SunucuIslemYapmadi, Dizge(Dz::SunucuIslemiYapmadi).arg(QString::fromUtf8(pq().PQresultErrorMessage(s.r.get())).trimmed()));
}

// Fits a statement to what this collection has. When ayrintili_ is false, each mention of
// ayrintilar becomes a null, which the readers' coalesce turns into empty text. When kisili_ is
// false, the KISIDEN conditions are cut out; a statement that uses KISIDEN with another argument
// needs it added here.
QByteArray SunucuDeposu::Sql(const char *sql) const
{
    QByteArray s(sql);
    if (!ayrintili_)
        s.replace("ayrintilar", "NULL::text");
    if (!kisili_)
        s.replace(KISIDEN(1), "").replace(KISIDEN(2), "").replace(KISIDEN(%2), "");
    return s;
}

// Gives the values $1 to $14 of a row, in the order the statements number them, so a value added
// or moved here changes the numbers there. Callers append their own after these, hence $15 and $16
// in the updates.
SunucuDeposu::Parametreler SunucuDeposu::SatirParametreleri(const Makale &m)
{
    Parametreler p;
    p.Metin(m.YazarAdi).Metin(m.MakaleBasligi).Metin(m.MakaleMetni).Metin(m.YayimYeri);
    // An empty date is stored as null, and so are empty details; the readers bring both back as
    // empty text.
    if (m.YayimTarihi.isEmpty())
        p.Hic();
    else
        p.Metin(m.YayimTarihi);
    p.Bayt(TurkceMetin::SiralamaAnahtari(m.YazarAdi)).Bayt(TurkceMetin::SiralamaAnahtari(m.MakaleBasligi));
    const QString katli = JetDeseni::Katla(m.MakaleMetni, false), harfsiz = JetDeseni::Katla(m.MakaleMetni, true);
    p.Metin(katli).Metin(harfsiz);
    p.Utf8(SozcukDizisi(katli)).Utf8(SozcukDizisi(harfsiz));
    // A character beyond the BMP is one to the server and two to the
    // matcher: such a body is always read by the matcher.
    p.Metin(std::any_of(m.MakaleMetni.begin(), m.MakaleMetni.end(), [](QChar c) { return c.isSurrogate(); }) ? QStringLiteral("t")
                                                                                                         : QStringLiteral("f"));
    if (m.Ayrintilar.isEmpty())
        p.Hic();
    else
        p.Metin(m.Ayrintilar);
    p.Utf8(QJsonDocument(KisilerJsonu(m.YazarAdi)).toJson(QJsonDocument::Compact));
    return p;
}

// Builds a collection in one transaction, tables and rows first and indexes after, so that a
// failure before COMMIT leaves nothing behind. makaleler is given a function to call with each
// article, so they need not all be in memory together.
void SunucuDeposu::KoleksiyonuKur(const std::function<void(const std::function<void(const Makale &)> &)> &makaleler,
                                  const std::function<void(qint64)> &ilerleme)
{
    Calistir("BEGIN");
    try {
        for (const char *s : Sema)
            Calistir(s);
        for (const char *c : CopTablosu)
            Calistir(c);
        Calistir("INSERT INTO dervana_bilgi VALUES ('sema', $1)", Parametreler{}.Metin(QString::fromLatin1(SemaSurumu)));
        qint64 sayi = 0;
        makaleler([&](const Makale &m) {
            Calistir(YalnizSatirEkle, SatirParametreleri(m));
            // For 1234 articles ilerleme hears 500, 1000 and then 1234. The count is kept only
            // when there is someone to tell.
            if (ilerleme && ++sayi % 500 == 0)
                ilerleme(sayi);
        });
        if (ilerleme)
            ilerleme(sayi);
        // The indexes take longer than the rows; -1 says they are under way.
        for (size_t i = 0; i < std::size(Dizinler); ++i) {
            // Index 0 is told as -1 and index 3 as -4, so none can be taken for a row count.
            if (ilerleme)
                ilerleme(-1 - qint64(i));
            Calistir(Dizinler[i]);
        }
        Calistir("COMMIT");
        // Outside the transaction: the visibility map that lets the lists be
        // read from their indexes alone.
        Calistir("VACUUM (ANALYZE) dervana_makaleler");
        Calistir("VACUUM (ANALYZE) dervana_sozcukler");
        if (ilerleme)
            ilerleme(sayi);
    } catch (...) {
        // PQexec, not Calistir, so that a second failure does not throw in place of the first.
        // After COMMIT there is nothing left to undo: a failed VACUUM leaves the built collection
        // in place.
        if (bagli_)
            pq().PQclear(pq().PQexec(c_, "ROLLBACK"));
        throw;
    }
    // The constructor listens only for Acilis::Koleksiyon; a store opened to build a collection
    // starts here, once the tables exist.
    Denetle(Acilis::Koleksiyon);
    Dinle();
}

// DISTINCT ON keeps the first row of each sort key, the spelling from the lowest article number.
// her must copy what it keeps, since the result is freed on return.
void SunucuDeposu::YazarlariGez(const std::function<void(std::string_view)> &her)
{
    // One name for the names the Turkish order takes as one, as the file
    // keeps them.
    const Sonuc r = Calistir(kisili_ ? "SELECT DISTINCT ON (ad_sira) ad FROM dervana_kisiler ORDER BY ad_sira, makale"
                                     : "SELECT DISTINCT ON (yazar_sira) yazar FROM dervana_makaleler ORDER BY yazar_sira, kimlik");
    for (int i = 0; i < r.Satirlar(); ++i)
        her(Baytlar(r.r.get(), i, 0));
}

// DISTINCT compares the names themselves here, so spellings that share a sort key each appear.
QStringList SunucuDeposu::YazarlarSirasiz()
{
    const Sonuc r = Calistir(kisili_ ? "SELECT DISTINCT ad FROM dervana_kisiler" : "SELECT DISTINCT yazar FROM dervana_makaleler");
    QStringList y;
    for (int i = 0; i < r.Satirlar(); ++i)
        y << r.Metin(i, 0);
    return y;
}

QStringList SunucuDeposu::YazarinBasliklari(const QString &yazar)
{
    const Sonuc r = Calistir(Sql("SELECT baslik FROM dervana_makaleler WHERE yazar_sira = $1" KISIDEN(1) " ORDER BY kimlik").constData(),
                             Parametreler{}.Bayt(TurkceMetin::SiralamaAnahtari(yazar)));
    QStringList b;
    for (int i = 0; i < r.Satirlar(); ++i)
        b << r.Metin(i, 0);
    return b;
}

// Of several matches the one with the lowest kimlik is taken; a null $2 leaves the author out of
// the match. The ::bytea cast is needed because Calistir names no parameter types and IS NULL
// alone gives the server nothing to infer one from.
std::optional<MakaleDeposu::Surumlu> SunucuDeposu::SurumuyleOku(const QString &baslik, const QString &yazar)
{
    Parametreler p;
    p.BaslikVeYazar(baslik, yazar);
    const Sonuc r = Calistir(Sql("SELECT kimlik, surum, yazar, baslik, metin, yer, coalesce(tarih, ''), coalesce(ayrintilar, '')"
                                 " FROM dervana_makaleler WHERE baslik_sira = $1 AND ($2::bytea IS NULL OR yazar_sira = $2" KISIDEN(2) ")"
                                 " ORDER BY kimlik LIMIT 1")
                                 .constData(),
                             p);
    if (r.Satirlar() == 0)
        return std::nullopt;
    return Surumlu{{r.Metin(0, 2), r.Metin(0, 3), r.Metin(0, 4), r.Metin(0, 5), r.Metin(0, 6), r.Metin(0, 7)}, r.Tamsayi(0, 0), r.Tamsayi(0, 1)};
}

std::optional<Makale> SunucuDeposu::BasligaGore(const QString &baslik, const QString &yazar)
{
    if (auto s = SurumuyleOku(baslik, yazar))
        return std::move(s->makale);
    return std::nullopt;
}

std::optional<Makale> SunucuDeposu::KimligeGore(qint64 kimlik)
{
    const Sonuc r = Calistir(Sql("SELECT yazar, baslik, metin, yer, coalesce(tarih, ''), coalesce(ayrintilar, '') FROM dervana_makaleler"
                                 " WHERE kimlik = $1")
                                 .constData(),
                             Parametreler{}.Sayi(kimlik));
    if (r.Satirlar() == 0)
        return std::nullopt;
    return Makale{r.Metin(0, 0), r.Metin(0, 1), r.Metin(0, 2), r.Metin(0, 3), r.Metin(0, 4), r.Metin(0, 5)};
}

KimlikDizisi SunucuDeposu::BaslikSirasindakiKimlikler()
{
    const Sonuc r = Calistir("SELECT kimlik FROM dervana_makaleler ORDER BY baslik_sira, kimlik");
    KimlikDizisi k;
    for (int i = 0; i < r.Satirlar(); ++i)
        k.push_back(r.Tamsayi(i, 0));
    return k;
}

std::optional<YazarVeBaslik> SunucuDeposu::KimliginBasligi(qint64 kimlik)
{
    const Sonuc r = Calistir("SELECT yazar, baslik FROM dervana_makaleler WHERE kimlik = $1", Parametreler{}.Sayi(kimlik));
    if (r.Satirlar() == 0)
        return std::nullopt;
    return YazarVeBaslik{r.Metin(0, 0), r.Metin(0, 1)};
}

// Asks for the titles in one statement and answers in the caller's order. For 7, 5, 7 with no
// article 5, the server sends one row and the answer is filled, empty, filled.
std::vector<std::optional<YazarVeBaslik>> SunucuDeposu::KimliklerinBasliklari(const qint64 *kimlikler, size_t kac)
{
    QByteArray dizi = "{";
    for (size_t i = 0; i < kac; ++i)
        dizi += (i ? "," : "") + QByteArray::number(kimlikler[i]);
    dizi += '}';
    const Sonuc r = Calistir("SELECT kimlik, yazar, baslik FROM dervana_makaleler WHERE kimlik = ANY($1::bigint[])", Parametreler{}.Utf8(dizi));
    // The rows come in no promised order, and a repeated number comes once, hence the map.
    std::unordered_map<qint64, int> satiri;
    for (int i = 0; i < r.Satirlar(); ++i)
        satiri.emplace(r.Tamsayi(i, 0), i);
    std::vector<std::optional<YazarVeBaslik>> b(kac);
    for (size_t i = 0; i < kac; ++i)
        if (const auto y = satiri.find(kimlikler[i]); y != satiri.end())
            b[i] = YazarVeBaslik{r.Metin(y->second, 1), r.Metin(y->second, 2)};
    return b;
}

qint64 SunucuDeposu::MakaleSayisi()
{
    return Calistir("SELECT count(*) FROM dervana_makaleler").Tamsayi(0, 0);
}

void SunucuDeposu::Ekle(const Makale &makale)
{
    Calistir(SatirEkle, SatirParametreleri(makale));
}

// The text of a subselect whose values stand at the given parameter numbers: IlkSatiri(15, 16)
// compares with $15 and $16. It picks by the same rule as SurumuyleOku, so changes by title reach
// the article that reading shows.
QString SunucuDeposu::IlkSatiri(int baslik, int yazar) const
{
    // Sql must run before arg, as it looks for KISIDEN(%2) with the %2 still in it.
    return QString::fromUtf8(Sql("(SELECT kimlik FROM dervana_makaleler WHERE baslik_sira = $%1 AND ($%2::bytea IS NULL OR yazar_sira = $%2"
                                 KISIDEN(%2) ") ORDER BY kimlik LIMIT 1)"))
        .arg(baslik)
        .arg(yazar);
}

bool SunucuDeposu::BasligaGoreGuncelle(const QString &baslik, const Makale &yeni, const QString &yazar)
{
    Parametreler p = SatirParametreleri(yeni);
    p.BaslikVeYazar(baslik, yazar);
    return Calistir(SatiriGuncelle(QStringLiteral("kimlik = ") + IlkSatiri(15, 16)).constData(), p).Tamsayi(0, 0) > 0;
}

bool SunucuDeposu::BasligaGoreSil(const QString &baslik, const QString &yazar)
{
    Parametreler p;
    p.BaslikVeYazar(baslik, yazar);
    return Calistir(SilSql(QStringLiteral("kimlik = ") + IlkSatiri(1, 2)).constData(), p).Etkilenen() > 0;
}

MakaleDeposu::KayitSonucu SunucuDeposu::SurumuyleSil(const Surumlu &acilan, bool yineDe)
{
    if (acilan.kimlik < 0)
        return MakaleDeposu::SurumuyleSil(acilan, yineDe);
    Parametreler p;
    p.Sayi(acilan.kimlik);
    // A null version makes the condition hold for whatever version the row has now.
    if (yineDe)
        p.Hic();
    else
        p.Sayi(acilan.surum);
    if (Calistir(SilSql(QStringLiteral("kimlik = $1 AND ($2::bigint IS NULL OR surum = $2)")).constData(), p).Etkilenen() > 0)
        return KayitSonucu::Kaydedildi;
    // No row matched: it is either there with another version or gone, and only a second look
    // tells which.
    const bool var = Calistir("SELECT 1 FROM dervana_makaleler WHERE kimlik = $1", Parametreler{}.Sayi(acilan.kimlik)).Satirlar() > 0;
    return var ? KayitSonucu::Degismis : KayitSonucu::Silinmis;
}

MakaleDeposu::KayitSonucu SunucuDeposu::SurumuyleGuncelle(const Surumlu &acilan, const Makale &yeni, bool yineDe)
{
    // Here the row is found by the title and author it was opened with, and no version is
    // compared.
    if (acilan.kimlik < 0)
        return BasligaGoreGuncelle(acilan.makale.MakaleBasligi, yeni, acilan.makale.YazarAdi) ? KayitSonucu::Kaydedildi : KayitSonucu::Yok;
    // One statement: the version is compared and raised under the row's
    // lock, so of two saves of one version only the first is taken.
    Parametreler p = SatirParametreleri(yeni);
    p.Sayi(acilan.kimlik);
    // Opened at version 3 and meanwhile saved by another as 4: $16 = 3 matches no row and the
    // answer is Degismis. With yineDe, $16 is null and version 4 is written over.
    if (yineDe)
        p.Hic();
    else
        p.Sayi(acilan.surum);
    const QByteArray sql = SatiriGuncelle(QStringLiteral("kimlik = $15 AND ($16::bigint IS NULL OR surum = $16)"));
    if (Calistir(sql.constData(), p).Tamsayi(0, 0) > 0)
        return KayitSonucu::Kaydedildi;
    const bool var = Calistir("SELECT 1 FROM dervana_makaleler WHERE kimlik = $1", Parametreler{}.Sayi(acilan.kimlik)).Satirlar() > 0;
    if (var)
        return KayitSonucu::Degismis;
    if (!yineDe)
        return KayitSonucu::Silinmis;
    // The row was deleted but the save is insisted on, so the article goes in as a new row.
    Ekle(yeni);
    return KayitSonucu::Kaydedildi;
}

void SunucuDeposu::HepsiniGez(const std::function<void(const MakaleBaytlari &)> &her)
{
    SatirlariGez(true, her);
}

void SunucuDeposu::KunyeleriGez(const std::function<void(const MakaleBaytlari &)> &her)
{
    SatirlariGez(false, her);
}

// Streams the articles in kimlik order, one row at a time, where Calistir would hold the whole
// answer in memory. her must not run statements on this store, since libpq takes no new one until
// the rows are read to the end, and must copy what it keeps, as each row is freed after its call.
void SunucuDeposu::SatirlariGez(bool metinli, const std::function<void(const MakaleBaytlari &)> &her)
{
    if (!bagli_)
        throw Hata(HataNumarasi::SunucuyaBaglanilamadi, Dizge(Dz::SunucuylaBaglantiKoptuKendiliginden));
    // Without metinli an empty text stands in the third column, so both kinds of row are read by
    // the same column numbers. Single row mode has to be set right after sending, before the first
    // PQgetResult.
    if (!pq().PQsendQuery(c_, Sql(metinli ? "SELECT yazar, baslik, metin, yer, coalesce(tarih, ''), coalesce(ayrintilar, '')"
                                            " FROM dervana_makaleler ORDER BY kimlik"
                                          : "SELECT yazar, baslik, '', yer, coalesce(tarih, ''), coalesce(ayrintilar, '')"
                                            " FROM dervana_makaleler ORDER BY kimlik")
                                  .constData())
        || !pq().PQsetSingleRowMode(c_)) {
        Koptu();
        throw Hata(HataNumarasi::SunucuyaBaglanilamadi, Dizge(Dz::SunucuylaBaglantiKoptuKendiliginden));
    }
    QString hata;
    std::exception_ptr cagrininHatasi;
    while (PGresult *r = pq().PQgetResult(c_)) {
        // Each row is a PGRES_SINGLE_TUPLE result; the empty PGRES_TUPLES_OK that closes the set
        // is neither a row nor an error.
        if (pq().PQresultStatus(r) == PGRES_SINGLE_TUPLE && !cagrininHatasi) {
            try {
                her({Baytlar(r, 0, 0), Baytlar(r, 0, 1), Baytlar(r, 0, 2), Baytlar(r, 0, 3), Baytlar(r, 0, 4), Baytlar(r, 0, 5)});
            } catch (...) {
                // The rest of the rows are read and dropped: the connection
                // is ready for the next statement.
                cagrininHatasi = std::current_exception();
            }
        } else if (pq().PQresultStatus(r) != PGRES_TUPLES_OK && pq().PQresultStatus(r) != PGRES_SINGLE_TUPLE && hata.isEmpty()) {
            hata = QString::fromUtf8(pq().PQresultErrorMessage(r)).trimmed();
        }
        pq().PQclear(r);
    }
    // A lost connection is reported ahead of the caller's exception, and that ahead of the
    // server's message. Rows already given to her are not taken back.
    if (pq().PQstatus(c_) != CONNECTION_OK) {
        Koptu();
        throw Hata(HataNumarasi::SunucuyaBaglanilamadi, Dizge(Dz::SunucuylaBaglantiKoptuKendiliginden));
    }
    if (cagrininHatasi)
        std::rethrow_exception(cagrininHatasi);
    if (!hata.isEmpty())
        throw Hata(HataNumarasi::SunucuIslemYapmadi, Dizge(Dz::SunucuIslemiYapmadi).arg(hata));
}

// A bulk import as one transaction, undone by the destructor unless Onayla was reached. The
// store's other statements use the same connection, so they fall into this transaction while the
// object lives. Once a statement fails, PostgreSQL refuses the rest until the rollback.
class SunucuDeposu::Ekleyici : public TopluEkleyici {
public:
    explicit Ekleyici(SunucuDeposu &d) : d_(d)
    {
        d_.Calistir("BEGIN");
        // Imports take their turns: each holds the new words of many rows
        // until it commits, and two in one another's way would deadlock.
        d_.Calistir("SELECT pg_advisory_xact_lock(hashtext('dervana_ice_aktarma'))");
    }
    ~Ekleyici() override
    {
        // PQexec goes past Calistir, which can throw, as a destructor must not.
        if (!onaylandi_ && d_.bagli_)
            pq().PQclear(pq().PQexec(d_.c_, "ROLLBACK"));
    }
    bool EsiVar(const Makale &m) override
    {
        // Equal in every field, to the byte.
        Parametreler esi;
        // The title is compared by key and by text, since different titles can share a sort key.
        // Date and details are sent as text even when empty, to match the coalesce over a stored
        // null.
        esi.Bayt(TurkceMetin::SiralamaAnahtari(m.MakaleBasligi)).Metin(m.MakaleBasligi).Metin(m.YazarAdi).Metin(m.MakaleMetni)
            .Metin(m.YayimYeri).Metin(m.YayimTarihi).Metin(m.Ayrintilar);
        const Sonuc r = d_.Calistir("SELECT 1 FROM dervana_makaleler WHERE baslik_sira = $1 AND baslik = $2 AND yazar = $3 AND metin = $4"
                                    " AND yer = $5 AND coalesce(tarih, '') = $6 AND coalesce(ayrintilar, '') = $7 LIMIT 1",
                                    esi);
        return r.Satirlar() > 0;
    }
    bool Ekle(const Makale &m) override
    {
        // The search also sees rows added earlier in this transaction, so a second copy within one
        // import is refused too.
        if (EsiVar(m))
            return false;
        d_.Calistir(SatirEkle, d_.SatirParametreleri(m));
        return true;
    }
    void Onayla() override
    {
        d_.Calistir("COMMIT");
        // Set only after COMMIT has returned: if it throws, the destructor still rolls back.
        onaylandi_ = true;
    }

private:
    // Not owned; the store must outlive the import.
    SunucuDeposu &d_;
    bool onaylandi_ = false;
};

std::unique_ptr<MakaleDeposu::TopluEkleyici> SunucuDeposu::TopluEkleyiciAc()
{
    return std::make_unique<Ekleyici>(*this);
}

void SunucuDeposu::KoleksiyonOlarakAc(const QString &baglanti)
{
    // The new store connects and is checked before SunucudakiniKur is called, so when opening
    // throws, that call is not made.
    VeritabaniModulu::SunucudakiniKur(std::make_unique<SunucuDeposu>(
        baglanti, Acilis::Koleksiyon, [](const QString &sunucu, bool yeniden) {
            // yeniden is true when Baglan has had a password refused; an empty answer ends its
            // asking.
            return MesajKutusu::ParolaSor(Dizge(yeniden ? Dz::SunucuParolayiKabulEtmedi : Dz::SunucusuParolaIstiyor).arg(sunucu));
        }));
}
