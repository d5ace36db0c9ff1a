#pragma once
#include <QByteArray>
#include <QDialog>

class QListWidget;
class QPlainTextEdit;

// Asks which code page a text file is in when its letters do not tell:
// the Turkish pages in a list, and the file's first lines as each reads.
class KodSayfasıFormu : public QDialog {
public:
    KodSayfasıFormu(const QByteArray &veri, QWidget *üst);
    int Seçilen() const;   // an index of MetinDosyası::TürkçeKodSayfaları()

    QListWidget *Sayfalar = nullptr;
    QPlainTextEdit *Önizleme = nullptr;

private:
    void Göster();
    QByteArray baş_;
};
