#include "info/KarşılamaFormu.h"

#include "resources/DizgeTablosu.h"
#include "startup/GirişModülü.h"

#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

KarşılamaFormu::KarşılamaFormu(QWidget *üst) : QWidget(üst, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("KarşılamaFormu"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *düzen = new QVBoxLayout(this);
    auto *ad = new QLabel(Dizge(5) + QStringLiteral(" Programı"), this);
    QFont f = ad->font();
    f.setPointSizeF(21.75);
    f.setBold(true);
    ad->setFont(f);
    ad->setAlignment(Qt::AlignCenter);
    auto *sürüm = new QLabel(QStringLiteral("Sürüm ") + SürümMetni(), this);
    sürüm->setAlignment(Qt::AlignCenter);
    düzen->addWidget(ad);
    düzen->addWidget(sürüm);
    resize(420, 180);
    if (QScreen *ekran = screen())
        move(ekran->geometry().center() - rect().center());
}
