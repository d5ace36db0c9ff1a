#pragma once
#include <QWidget>
#include <array>

class QLabel;

// The splash window shown while the collection opens: no frame, white,
// centred on the screen.
class KarsilamaFormu : public QWidget {
    Q_OBJECT
public:
    explicit KarsilamaFormu(QWidget *ust = nullptr);
    std::array<QLabel *, 3> Etiket{};   // the maker, the product line, the version

protected:
    void paintEvent(QPaintEvent *olay) override;
};
