#pragma once
#include <QString>

// What must be true of a collection's place before it is opened: a folder
// that only its user can write, files of that user and no links, and
// room to write.
namespace KoleksiyonDenetimi {
// Why the collection in this folder must not be opened, as a message that
// names the path and what is wrong; empty when nothing is.
QString Sorun(const QString &klasor);
}
