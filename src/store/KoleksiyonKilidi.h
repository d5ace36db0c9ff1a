#pragma once
#include <QString>

// An advisory lock on a collection's folder, whatever the environment of
// the process that holds it: the running program holds it for its whole
// life, and a restore while it tries.
class KoleksiyonKilidi {
public:
    explicit KoleksiyonKilidi(const QString &klasor);
    ~KoleksiyonKilidi();
    KoleksiyonKilidi(const KoleksiyonKilidi &) = delete;
    KoleksiyonKilidi &operator=(const KoleksiyonKilidi &) = delete;

    // False while another process holds it.
    bool Kilitle();

    static QString KanonikKlasor(const QString &klasor);

private:
    QString klasor_;
    int fd_ = -1;
};
