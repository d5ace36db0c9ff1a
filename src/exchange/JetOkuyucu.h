#pragma once
#include "exchange/AktarimBicimleri.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// Rows of a table in a Jet 3 or Jet 4 file (.mdb, .mde), read with
// mdbtools' libmdb. Text of Jet 3 files is in a code page; Jet 4 keeps
// Unicode. Date and time columns become "d.m.yyyy", with the time when it
// is not midnight.
namespace JetOkuyucu {
inline const QString VarsayilanTablo = QStringLiteral("Makaleler");
// The columns of the collection's own layout, by field name.
QString VarsayilanSutun(const QString &alan);
// `alanlar` maps field names to the table's column names; fields not in
// it are read from the usual columns. Throws a Hata naming the file when
// it cannot be read, or the table or a column is not there.
void Oku(const QString &dosya, const QString &tablo, const QMap<QString, QString> &alanlar, int kodSayfasi,
         const AktarimBicimleri::Alici &al);
// The file's own tables, each with its columns.
std::vector<std::pair<QString, QStringList>> Yapi(const QString &dosya, int kodSayfasi = 1254);
// A Jet date value (days since 30.12.1899, the time as the fraction).
QString TarihMetni(double deger);
}
