#include "search/TurkceSozcukler.h"

#include "base/GecikmeliKitaplik.h"
#include "search/JetBenzeri.h"
#include "text/TurkceMetin.h"

#include <libstemmer.h>

namespace {

// Loaded when first used, not at every start.
struct StemmerKitapligi {
    GecikmeliKitaplik kitaplik = GecikmeliKitaplik::Sistem(DERVANA_STEMMER_KITAPLIGI);
    DERVANA_GECIKMELI_ISLEV(sb_stemmer_delete)
    DERVANA_GECIKMELI_ISLEV(sb_stemmer_length)
    DERVANA_GECIKMELI_ISLEV(sb_stemmer_new)
    DERVANA_GECIKMELI_ISLEV(sb_stemmer_stem)
};

const StemmerKitapligi &stemmer()
{
    static const StemmerKitapligi k;
    return k;
}

} // namespace

#include <QStringList>
#include <algorithm>
#include <memory>

namespace {

bool Kesme(QChar c)
{
    return c == QLatin1Char('\'') || c.unicode() == 0xB4 || c.unicode() == 0x2018 || c.unicode() == 0x2019;
}

// The stemmer keeps state between calls: one per thread.
struct Kokleyici {
    sb_stemmer *s = stemmer().sb_stemmer_new("turkish", "UTF_8");
    ~Kokleyici() { stemmer().sb_stemmer_delete(s); }
};

} // namespace

QChar TurkceSozcukler::Harfsiz(QChar c)
{
    const QChar k = TurkceMetin::Katla(c);
    switch (k.unicode()) {
    case u'ç': return QLatin1Char('c');
    case u'ğ': return QLatin1Char('g');
    case u'ı': return QLatin1Char('i');
    case u'ö': return QLatin1Char('o');
    case u'ş': return QLatin1Char('s');
    case u'ü': return QLatin1Char('u');
    case u'â': return QLatin1Char('a');
    case u'î': return QLatin1Char('i');
    case u'û': return QLatin1Char('u');
    default: return k;
    }
}

QString TurkceSozcukler::Harfsiz(QStringView metin)
{
    QString sonuc(metin.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < metin.size(); ++i)
        sonuc[i] = Harfsiz(metin[i]);
    return sonuc;
}

QString TurkceSozcukler::Kok(QStringView sozcuk)
{
    // The apostrophe's suffix goes; what stands before it is the word.
    qsizetype son = 0;
    while (son < sozcuk.size() && !Kesme(sozcuk[son]))
        ++son;
    const QString kucuk = TurkceMetin::Katla(sozcuk.left(son));
    thread_local Kokleyici k;
    if (!k.s || kucuk.isEmpty())
        return kucuk;
    const QByteArray utf8 = kucuk.toUtf8();
    const sb_symbol *kok = stemmer().sb_stemmer_stem(k.s, reinterpret_cast<const sb_symbol *>(utf8.constData()), int(utf8.size()));
    if (!kok)
        return kucuk;   // out of memory in the stemmer: the word as it is
    return QString::fromUtf8(reinterpret_cast<const char *>(kok), stemmer().sb_stemmer_length(k.s));
}

std::vector<TurkceSozcukler::Sozcuk> TurkceSozcukler::Sozcukler(QStringView metin)
{
    std::vector<Sozcuk> sonuc;
    const qsizetype n = metin.size();
    for (qsizetype i = 0; i < n;) {
        if (!metin[i].isLetterOrNumber()) {
            ++i;
            continue;
        }
        const qsizetype bas = i;
        while (i < n && (metin[i].isLetterOrNumber() || metin[i].isMark()
                         || (Kesme(metin[i]) && i + 1 < n && metin[i + 1].isLetter() && i > bas)))
            ++i;
        sonuc.push_back({bas, i - bas});
    }
    return sonuc;
}

bool TurkceSozcukler::JokerVar(QStringView desen)
{
    return std::any_of(desen.begin(), desen.end(), [](QChar c) {
        return c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('#') || c == QLatin1Char('[');
    });
}

