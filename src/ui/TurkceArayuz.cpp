/*
 * Sets the toolkit to Turkish; the application object must exist first. The locale and the percent
 * filter are in place before the translation is sought, so they hold even when the result is
 * false.
 */
#include "ui/TurkceArayuz.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QProgressBar>
#include <QTranslator>

namespace {

// Turkish writes the percent sign first: "%54". Every progress bar that
// keeps the toolkit's format gets ours as it is polished.
class YuzdeBicimi : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *nesne, QEvent *olay) override
    {
        if (olay->type() == QEvent::Polish)
            if (auto *cubuk = qobject_cast<QProgressBar *>(nesne); cubuk && cubuk->format() == QLatin1String("%p%"))
                cubuk->setFormat(QStringLiteral("%%p"));
        // The event is never consumed, so polishing goes on as usual.
        return false;
    }
};

} // namespace

bool TurkceArayuzKur()
{
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    static YuzdeBicimi *yuzde = nullptr;
    // A repeated call must not install a second filter.
    if (!yuzde) {
        yuzde = new YuzdeBicimi(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(yuzde);
    }
    auto *ceviri = new QTranslator(QCoreApplication::instance());
    if (!ceviri->load(QStringLiteral("qtbase_tr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete ceviri;
        return false;
    }
    QCoreApplication::installTranslator(ceviri);
    return true;
}
