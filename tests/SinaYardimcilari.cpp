#include "SinaYardimcilari.h"

#include "resources/DizgeTablosu.h"
#include "startup/GirişModülü.h"
#include "store/KoleksiyonKurulumu.h"
#include "store/Veritabanı.h"
#include "store/VeritabanıModülü.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

SinaOrtami::SinaOrtami()
{
    const QString yapilandirma = ayarlar_.filePath(QStringLiteral("config"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(yapilandirma));   // for child processes
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, yapilandirma);
    const QString calisma = ayarlar_.filePath(QStringLiteral("run"));
    QDir().mkpath(calisma);
    QFile::setPermissions(calisma, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(calisma));
    MesajKutusu::YanıtlayıcıKur([this](const MesajKutusu::Kayıt &k) {
        mesajlar_.push_back(k);
        int yanit = ((k.biçim & 0x0F) == MesajBiçimi::EvetHayır) ? MesajYanıtı::Evet : MesajYanıtı::Tamam;
        if (!yanitlar_.empty()) {
            yanit = yanitlar_.front();
            yanitlar_.erase(yanitlar_.begin());
        }
        return yanit;
    });
    SüreçBitiriciKur([](int kod) { throw SurecBitti{kod}; });
}

SinaOrtami::~SinaOrtami()
{
    MesajKutusu::YanıtlayıcıKur({});
    SüreçBitiriciKur({});
}

void SinaOrtami::KoleksiyonKur(const Kimlikler &kimlikler)
{
    KoleksiyonKurulumu::BoşKoleksiyonOluştur(Klasor(), kimlikler);
}

void SinaOrtami::OrnekKoleksiyonKur()
{
    KoleksiyonKur();
    Veritabanı vt(Yol(VeritabanıModülü::VeritabanıDosyası), Kimlikler{}.VeritabanıParolası);
    vt.TopluEkle(KoleksiyonKurulumu::ÖrnekMakaleler());
}

int OlumculRaporNumarasi(const MesajKutusu::Kayıt &kayit)
{
    const QString bas = Dizge(10) + QStringLiteral("\n\n") + Dizge(15) + QLatin1Char(' ');
    if (!kayit.metin.startsWith(bas))
        return -1;
    const QString kalan = kayit.metin.mid(bas.size());
    return kalan.left(kalan.indexOf(QLatin1Char('\n'))).toInt();
}
