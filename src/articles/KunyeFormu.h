#pragma once
#include "store/Makale.h"

#include <QDialog>
#include <QJsonObject>
#include <QString>
#include <vector>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLineEdit;

// The controls of KunyeFormu; tests reach them through Denetimleri().
struct KunyeFormuDenetimleri {
    QComboBox *TurListesi = nullptr;
    QCheckBox *KurumKutusu = nullptr;
    // One box a field, in the window's order, each with its key.
    std::vector<std::pair<const char *, QLineEdit *>> Alanlar;
    QDialogButtonBox *Dugmeler = nullptr;
};

// The rest of an article's record beside its five fields: its type, the
// numbers and names that citations ask for, and whether the author is a
// body rather than a person. What the window does not show of the record
// stays as it came.
class KunyeFormu : public QDialog, private KunyeFormuDenetimleri {
    Q_OBJECT
public:
    KunyeFormu(const QString &ayrintilar, bool kurum, QWidget *ust);
    const KunyeFormuDenetimleri &Denetimleri() const { return *this; }

    QString Ayrintilar() const;   // as stored: compact JSON, empty for none
    bool Kurum() const;
    // The whole record as lines of text, each field by its label: what
    // the view shows of an article without a body.
    static QString Metni(const Makale &m);

private:
    QJsonObject ilk_;
};
