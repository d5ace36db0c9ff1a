#pragma once
#include <QWidget>
#include <array>

class QLabel;

// The splash window shown while the collection opens: no frame, white,
// centred on the screen.
class KarşılamaFormu : public QWidget {
public:
    explicit KarşılamaFormu(QWidget *üst = nullptr);
    std::array<QLabel *, 3> Etiket{};   // the maker, the product line, the version

protected:
    void paintEvent(QPaintEvent *olay) override;
};
