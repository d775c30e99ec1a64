// The shell completion of rp16-cli (dist/completion), run in bash and zsh as
// a person's shell runs it: after typing the words of a row, what does TAB
// offer? Both shells ask the built rp16-cli, in a folder with an image, a
// table, another file and a folder, under umockdev with two fake USB serial
// adapters, so that the machine's own ports play no part.
#include "../support/process_runner.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include <vector>

namespace {

using rp16::testing::ProcessRequest;
using rp16::testing::ProcessResult;
using rp16::testing::RunProcess;

const char kByIdName[] = "/dev/serial/by-id/usb-Prolific_USB-Serial_Controller-if00-port0";

// Two USB serial adapters as umockdev describes devices: a PL2303 with its
// stable name, and a CDC ACM modem.
const char kDevices[] =
    "P: /devices/pci0000:00/0000:00:14.0/usb1/1-1/1-1:1.0/ttyUSB0/tty/ttyUSB0\n"
    "N: ttyUSB0\n"
    "S: serial/by-id/usb-Prolific_USB-Serial_Controller-if00-port0\n"
    "E: DEVNAME=/dev/ttyUSB0\n"
    "E: SUBSYSTEM=tty\n"
    "\n"
    "P: /devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0/tty/ttyACM0\n"
    "N: ttyACM0\n"
    "E: DEVNAME=/dev/ttyACM0\n"
    "E: SUBSYSTEM=tty\n";

QString Script(const char* name)
{
    return qEnvironmentVariable("RP16_SOURCE_DIR") + QStringLiteral("/dist/completion/") + QLatin1String(name);
}

// bash: source the script, take the function `complete -p rp16-cli` names,
// and call it on the words as bash does on TAB.
const char kBash[] = R"sh(
source "$1" || exit 1
shift
function=$(complete -p rp16-cli | sed -n 's/^complete -F \([^ ]*\) rp16-cli$/\1/p')
[ -n "$function" ] || { echo "complete -p rp16-cli: $(complete -p rp16-cli)" >&2; exit 1; }
COMP_WORDS=("$@")
COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
COMP_LINE="$*"
COMP_POINT=${#COMP_LINE}
"$function" rp16-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
printf '%s\n' "${COMPREPLY[@]}"
)sh";

// zsh: the function compinit finds for rp16-cli, called with the words as
// the completion system calls it. compadd, _describe and _files stand in
// for the completion system's own: each prints the candidates that match
// what is typed, as those offer them.
const char kZsh[] = R"sh(
dir=$1; shift
fpath=($dir $fpath)
autoload -U compinit && compinit -u -d "$TMPDIR/zcompdump"
function=$_comps[rp16-cli]
[[ -n $function ]] || { print -u2 "compinit found nothing for rp16-cli"; exit 1 }
matching() { print -rl -- ${(M)@:#${PREFIX}*} }
compadd() {
  local -a w
  if [[ $1 == -a ]]; then w=(${(P)2}); else [[ $1 == -- ]] && shift; w=("$@"); fi
  matching $w
}
_describe() { matching ${${(P)4}%%:*} }
_files() {
  local pattern='*'
  [[ $1 == -g ]] && pattern=$2
  local -a w
  w=(${~PREFIX}*(N/))
  [[ $1 != -/ ]] && w+=(${~PREFIX}${~pattern}(N^/))
  matching $w
}
words=("$@"); CURRENT=$#; PREFIX=${words[-1]}
# Its status only says whether it found anything.
$function || true
)sh";

}  // namespace

class TestCompletion : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;
    QTemporaryDir devices_;

