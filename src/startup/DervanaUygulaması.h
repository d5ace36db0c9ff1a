#pragma once
#include <QApplication>

// No exception may cross the event loop: whatever a handler lets escape
// ends here, in the fatal report.
class DervanaUygulaması : public QApplication {
public:
    DervanaUygulaması(int &argc, char **argv);
    ~DervanaUygulaması() override;
    bool notify(QObject *alıcı, QEvent *olay) override;
};
