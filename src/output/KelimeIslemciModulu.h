#pragma once
#include <QByteArray>
#include <QString>

// LibreOffice Writer stands in for Word. It is there when the configured
// command ("Kelime Islemci" in the settings), or else soffice on the PATH,
// exists. A text goes over as a new untitled document made from a private
// temporary file; nothing is saved where the user did not choose.
namespace KelimeIslemciModulu {
inline const QString Adi = QStringLiteral("LibreOffice Writer");

// The program to start, or empty when there is none, or when it is a
// LibreOffice that cannot open a window (the headless build).
QString Komut();
bool PencereAcabilir(const QString &program);
// An exit with an error within this time of the start is a failure to
// start, and told; a later one is not.
inline constexpr qint64 BaslamaSuresiMs = 5000;
// False after telling the user (230) that there is none.
bool KuruluMu();

// The plain text, with its line breaks, in the word processor's default
// formatting (a flat OpenDocument text).
QByteArray DuzMetinBelgesi(const QString &metin);

// Both tell a missing word processor (230) or a failure (235, 15, 20) in
// their own boxes and return; a failing exit is told when it comes.
void MetniGonder(const QString &metin);
void ZenginMetniGonder(const QByteArray &rtf);
// Opens a document the user saved, as it is, to be edited there.
void DosyayiAc(const QString &yol);

// The folder of the temporary documents, owner-only.
QString BelgeKlasoru();
}