QString TurkceSozcukler::Anahtar(QStringView sozcuk, Kip kip)
{
    const QString kok = Kok(sozcuk);
    return kip.harfsiz ? Harfsiz(kok) : kok;
}

std::vector<QString> TurkceSozcukler::Anahtarlar(QStringView sozcuk, Kip kip)
{
    std::vector<QString> anahtarlar{Anahtar(sozcuk, kip)};
    if (!kip.harfsiz)
        return anahtarlar;
    constexpr size_t EnCokYazilis = 256;
    // Each letter with the marked letters that lose their marks to it.
    std::vector<QString> secenekler;
    size_t yazilis = 1;
    for (const QChar c : Harfsiz(sozcuk)) {
        QString s(c);
        switch (c.unicode()) {
        case u'a': s += u"â"; break;
        case u'c': s += u"ç"; break;
        case u'g': s += u"ğ"; break;
        case u'i': s += u"ıî"; break;
        case u'o': s += u"ö"; break;
        case u's': s += u"ş"; break;
        case u'u': s += u"üû"; break;
        default: break;
        }
        yazilis *= size_t(s.size());
        if (yazilis > EnCokYazilis)
            return anahtarlar;
        secenekler.push_back(s);
    }
    std::vector<size_t> sira(secenekler.size(), 0);
    QString bicim(qsizetype(secenekler.size()), Qt::Uninitialized);
    for (size_t n = 0; n < yazilis; ++n) {
        for (size_t i = 0, kalan = n; i < secenekler.size(); ++i) {
            bicim[qsizetype(i)] = secenekler[i][qsizetype(kalan % size_t(secenekler[i].size()))];
            kalan /= size_t(secenekler[i].size());
        }
        QString a = Anahtar(bicim, kip);
        if (std::find(anahtarlar.begin(), anahtarlar.end(), a) == anahtarlar.end())
            anahtarlar.push_back(std::move(a));
    }
    return anahtarlar;
}

namespace {

// What every inflected form of the stem holds, folded as the key is: the
// stemmer only changes or adds the stem's last letter (kitap, kitabı).
QString Onek(const std::vector<QString> &anahtarlar)
{
    QString onek = anahtarlar.front().left(std::max<qsizetype>(1, anahtarlar.front().size() - 1));
    for (const QString &a : anahtarlar) {
        qsizetype ortak = 0;
        while (ortak < onek.size() && ortak < a.size() - 1 && onek[ortak] == a[ortak])
            ++ortak;
        onek.truncate(std::max<qsizetype>(1, ortak));
    }
    return onek;
}

QString Katlanmis(QStringView metin, TurkceSozcukler::Kip kip)
{
    return kip.harfsiz ? TurkceSozcukler::Harfsiz(metin) : TurkceMetin::Katla(metin);
}

// Calls `her` with each word of the text whose key is one of `anahtarlar`,
// until it answers true; `katlanmış` is the text folded as the keys are,
// and `önek` what each key's words hold.
template <typename F>
bool EklileriGez(QStringView metin, const QString &katlanmis, const std::vector<QString> &anahtarlar, const QString &onek,
                 TurkceSozcukler::Kip kip, F &&her)
{
    if (!katlanmis.contains(onek))
        return false;
    for (const TurkceSozcukler::Sozcuk &s : TurkceSozcukler::Sozcukler(metin)) {
        if (!QStringView(katlanmis).mid(s.bas, s.uzunluk).contains(onek))
            continue;
        const QString a = TurkceSozcukler::Anahtar(metin.mid(s.bas, s.uzunluk), kip);
        if (std::find(anahtarlar.begin(), anahtarlar.end(), a) != anahtarlar.end() && her(s))
            return true;
    }
    return false;
}

} // namespace

