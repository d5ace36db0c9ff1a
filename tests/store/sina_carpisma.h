/*
 * Declares the kill tests, which share one collection: initTestCase fills it once and ortam_
 * carries it from slot to slot.
 */
#pragma once
#include <QObject>
#include <memory>

class SinaOrtami;

class SinaCarpisma : public QObject {
    Q_OBJECT
public:
    SinaCarpisma();
    /* Defined in the .cpp file, since unique_ptr can delete a SinaOrtami only where that type is
       complete. */
    ~SinaCarpisma() override;

private slots:
    void initTestCase();
    void sikistirmaSirasindaOldurme();
    void kopyalarkenOldurme();
    void yazarkenOldurme();

private:
    std::unique_ptr<SinaOrtami> ortam_;
};
