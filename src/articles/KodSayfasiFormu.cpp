/*
 * Shows the start of a file decoded under the code page picked in a list, so the user can choose
 * the one that reads right. Each change of row decodes the same saved bytes again, and the caller
 * reads the chosen index through Secilen after exec.
 */
#include "articles/KodSayfasiFormu.h"

#include "base/DizgeTablosu.h"
#include "text/KodSayfasi.h"
#include "text/MetinDosyasi.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>

KodSayfasiFormu::KodSayfasiFormu(const QByteArray &veri, QWidget *ust) : QDialog(ust)
{
    setWindowTitle(Dizge(Dz::KodSayfasi));
    // The first lines are enough to see which page reads right.
    qsizetype son = 0;
    // Steps from one line break to the next, at most twelve times. For "a\nb\n" son goes 1, 3,
    // then -1, which means the data ran out, and the whole of it is taken, up to 4096 bytes.
    for (int satir = 0; satir < 12 && son >= 0 && son < veri.size(); ++satir)
        son = veri.indexOf('\n', son + 1);
    bas_ = veri.left(son < 0 ? std::min<qsizetype>(veri.size(), 4096) : std::min<qsizetype>(son, 4096));
    auto *duzen = new QVBoxLayout(this);
    auto *aciklama = new QLabel(Dizge(Dz::BuMetinDosyasininHangi), this);
    aciklama->setWordWrap(true);
    duzen->addWidget(aciklama);
    Sayfalar = new QListWidget(this);
    for (const auto &s : MetinDosyasi::TurkceKodSayfalari())
        Sayfalar->addItem(QString::fromUtf8(s.gorunen));
    duzen->addWidget(Sayfalar);
    Onizleme = new QPlainTextEdit(this);
    Onizleme->setReadOnly(true);
    duzen->addWidget(Onizleme, 1);
    auto *dugmeler = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    duzen->addWidget(dugmeler);
    connect(dugmeler, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(dugmeler, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(Sayfalar, &QListWidget::currentRowChanged, this, [this] { Goster(); });
    connect(Sayfalar, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    // Must come after the connect above: selecting the first row is what fills the preview for the
    // first time.
    Sayfalar->setCurrentRow(0);
    resize(560, 420);
}

int KodSayfasiFormu::Secilen() const
{
    // With no current row Qt gives -1; 0 keeps the result usable as an index into the code page
    // list.
    return std::max(0, Sayfalar->currentRow());
}

void KodSayfasiFormu::Goster()
{
    const auto &sayfalar = MetinDosyasi::TurkceKodSayfalari();
    Onizleme->setPlainText(MetinDosyasi::SatirSonlariniBirlestir(KodSayfasi::AdlaCoz(bas_, sayfalar[size_t(Secilen())].ad)));
}
