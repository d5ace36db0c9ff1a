#pragma once
#include <QWidget>

// The splash window shown while the collection opens.
class KarşılamaFormu : public QWidget {
public:
    explicit KarşılamaFormu(QWidget *üst = nullptr);
};
