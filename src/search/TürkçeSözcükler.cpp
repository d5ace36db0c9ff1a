#include "search/TürkçeSözcükler.h"

#include "base/GecikmeliKitaplık.h"
#include "search/JetBenzeri.h"
#include "text/TürkçeMetin.h"

#include <libstemmer.h>

namespace {

// Loaded when first used, not at every start.
struct StemmerKitaplığı {
    GecikmeliKitaplık kitaplık = GecikmeliKitaplık::Sistem(DERVANA_STEMMER_KITAPLIGI);
    DERVANA_GECIKMELI_ISLEV(sb_stemmer_delete)
    DERVANA_GECIKMELI_ISLEV(sb_stemmer_length)
    DERVANA_GECIKMELI_ISLEV(sb_stemmer_new)
    DERVANA_GECIKMELI_ISLEV(sb_stemmer_stem)
};

const StemmerKitaplığı &stemmer()
{
    static const StemmerKitaplığı k;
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
struct Kökleyici {
    sb_stemmer *s = stemmer().sb_stemmer_new("turkish", "UTF_8");
    ~Kökleyici() { stemmer().sb_stemmer_delete(s); }
};

} // namespace

QChar TürkçeSözcükler::Harfsiz(QChar c)
{
    const QChar k = TürkçeMetin::Katla(c);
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

QString TürkçeSözcükler::Harfsiz(QStringView metin)
{
    QString sonuç(metin.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < metin.size(); ++i)
        sonuç[i] = Harfsiz(metin[i]);
    return sonuç;
}

QString TürkçeSözcükler::Kök(QStringView sözcük)
{
    // The apostrophe's suffix goes; what stands before it is the word.
    qsizetype son = 0;
    while (son < sözcük.size() && !Kesme(sözcük[son]))
        ++son;
    const QString küçük = TürkçeMetin::Katla(sözcük.left(son));
    thread_local Kökleyici k;
    if (!k.s || küçük.isEmpty())
        return küçük;
    const QByteArray utf8 = küçük.toUtf8();
    const sb_symbol *kök = stemmer().sb_stemmer_stem(k.s, reinterpret_cast<const sb_symbol *>(utf8.constData()), int(utf8.size()));
    if (!kök)
        return küçük;   // out of memory in the stemmer: the word as it is
    return QString::fromUtf8(reinterpret_cast<const char *>(kök), stemmer().sb_stemmer_length(k.s));
}

std::vector<TürkçeSözcükler::Sözcük> TürkçeSözcükler::Sözcükler(QStringView metin)
{
    std::vector<Sözcük> sonuç;
    const qsizetype n = metin.size();
    for (qsizetype i = 0; i < n;) {
        if (!metin[i].isLetterOrNumber()) {
            ++i;
            continue;
        }
        const qsizetype baş = i;
        while (i < n && (metin[i].isLetterOrNumber() || metin[i].isMark()
                         || (Kesme(metin[i]) && i + 1 < n && metin[i + 1].isLetter() && i > baş)))
            ++i;
        sonuç.push_back({baş, i - baş});
    }
    return sonuç;
}

bool TürkçeSözcükler::JokerVar(QStringView desen)
{
    return std::any_of(desen.begin(), desen.end(), [](QChar c) {
        return c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('#') || c == QLatin1Char('[');
    });
}

QString TürkçeSözcükler::Anahtar(QStringView sözcük, Kip kip)
{
    const QString kök = Kök(sözcük);
    return kip.harfsiz ? Harfsiz(kök) : kök;
}

namespace {

// What every inflected form of the stem holds, folded as the key is: the
// stemmer only changes or adds the stem's last letter (kitap, kitabı).
QString Önek(const QString &anahtar)
{
    return anahtar.left(std::max<qsizetype>(1, anahtar.size() - 1));
}

QString Katlanmış(QStringView metin, TürkçeSözcükler::Kip kip)
{
    return kip.harfsiz ? TürkçeSözcükler::Harfsiz(metin) : TürkçeMetin::Katla(metin);
}

// Calls `her` with each word of the text whose key is `anahtar`, until it
// answers true; `katlanmış` is the text folded as the key is.
template <typename F>
bool EklileriGez(QStringView metin, const QString &katlanmış, const QString &anahtar, const QString &önek,
                 TürkçeSözcükler::Kip kip, F &&her)
{
    if (!katlanmış.contains(önek))
        return false;
    for (const TürkçeSözcükler::Sözcük &s : TürkçeSözcükler::Sözcükler(metin))
        if (QStringView(katlanmış).mid(s.baş, s.uzunluk).contains(önek)
            && TürkçeSözcükler::Anahtar(metin.mid(s.baş, s.uzunluk), kip) == anahtar && her(s))
            return true;
    return false;
}

} // namespace

std::vector<std::pair<qsizetype, qsizetype>> TürkçeSözcükler::EkliYerler(QStringView metin, QStringView sözcük, Kip kip)
{
    std::vector<std::pair<qsizetype, qsizetype>> yerler;
    if (!kip.ekleriyle || JokerVar(sözcük))
        return yerler;
    const QString anahtar = Anahtar(sözcük, kip);
    EklileriGez(metin, Katlanmış(metin, kip), anahtar, Önek(anahtar), kip, [&](const Sözcük &s) {
        yerler.emplace_back(s.baş, s.uzunluk);
        return false;
    });
    return yerler;
}

TürkçeSözcükler::KipliDesen::KipliDesen(QStringView desen, Kip kip) : kip_(kip)
{
    desen_ = std::make_unique<JetDeseni>(QString(QLatin1Char('*') + desen.toString() + QLatin1Char('*')), kip.harfsiz);
    if (kip.ekleriyle && !JokerVar(desen)) {
        kök_ = Anahtar(desen, kip);
        önek_ = ::Önek(kök_);
        // Given as typed where the word begins with it, so that a body
        // spelling it so is found by its bytes.
        QString yazılış = önek_;
        if (kip.harfsiz) {
            const QString katlanmış = JetDeseni::Katla(desen, false).left(önek_.size());
            if (JetDeseni::Katla(katlanmış, true) == önek_)
                yazılış = katlanmış;
        }
        önekDeseni_ = std::make_unique<JetDeseni>(QString(QLatin1Char('*') + yazılış + QLatin1Char('*')), kip.harfsiz);
        const QStringList parçalar = desen_->SabitParçalar();
        önekSüzer_ = std::any_of(parçalar.begin(), parçalar.end(), [&](const QString &p) { return p.contains(önek_); });
    }
}

TürkçeSözcükler::KipliDesen::~KipliDesen() = default;
TürkçeSözcükler::KipliDesen::KipliDesen(KipliDesen &&) noexcept = default;

const std::string &TürkçeSözcükler::KipliDesen::DüzBaytlar() const
{
    return desen_->DüzBaytlar();
}

bool TürkçeSözcükler::KipliDesen::Eşleşir(QStringView metin) const
{
    if (desen_->Eşleşir(metin))
        return true;
    if (kök_.isEmpty() || !önekDeseni_->Eşleşir(metin))
        return false;
    return EklileriGez(metin, Katlanmış(metin, kip_), kök_, önek_, kip_, [](const Sözcük &) { return true; });
}

bool TürkçeSözcükler::KipliDesen::Eşleşir(const char *utf8, qsizetype boy) const
{
    if (önekSüzer_ && !önekDeseni_->Eşleşir(utf8, boy))
        return false;
    return desen_->Eşleşir(utf8, boy) || EkliEşleşir(utf8, boy);
}

bool TürkçeSözcükler::KipliDesen::EkliEşleşir(const char *utf8, qsizetype boy) const
{
    // Only a text that may hold the stem is made a string and cut into words.
    if (kök_.isEmpty() || !önekDeseni_->Eşleşir(utf8, boy))
        return false;
    const QString metin = QString::fromUtf8(utf8, boy);
    return EklileriGez(metin, Katlanmış(metin, kip_), kök_, önek_, kip_, [](const Sözcük &) { return true; });
}
