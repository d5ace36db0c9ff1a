#pragma once
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <vector>

// The author field holds every author of an article: "Ad Soyad, Ad Soyad".
// The surname is the last word; braces keep words together, so that a
// surname of several words ("Jean {de la Fontaine}") and a name that is
// no person's ("{Türk Tarih Kurumu}") come back as they went in.
namespace YazarAdlari {
struct Kisi {
    QString adlar;     // given names; empty for a literal name or a lone word
    QString soyadi;    // the surname, or the literal name
    bool tuzel = false;   // a literal name, never split
    bool operator==(const Kisi &) const = default;
};
std::vector<Kisi> Cozumle(const QString &alan);
// The field again, braced where reading it back needs braces.
QString Yaz(const std::vector<Kisi> &kisiler);
// The parts of `s` between matches of `ayraç` that stand outside braces.
QStringList AyracDisindaBol(const QString &s, const QRegularExpression &ayrac);
// One person as a reader sees it: "Ad Soyad", with no braces.
QString Gorunen(const Kisi &kisi);
// Each person of the field so, in order; and the field as a reader sees it.
QStringList Gorunenler(const QString &alan);
QString GorunenAlan(const QString &alan);
}
