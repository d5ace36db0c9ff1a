/*
 * Lets the user pick a code page by eye: the constructor cuts a short head from the bytes, and
 * each change of row decodes that head anew with the chosen page and shows it. The list rows
 * follow the order of TürkçeKodSayfaları, so the row number serves as the result.
 */
#include "articles/KodSayfasıFormu.h"

#include "base/DizgeTablosu.h"
#include "text/KodSayfası.h"
#include "text/MetinDosyası.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>

KodSayfasıFormu::KodSayfasıFormu(const QByteArray &veri, QWidget *üst) : QDialog(üst)
{
    setWindowTitle(Dizge(437));
    // The first lines are enough to see which page reads right.
    qsizetype son = 0;
    // Looks for the twelfth line break. If it is at byte 700, the head is the first 700 bytes; a
    // file of three lines ends with son at -1 and is taken whole. The 4096 limit holds in both
    // cases, for files with very long lines.
    for (int satır = 0; satır < 12 && son >= 0 && son < veri.size(); ++satır)
        son = veri.indexOf('\n', son + 1);
    baş_ = veri.left(son < 0 ? std::min<qsizetype>(veri.size(), 4096) : std::min<qsizetype>(son, 4096));
    auto *düzen = new QVBoxLayout(this);
    auto *açıklama = new QLabel(Dizge(438), this);
    açıklama->setWordWrap(true);
    düzen->addWidget(açıklama);
    Sayfalar = new QListWidget(this);
    for (const auto &s : MetinDosyası::TürkçeKodSayfaları())
        Sayfalar->addItem(QString::fromUtf8(s.görünen));
    düzen->addWidget(Sayfalar);
    Önizleme = new QPlainTextEdit(this);
    Önizleme->setReadOnly(true);
    düzen->addWidget(Önizleme, 1);
    auto *düğmeler = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    düzen->addWidget(düğmeler);
    connect(düğmeler, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(düğmeler, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(Sayfalar, &QListWidget::currentRowChanged, this, [this] { Göster(); });
    connect(Sayfalar, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    // Selected after the connections are made, so that this change draws the first preview.
    Sayfalar->setCurrentRow(0);
    resize(560, 420);
}

// With no row current, currentRow is -1; the first page then counts as chosen.
int KodSayfasıFormu::Seçilen() const
{
    return std::max(0, Sayfalar->currentRow());
}

void KodSayfasıFormu::Göster()
{
    const auto &sayfalar = MetinDosyası::TürkçeKodSayfaları();
    Önizleme->setPlainText(MetinDosyası::SatırSonlarınıBirleştir(KodSayfası::AdlaÇöz(baş_, sayfalar[size_t(Seçilen())].ad)));
}