    // What the shell offers after words, one candidate a line, sorted.
    QStringList Complete(const QString& shell, const QStringList& words)
    {
        const QString devices = devices_.filePath(QStringLiteral("devices.umockdev"));
        QStringList arguments{QStringLiteral("--device"), devices, QStringLiteral("--"), shell};
        if (shell == QLatin1String("bash"))
            arguments << QStringLiteral("--norc") << QStringLiteral("-c") << QLatin1String(kBash)
                      << QStringLiteral("bash") << Script("rp16-cli.bash");
        else
            arguments << QStringLiteral("-f") << QStringLiteral("-c") << QLatin1String(kZsh) << QStringLiteral("zsh")
                      << Script("");
        arguments << words;
        ProcessRequest request(QStringLiteral("umockdev-run"), arguments);
        const QString dir = folder_.path();
        request.inChild = [dir] { (void)!chdir(qPrintable(dir)); };
        request.Set(QStringLiteral("PATH"), qEnvironmentVariable("RP16_BIN_DIR") + QLatin1Char(':')
                                                + qEnvironmentVariable("PATH"))
            .Set(QStringLiteral("TMPDIR"), devices_.path())
            .Set(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        // A sanitizer build's rp16-cli would refuse to start behind
        // umockdev's preloaded library, which does the sanitizer no harm.
        if (const QString asan = qEnvironmentVariable("ASAN_OPTIONS"); !asan.isEmpty())
            request.Set(QStringLiteral("ASAN_OPTIONS"), asan + QStringLiteral(":verify_asan_link_order=0"));
        const ProcessResult result = RunProcess(request);
        if (!result.started)
            qWarning("umockdev-run did not start: tools/install-deps.sh installs umockdev, bash and zsh");
        if (result.Status() != 0) {
            qWarning("%s: %s", qPrintable(shell), qPrintable(result.Err()));
            return {QStringLiteral("(failed)")};
        }
        QStringList offered = result.Out().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        offered.sort();
        return offered;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(folder_.isValid() && devices_.isValid());
        for (const char* name : {"a.rp16", "b.csv", "c.txt"}) {
            QFile file(folder_.filePath(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(QDir(folder_.path()).mkdir(QStringLiteral("sub")));
        QFile devices(devices_.filePath(QStringLiteral("devices.umockdev")));
        QVERIFY(devices.open(QIODevice::WriteOnly) && devices.write(kDevices) > 0);
    }

    void offers_data()
    {
        QTest::addColumn<QString>("shell");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("expected");
        struct Row {
            const char* name;
            std::vector<const char*> words;
            std::vector<const char*> expected;
        };
        const std::vector<const char*> images{"a.rp16", "sub"};
        const auto texts = [](const std::vector<const char*>& list) {
            QStringList out;
            for (const char* text : list)
                out.append(QString::fromUtf8(text));
            return out;
        };
        const QList<Row> rows{
            {"a command", {"rp16-cli", "re"}, {"read"}},
            {"a command after --lang", {"rp16-cli", "--lang", "1", "sh"}, {"show"}},
            {"a command to help on", {"rp16-cli", "help", "ex"}, {"export"}},
            {"the values of --lang", {"rp16-cli", "--lang", ""}, {"0", "1", "2", "de", "en", "zh"}},
            {"a command's options", {"rp16-cli", "write", "--no-"}, {"--no-backup", "--no-verify"}},
            {"an option on the usage's second line", {"rp16-cli", "write", "--tr"}, {"--trace"}},
            {"an option new in a command", {"rp16-cli", "show", "a.rp16", "--j"}, {"--json"}},
            {"an image", {"rp16-cli", "show", ""}, images},
            {"a table after an image", {"rp16-cli", "import", "a.rp16", ""}, {"b.csv", "sub"}},
            {"any file for a log", {"rp16-cli", "read", "--trace", ""}, {"a.rp16", "b.csv", "c.txt", "sub"}},
            {"a folder", {"rp16-cli", "write", "--backup-dir", ""}, {"sub"}},
            {"an image after a port and an option's value",
             {"rp16-cli", "read", "--trace", "log", "/dev/ttyUSB0", ""},
             images},
            {"a column", {"rp16-cli", "set", "a.rp16", "3", ""}, {"1", "2", "3", "4", "5", "6", "7"}},
            {"the ports there are", {"rp16-cli", "read", ""}, {"/dev/ttyACM0", "/dev/ttyUSB0", kByIdName}},
            {"a port typed as a path", {"rp16-cli", "test", "./s"}, {"./sub"}},
            {"nothing after the last argument", {"rp16-cli", "diff", "a.rp16", "a.rp16", ""}, {}},
        };
        for (const char* shell : {"bash", "zsh"})
            for (const Row& row : rows)
                QTest::addRow("%s: %s", shell, row.name)
                    << QString::fromLatin1(shell) << texts(row.words) << texts(row.expected);
    }
    void offers()
    {
        QFETCH(QString, shell);
        QFETCH(QStringList, words);
        QFETCH(QStringList, expected);
        expected.sort();
        QCOMPARE(Complete(shell, words), expected);
    }
};

QTEST_GUILESS_MAIN(TestCompletion)
#include "test_completion.moc"
