// The peer of the program's start and memory: a plain widget, shown and
// painted, and nothing else in the process (only Qt's widgets linked).
// Maximized, as the program's window first opens, so that both draw as
// much. It stays open until it is told to end.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication uygulama(argc, argv);
    QWidget bos;
    bos.setWindowTitle(QStringLiteral("Boş"));
    bos.showMaximized();
    return QApplication::exec();
}
