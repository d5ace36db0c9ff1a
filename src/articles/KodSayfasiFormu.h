#pragma once
#include <QByteArray>
#include <QDialog>

class QListWidget;
class QPlainTextEdit;

// The controls of KodSayfasiFormu, by the design's names; tests reach them through Denetimleri().
struct KodSayfasiFormuDenetimleri {
    QListWidget *Sayfalar = nullptr;
    QPlainTextEdit *Onizleme = nullptr;
};

// Asks which code page a text file is in when its letters do not tell:
// the Turkish pages in a list, and the file's first lines as each reads.
class KodSayfasiFormu : public QDialog, private KodSayfasiFormuDenetimleri {
    Q_OBJECT
public:
    KodSayfasiFormu(const QByteArray &veri, QWidget *ust);
    // The controls, for tests.
    const KodSayfasiFormuDenetimleri &Denetimleri() const { return *this; }
    int Secilen() const;   // an index of MetinDosyası::TürkçeKodSayfaları()

private:
    void Goster();
    QByteArray bas_;
};
