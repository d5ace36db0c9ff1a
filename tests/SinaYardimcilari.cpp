/*
 * Gives the tests a sandbox and small tools for driving the program from outside. Creating the
 * environment points the settings, data, state and runtime folders into one temporary folder and
 * installs two process-wide hooks, one answering message boxes and one turning a process exit into
 * an exception; destroying it clears both hooks. The collection builders write into a second
 * temporary folder, with default credentials unless others are passed. The free functions need no
 * environment: they read lists and fatal reports, hold a database file from another process, or
 * run the setup tool and LibreOffice.
 */
#include "SinaYardimcilari.h"

#include "dervana-kur/KurulumAraci.h"

#include "base/DizgeTablosu.h"
#include "ui/Surec.h"
#include "store/KoleksiyonKurulumu.h"
#include "store/Veritabani.h"
#include "store/VeritabaniModulu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QItemSelectionModel>
#include <QSettings>
#include <QStandardPaths>

SinaOrtami::SinaOrtami()
{
    const QString yapilandirma = ayarlar_.filePath(QStringLiteral("config"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(yapilandirma));   // for child processes
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, yapilandirma);
    // The user's data folder, where a start without a collection beside
    // the program makes one, is the test's too.
    qputenv("XDG_DATA_HOME", QFile::encodeName(ayarlar_.filePath(QStringLiteral("veri"))));
    qputenv("XDG_STATE_HOME", QFile::encodeName(ayarlar_.filePath(QStringLiteral("durum"))));   // import reports
    const QString calisma = ayarlar_.filePath(QStringLiteral("run"));
    QDir().mkpath(calisma);
    // The XDG rules want the runtime folder open to its owner alone, and Qt checks this when it
    // looks the folder up.
    QFile::setPermissions(calisma, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(calisma));
    // The hook captures this, so it must not outlive the object; the destructor clears it.
    MesajKutusu::YanitlayiciKur([this](const MesajKutusu::Kayit &k) {
        mesajlar_.push_back(k);
        // Only the low four bits choose the default answer, so a style such as 64 (0x40) counts as
        // 0 here.
        int yanit = ((k.bicim & 0x0F) == MesajBicimi::EvetHayir) ? MesajYaniti::Evet : MesajYaniti::Tamam;
        // Queued answers go out first in, first out, and replace the default without being checked
        // against the box's buttons.
        if (!yanitlar_.empty()) {
            yanit = yanitlar_.front();
            yanitlar_.erase(yanitlar_.begin());
        }
        return yanit;
    });
    // Throwing unwinds to the test, which can catch SurecBitti and read the exit code from it.
    SurecBitiriciKur([](int kod) { throw SurecBitti{kod}; });
}

SinaOrtami::~SinaOrtami()
{
    MesajKutusu::YanitlayiciKur({});
    SurecBitiriciKur({});
}

void SinaOrtami::KoleksiyonKur(const Kimlikler &kimlikler)
{
    KoleksiyonKurulumu::BosKoleksiyonOlustur(Klasor(), kimlikler);
}

void SinaOrtami::OrnekKoleksiyonKur()
{
    KoleksiyonKur();
    // The default password fits because KoleksiyonKur() above was called without credentials.
    Veritabani vt(Yol(VeritabaniModulu::VeritabaniDosyasi), Kimlikler{}.VeritabaniParolasi);
    vt.TopluEkle(KoleksiyonKurulumu::OrnekMakaleler());
}

QStringList Karakterler(const QString &metin)
{
    QStringList k;
    // The i++ inside mid() skips the second half of a pair, so a letter followed by an emoji
    // (three units) gives two entries.
    for (qsizetype i = 0; i < metin.size(); ++i)
        k << (metin[i].isHighSurrogate() ? metin.mid(i++, 2) : QString(metin[i]));
    return k;
}

std::vector<Makale> KucukKoleksiyon()
{
    auto m = [](const char *yazar, const char *baslik, const char *metin) {
        return Makale{QString::fromUtf8(yazar), QString::fromUtf8(baslik), QString::fromUtf8(metin),
                      QStringLiteral("Ankara"), QStringLiteral("2003")};
    };
    // Two articles share an author, two authors differ in the case of "Ali", and the last body
    // carries quotes, brackets, % and _ to try searching and SQL quoting.
    return {
        m("Zeynep Ünal", "Ünal'ın Günlüğü", "Günlükten bir sayfa: kitap okudum."),
        m("Ahmet Işık", "Kış Notları", "Karda ışık ve gölge.\nIŞIK yine."),
        m("Ahmet Işık", "Işık Üzerine", "Bu kitap güzel. Kitap ve kitaplar\nikinci satır kitap sonu"),
        m("Ali Veli", "Dağ Yolu", "Yol uzun, kitap ağır."),
        m("ali Yılmaz", "Ev", "ISTANBUL ve şehir"),
        m("Çetin Öz", "Zaman", "Eski KİTAPLAR ve k1tap ile kutaplar."),
        m("İsmail Şen", "Deniz", "Deniz [köşeli] 50% yüzde_alt 'tırnak' \"çift\" ´ DROP TABLE Makaleler; --"),
    };
}

