// rp16-cli: scripting and headless use of the rp16 core.
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream(stdout) << "Usage: rp16-cli COMMAND [ARGS]\n";
    return 0;
}
