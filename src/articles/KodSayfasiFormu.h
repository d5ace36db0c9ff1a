#pragma once
#include <QByteArray>
#include <QDialog>

class QListWidget;
class QPlainTextEdit;

// Asks which code page a text file is in when its letters do not tell:
// the Turkish pages in a list, and the file's first lines as each reads.
class KodSayfasiFormu : public QDialog {
    Q_OBJECT
public:
    KodSayfasiFormu(const QByteArray &veri, QWidget *ust);
    int Secilen() const;   // an index of MetinDosyası::TürkçeKodSayfaları()

    QListWidget *Sayfalar = nullptr;
    QPlainTextEdit *Onizleme = nullptr;

private:
    void Goster();
    QByteArray bas_;
};