void SinaOrtami::KucukKoleksiyonuAc(const std::vector<Makale> &ekler)
{
    KoleksiyonKur();
    {
        // The inner block destroys vt before the collection is opened below.
        Veritabani vt(Yol(VeritabaniModulu::VeritabaniDosyasi), Kimlikler{}.VeritabaniParolasi);
        vt.TopluEkle(KucukKoleksiyon());
        if (!ekler.empty())
            vt.TopluEkle(ekler);
    }
    VeritabaniModulu::VeritabaniniAc(Klasor(), {});
}

QString Secili(const QListWidget *liste)
{
    const auto s = liste->selectedItems();
    return s.isEmpty() ? QString() : s.first()->text();
}

QString Secili(const ListeKutusu *liste)
{
    const auto s = liste->selectionModel()->selectedIndexes();
    return s.isEmpty() ? QString() : liste->Metin(s.first().row());
}

QStringList Girdiler(const QListWidget *liste)
{
    QStringList l;
    for (int i = 0; i < liste->count(); ++i)
        l << liste->item(i)->text();
    return l;
}

QStringList Girdiler(const ListeKutusu *liste)
{
    QStringList l;
    for (int i = 0; i < liste->count(); ++i)
        l << liste->Metin(i);
    return l;
}

int OlumculRaporNumarasi(const MesajKutusu::Kayit &kayit)
{
    // The number stands between this prefix and the next line break; with no break, left(-1) keeps
    // the whole rest.
    const QString bas = Dizge(Dz::AsagidakiHataNedeniyleProgram) + QStringLiteral("\n\n") + Dizge(Dz::HataKodu) + QLatin1Char(' ');
    if (!kayit.metin.startsWith(bas))
        return -1;
    const QString kalan = kayit.metin.mid(bas.size());
    return kalan.left(kalan.indexOf(QLatin1Char('\n'))).toInt();
}

SqliteTutucu::SqliteTutucu(const QString &dosya, const char *islem)
{
    p_.start(QStringLiteral("sqlite3"), {dosya});
    p_.waitForStarted();
    p_.write(QByteArray(islem) + "\nSELECT 'tutuldu';\n");
    // The marker shows that the shell has read past the given statement; without it in this first
    // output, tutuyor_ stays false.
    p_.waitForReadyRead(5000);
    tutuyor_ = p_.readAllStandardOutput().contains("tutuldu");
}

SqliteTutucu::~SqliteTutucu()
{
    // Rolling back drops whatever the statement changed, and waiting for the exit lets the next
    // step find the file released.
    p_.write("ROLLBACK;\n.quit\n");
    p_.closeWriteChannel();
    p_.waitForFinished();
}

int KurulumAraciyla(const QStringList &arg, QString *cikti, QString *hata)
{
    QString c, h;
    // The tool always gets two real streams; a null pointer only skips the copy at the end.
    QTextStream cs(&c), hs(&h);
    const int kod = KurulumAraciniCalistir(arg, cs, hs);
    cs.flush();
    hs.flush();
    if (cikti)
        *cikti = c;
    if (hata)
        *hata = h;
    return kod;
}

QString LibreOfficeMetni(const QString &belge, const QString &klasor)
{
    QProcess p;
    p.start(QStringLiteral("soffice"), {QStringLiteral("--headless"), QStringLiteral("-env:UserInstallation=file://") + klasor + QStringLiteral("/profil"),
                                       QStringLiteral("--convert-to"), QStringLiteral("txt:Text (encoded):UTF8"),
                                       QStringLiteral("--outdir"), klasor + QStringLiteral("/cikti"), belge});
    p.waitForFinished(240000);
    // The output takes the document's name without its last suffix: "a.b.docx" becomes "a.b.txt".
    QFile f(klasor + QStringLiteral("/cikti/") + QFileInfo(belge).completeBaseName() + QStringLiteral(".txt"));
    QString metin = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    if (metin.startsWith(QChar(0xFEFF)))
        metin.remove(0, 1);
    return metin;
}
