#pragma once
#include <QByteArray>
#include <QString>

// The text of documents people keep articles in besides text and RTF:
// PDF (poppler), web pages (Qt's HTML reader) and office documents
// (LibreOffice's own conversion, run headless with a private profile).
namespace BelgeOkuyucu {
enum class Tur { MetinYaDaRtf, Pdf, Html, Ofis };
// By the file's name: .pdf, .html/.htm, .docx/.doc/.odt; anything else is
// read as text or RTF.
Tur TuruBul(const QString &yol);
// Each throws a Hata when the bytes are not of their kind or cannot be read.
// The readers run in a child process with limits of time and memory (a
// bomb of a file ends there, with a message naming `ad`); the progress
// window's cancel button reaches them through AyrıSüreç::İptalKur.
QString PdfMetni(const QByteArray &veri, const QString &ad = QString());
QString HtmlMetni(const QByteArray &veri, const QString &ad = QString());
inline constexpr int BelgeSuresi = 60000;
// LibreOffice runs in a process group of its own with its temporary files
// in a folder of the call's; past `süre` ms the whole group is ended and
// the folder removed, so that nothing of it stays running or on disk.
QString OfisMetni(const QString &yol, int sure = 120000);
inline constexpr int LibreOfficeYok = 429;
inline constexpr int DonusturulemediNo = 431;
}
