// The server's searches: the candidates found by its own indexes, a plain word by its lists of
// words, and every other pattern tried here on what the server sends.
#include "serverstore/SunucuDeposu.h"

#include "base/Hata.h"

#include <libpq-fe.h>

#include <algorithm>

#include "serverstore/SunucuDeposuIci.h"

using namespace SunucuIci;

std::vector<YazarVeBaslik> SunucuDeposu::MetniIcerenMakaleler(const QString &desen)
{
    return MetniIcerenMakaleler(desen, TurkceSozcukler::Kip{});
}

bool SunucuDeposu::DuzSozcugunSatirlari(const QString &desen, TurkceSozcukler::Kip kip, bool adlariyla,
                                        const std::function<void(const pg_result *, const std::vector<std::pair<qint64, int>> &)> &her)
{
    bool tam = false;
    const QString katli = JetDeseni::Katla(desen, kip.harfsiz);
    const QByteArray duz = Benzeri({katli}, &tam);
    if (kip.ekleriyle || TurkceSozcukler::JokerVar(desen) || !tam)
        return false;
    // Letters and digits alone: the words that hold it, then the rows
    // that hold one of those words, from the indexes alone. Any other
    // plain word: the folded copy holds it exactly where the matcher
    // would find it. Either way the server's answer is the answer.
    const bool sozcuk = !katli.isEmpty() && std::all_of(katli.begin(), katli.end(), SozcukHarfi);
    const QByteArray kosul = sozcuk ? QByteArray(kip.harfsiz ? "harfsiz_kelimeler" : "kelimeler")
                                          + QByteArray(" && ARRAY(SELECT sozcuk FROM dervana_sozcukler WHERE sozcuk LIKE $1)")
                                    : QByteArray(kip.harfsiz ? "harfsiz" : "katli") + QByteArray(" LIKE $1");
    // Put in title order here: the server sorts many byte strings
    // more slowly than they cross the connection and are sorted here.
    const QByteArray sql = QByteArray("SELECT baslik_sira, kimlik") + (adlariyla ? ", yazar, baslik" : "")
                           + " FROM dervana_makaleler WHERE " + kosul;
    const Sonuc r = Calistir(sql.constData(), Parametreler{}.Bayt(duz), true);
    const PGresult *s = r.r.get();
    struct Satir {
        quint64 bas;   // the key's first eight bytes, most compared alone
        std::string_view anahtar;
        qint64 kimlik;
        int sira;
    };
    std::vector<Satir> satirlar(size_t(r.Satirlar()));
    auto oku = [&](size_t i) {
        quint64 k = 0;
        for (const char c : Baytlar(s, int(i), 1))
            k = (k << 8) | uchar(c);
        const std::string_view anahtar = Baytlar(s, int(i), 0);
        quint64 bas = 0;
        for (size_t j = 0; j < 8; ++j)
            bas = (bas << 8) | (j < anahtar.size() ? uchar(anahtar[j]) : 0);
        satirlar[i] = {bas, anahtar, qint64(k), int(i)};
    };
    // As the server orders bytea: unsigned bytes, the shorter first.
    // Stretches sorted by several threads, then merged.
    auto once = [](const Satir &a, const Satir &b) {
        if (a.bas != b.bas)
            return a.bas < b.bas;
        const int k = a.anahtar.compare(b.anahtar);
        return k != 0 ? k < 0 : a.kimlik < b.kimlik;
    };
    const size_t parca = std::clamp<size_t>(satirlar.size() / 64, 1, 4);
    auto sinir = [&](size_t t) { return satirlar.begin() + std::ptrdiff_t(satirlar.size() * t / parca); };
    IplikleredeCalistir(parca, [&](size_t t) {
        for (size_t i = satirlar.size() * t / parca; i < satirlar.size() * (t + 1) / parca; ++i)
            oku(i);
        std::sort(sinir(t), sinir(t + 1), once);
    });
    for (size_t adim = 1; adim < parca; adim *= 2)
        for (size_t t = 0; t + adim < parca; t += 2 * adim)
            std::inplace_merge(sinir(t), sinir(t + adim), sinir(std::min(parca, t + 2 * adim)), once);
    std::vector<std::pair<qint64, int>> sirali(satirlar.size());
    for (size_t i = 0; i < satirlar.size(); ++i)
        sirali[i] = {satirlar[i].kimlik, satirlar[i].sira};
    her(s, sirali);
    return true;
}

std::optional<std::vector<qint64>> SunucuDeposu::MetniIcerenKimlikler(const QString &desen, TurkceSozcukler::Kip kip)
{
    // Only the numbers and the keys cross the connection; the window
    // reads a title when it shows it.
    std::optional<std::vector<qint64>> kimlikler;
    DuzSozcugunSatirlari(desen, kip, false, [&](const PGresult *, const std::vector<std::pair<qint64, int>> &sirali) {
        kimlikler.emplace(sirali.size());
        for (size_t i = 0; i < sirali.size(); ++i)
            (*kimlikler)[i] = sirali[i].first;
    });
    return kimlikler;
}

