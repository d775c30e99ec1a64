// The bare window as a program of its own, Qt alone: what bench_start sets
// the desktop program's start against.
#include "bare_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    bench::BuildBareWindow(window);
    window.show();
    return QApplication::exec();
}