std::vector<std::pair<qsizetype, qsizetype>> TurkceSozcukler::EkliYerler(QStringView metin, QStringView sozcuk, Kip kip)
{
    std::vector<std::pair<qsizetype, qsizetype>> yerler;
    if (!kip.ekleriyle || JokerVar(sozcuk))
        return yerler;
    const std::vector<QString> anahtarlar = Anahtarlar(sozcuk, kip);
    EklileriGez(metin, Katlanmis(metin, kip), anahtarlar, Onek(anahtarlar), kip, [&](const Sozcuk &s) {
        yerler.emplace_back(s.bas, s.uzunluk);
        return false;
    });
    return yerler;
}

TurkceSozcukler::KipliDesen::KipliDesen(QStringView desen, Kip kip) : kip_(kip)
{
    desen_ = std::make_unique<JetDeseni>(QString(QLatin1Char('*') + desen.toString() + QLatin1Char('*')), kip.harfsiz);
    if (kip.ekleriyle && !JokerVar(desen)) {
        koklar_ = Anahtarlar(desen, kip);
        onek_ = ::Onek(koklar_);
        // Given as typed where the word begins with it, so that a body
        // spelling it so is found by its bytes.
        QString yazilis = onek_;
        if (kip.harfsiz) {
            const QString katlanmis = JetDeseni::Katla(desen, false).left(onek_.size());
            if (JetDeseni::Katla(katlanmis, true) == onek_)
                yazilis = katlanmis;
        }
        onekDeseni_ = std::make_unique<JetDeseni>(QString(QLatin1Char('*') + yazilis + QLatin1Char('*')), kip.harfsiz);
        const QStringList parcalar = desen_->SabitParcalar();
        onekSuzer_ = std::any_of(parcalar.begin(), parcalar.end(), [&](const QString &p) { return p.contains(onek_); });
    }
}

TurkceSozcukler::KipliDesen::~KipliDesen() = default;
TurkceSozcukler::KipliDesen::KipliDesen(KipliDesen &&) noexcept = default;

const std::string &TurkceSozcukler::KipliDesen::DuzBaytlar() const
{
    return desen_->DuzBaytlar();
}

bool TurkceSozcukler::KipliDesen::Eslesir(QStringView metin) const
{
    if (desen_->Eslesir(metin))
        return true;
    if (koklar_.empty() || !onekDeseni_->Eslesir(metin))
        return false;
    return EklileriGez(metin, Katlanmis(metin, kip_), koklar_, onek_, kip_, [](const Sozcuk &) { return true; });
}

bool TurkceSozcukler::KipliDesen::Eslesir(const char *utf8, qsizetype boy) const
{
    if (onekSuzer_ && !onekDeseni_->Eslesir(utf8, boy))
        return false;
    return desen_->Eslesir(utf8, boy) || EkliEslesir(utf8, boy);
}

bool TurkceSozcukler::KipliDesen::EkliEslesir(const char *utf8, qsizetype boy) const
{
    // Only a text that may hold the stem is made a string and cut into words.
    if (koklar_.empty())
        return false;
    qsizetype ilk = onekDeseni_->Yeri(utf8, boy);
    if (ilk < 0)
        return false;
    // A piece at a time, growing, from the word where the stem's letters
    // were found, then what comes before: most texts that hold a word of the
    // stem hold it there, and the rest is never converted, folded or cut.
    // A piece ends at an ASCII byte that no word holds, so none is cut.
    const auto kesilir = [&](qsizetype i) {
        const uchar c = uchar(utf8[i]);
        const bool harfVeyaRakam = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        return c < 0x80 && !harfVeyaRakam && c != '\'';
    };
    const auto tara = [&](qsizetype bas, qsizetype bitis) {
        for (qsizetype parca = 256; bas < bitis; parca *= 2) {
            qsizetype son = std::min(bitis, bas + parca);
            while (son < bitis && !kesilir(son))
                ++son;
            const QString metin = QString::fromUtf8(utf8 + bas, son - bas);
            if (EklileriGez(metin, Katlanmis(metin, kip_), koklar_, onek_, kip_, [](const Sozcuk &) { return true; }))
                return true;
            bas = son;
        }
        return false;
    };
    while (ilk > 0 && !kesilir(ilk - 1))
        --ilk;
    return tara(ilk, boy) || tara(0, ilk);
}