std::vector<YazarVeBaslik> SunucuDeposu::MetniIcerenMakaleler(const QString &desen, TurkceSozcukler::Kip kip)
{
    std::vector<YazarVeBaslik> b;
    const bool duzSozcuk = DuzSozcugunSatirlari(desen, kip, true, [&](const PGresult *s, const std::vector<std::pair<qint64, int>> &sirali) {
        // Many rows are made strings by several threads, each a stretch.
        b.resize(sirali.size());
        const size_t is = std::clamp<size_t>(sirali.size() / 4096, 1, 8);
        IplikleredeCalistir(is, [&](size_t t) {
            for (size_t j = sirali.size() * t / is; j < sirali.size() * (t + 1) / is; ++j)
                b[j] = {::Metin(s, sirali[j].second, 2), ::Metin(s, sirali[j].second, 3)};
        });
    });
    if (duzSozcuk)
        return b;
    const char *sutun = kip.harfsiz ? "harfsiz" : "katli";
    bool tam = false;
    const QString katli = JetDeseni::Katla(desen, kip.harfsiz);
    Benzeri({katli}, &tam);
    // Otherwise the server finds every body that may match, and the
    // matcher reads each.
    const TurkceSozcukler::KipliDesen eslesme(desen, kip);
    const QStringList parcalar = eslesme.Desen().SabitParcalar();
    if (!kip.ekleriyle && tam && !desen.contains(QLatin1Char('#')) && !desen.contains(QLatin1Char('['))) {
        // Only * and ?: on a body of the BMP alone, as LIKE reads them, and
        // the server's answer stands; others are read by the matcher.
        QString benzeri = QStringLiteral("%");
        for (QChar c : katli) {
            if (c == QLatin1Char('*'))
                benzeri += QLatin1Char('%');
            else if (c == QLatin1Char('?'))
                benzeri += QLatin1Char('_');
            else if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
                benzeri += QLatin1Char('\\') + c;
            else
                benzeri += c;
        }
        benzeri += QLatin1Char('%');
        Parametreler p;
        p.Bayt(benzeri.toUtf8()).Bayt(Benzeri(parcalar));
        return Adaylardan(eslesme, QByteArray("((NOT bmp_disi AND ") + sutun + " LIKE $1) OR (bmp_disi AND " + sutun + " LIKE $2))", p,
                          "CASE WHEN bmp_disi THEN metin END");
    }
    const QString &onek = eslesme.Onek();
    Parametreler p;
    QByteArray kosul = QByteArray(sutun) + " LIKE $1";
    if (onek.isEmpty() && kip.ekleriyle && !TurkceSozcukler::JokerVar(desen)) {
        // A stem with no letters of its own to look for: every body is read.
        kosul = "TRUE";
    } else if (onek.isEmpty()) {
        p.Bayt(Benzeri(parcalar));
    } else if (std::any_of(parcalar.begin(), parcalar.end(), [&](const QString &k) { return k.contains(onek); })) {
        // The word holds its stem's letters: a body without them matches neither way.
        p.Bayt(Benzeri({onek}));
    } else {
        p.Bayt(Benzeri(parcalar)).Bayt(Benzeri({onek}));
        kosul = '(' + kosul + " OR " + sutun + " LIKE $2)";
    }
    return Adaylardan(eslesme, kosul, p);
}

template <typename Desen>
std::vector<YazarVeBaslik> SunucuDeposu::Adaylardan(const Desen &eslesme, const QByteArray &kosul, const Parametreler &p, const char *govde)
{
    if (!bagli_)
        throw Hata(HataNumarasi::SunucuyaBaglanilamadi, Dizge(Dz::SunucuylaBaglantiKoptuKendiliginden));
    const QByteArray sql = QByteArray("SELECT yazar, baslik, ") + govde + " FROM dervana_makaleler WHERE " + kosul + " ORDER BY baslik_sira, kimlik";
    const auto degerler = p.Isaretciler();
    const auto boylar = p.Boylar();
    if (!pq().PQsendQueryParams(c_, sql.constData(), p.Sayisi(), nullptr, degerler.data(), boylar.data(), p.bicimler.data(), 0)
        || !pq().PQsetSingleRowMode(c_)) {
        Koptu();
        throw Hata(HataNumarasi::SunucuyaBaglanilamadi, Dizge(Dz::SunucuylaBaglantiKoptuKendiliginden));
    }
    // Rows come one at a time, so the bodies are never all held at once.
    std::vector<YazarVeBaslik> bulunan;
    QString hata;
    while (PGresult *r = pq().PQgetResult(c_)) {
        const ExecStatusType durum = pq().PQresultStatus(r);
        if (durum == PGRES_SINGLE_TUPLE) {
            // No body: the server's answer stands.
            const std::string_view metin = Baytlar(r, 0, 2);
            if (pq().PQgetisnull(r, 0, 2) || eslesme.Eslesir(metin.data(), qsizetype(metin.size())))
                bulunan.push_back({Metin(r, 0, 0), Metin(r, 0, 1)});
        } else if (durum != PGRES_TUPLES_OK && hata.isEmpty()) {
            hata = QString::fromUtf8(pq().PQresultErrorMessage(r)).trimmed();
        }
        pq().PQclear(r);
    }
    if (pq().PQstatus(c_) != CONNECTION_OK) {
        Koptu();
        throw Hata(HataNumarasi::SunucuyaBaglanilamadi, Dizge(Dz::SunucuylaBaglantiKoptuKendiliginden));
    }
    if (!hata.isEmpty())
        throw Hata(HataNumarasi::SunucuIslemYapmadi, Dizge(Dz::SunucuIslemiYapmadi).arg(hata));
    BildirimleriTopla(false);
    return bulunan;
}
