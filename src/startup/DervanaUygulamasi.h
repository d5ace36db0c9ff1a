#pragma once
#include <QApplication>

// No exception may cross the event loop: whatever a handler lets escape
// ends here, in the fatal report.
class DervanaUygulamasi : public QApplication {
    Q_OBJECT
public:
    DervanaUygulamasi(int &argc, char **argv);
    ~DervanaUygulamasi() override;
    bool notify(QObject *alici, QEvent *olay) override;
};
