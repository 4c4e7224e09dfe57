// SPDX-License-Identifier: GPL-3.0-or-later
// Every file and stream the program writes, under the faults a user meets: a full disk, a FIFO, a
// device, a socket, and a standard output that is full, closed or has lost its reader. The real
// program runs in a process of its own; the window's print to a file runs here.
#include "program.h"
#include "regional.h"
#include "strappingpages.h"
#include "strappingpreview.h"
#include "tablaaforo.h"

#include <QMessageBox>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
std::optional<StrappingPages> capsulePages(const core::Progress &)
{
    return StrappingPages(1, 140, 1, ".");
}

Run run(const QStringList &arguments)
{
    return runProgram(QStringLiteral(ND_PROGRAM), arguments);
}

// The program under a shell that sets up its standard output first.
Run runBehind(const QString &shell, const QStringList &arguments)
{
    return runProgram(QStringLiteral("bash"),
                      QStringList{"-c", shell, QStringLiteral(ND_PROGRAM)} << arguments);
}

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

// Whether a thread of this process is blocked opening a FIFO until the other end opens it.
bool aThreadWaitsForAPartner()
{
    const QDir tasks("/proc/self/task");
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (contents(tasks.filePath(task + "/wchan")) == "wait_for_partner") {
            return true;
        }
    }
    return false;
}

// A whole PDF, as poppler reads it without a complaint.
bool wholePdf(const QString &path)
{
    QProcess info;
    info.start("pdfinfo", {path});
    return contents(path).trimmed().endsWith("%%EOF") && info.waitForFinished() &&
           info.exitCode() == 0 && info.readAllStandardError().isEmpty();
}

mode_t typeOf(const char *path)
{
    struct stat s
    {
    };
    return ::lstat(path, &s) == 0 ? s.st_mode & S_IFMT : 0;
}

// A filesystem of 64 KiB of its own (tmpfs, which needs root to mount), for a disk that fills.
class SmallDisk
{
public:
    explicit SmallDisk(const QString &where, const QString &options = QStringLiteral("size=64k"))
        : m_path(where)
    {
        QDir().mkpath(where);
        m_mounted = ::geteuid() == 0 &&
                    QProcess::execute("mount", {"-t", "tmpfs", "-o", options, "tmpfs", where}) == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted) {
            QProcess::execute("umount", {m_path});
        }
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const { return m_mounted; }
    QString filePath(const QString &name) const { return m_path + '/' + name; }

    // Fills the disk until `bytes` are left free.
    bool leaveFree(qint64 bytes) const
    {
        struct statvfs s
        {
        };
        if (::statvfs(QFile::encodeName(m_path).constData(), &s) != 0) {
            return false;
        }
        const qint64 fill = qint64(s.f_bavail) * qint64(s.f_frsize) - bytes;
        return fill >= 0 && write(filePath("relleno"), QByteArray(fill, 'x'));
    }

private:
    QString m_path;
    bool m_mounted = false;
};

// A listening UNIX socket at the path, closed with the object.
class Socket
{
public:
    explicit Socket(const QString &path) : m_fd(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::memcpy(address.sun_path, name.constData(),
                    std::min(sizeof address.sun_path - 1, std::size_t(name.size())));
        m_bound = ::bind(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    }
    ~Socket() { ::close(m_fd); }
    Socket(const Socket &) = delete;
    Socket &operator=(const Socket &) = delete;
    bool bound() const { return m_bound; }

private:
    int m_fd;
    bool m_bound = false;
};

const QString kNoSpace = QStringLiteral("no queda espacio en el disco");

// Accepts the first message box opened while it lives and keeps its text ("(not a warning)" for
// any other kind); gone with the test, it catches nothing in the next one. It looks until a box
// is there: long work before the box handles the window's events, this timer's among them.
class MessageCatcher : public QObject
{
public:
    MessageCatcher()
    {
        m_look.callOnTimeout(this, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                m_look.stop();
                said = box->icon() == QMessageBox::Warning ? box->text() : "(not a warning)";
                box->accept();
            }
        });
        m_look.start(10);
    }
    QString said;

private:
    QTimer m_look;
};
} // namespace

class tst_Output : public QObject
{
    Q_OBJECT
private slots:
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void calibrationsTableOnAFullDisk();
    void readOnlyDiskIsSaidFirst_data();
    void readOnlyDiskIsSaidFirst();
    void spreadsheetWithNoRoomForItsWorkSaysWhyOnce();
    void printToAFileOnAFullDisk_data();
    void printToAFileOnAFullDisk();
    void tableWindowOnAFullDisk_data();
    void tableWindowOnAFullDisk();
    void tableWindowToAFifoAndAFolder();
    void tableWindowToAFifoWhoseReaderWaits();
    void specialFiles_data();
    void specialFiles();
    void fifoWithAReaderGetsTheWholeTable();
    void lostStandardOutputIsAFailure_data();
    void lostStandardOutputIsAFailure();
    void aReaderGoneIsQuiet_data();
    void aReaderGoneIsQuiet();

private:
    QTemporaryDir m_dir;
};

void tst_Output::fullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("tank");
    QTest::addColumn<int>("free");   // KiB left free beside the old file
    QTest::addColumn<int>("status"); // -1: either done or refused, as the space allows
    QTest::newRow("a CSV within the file's own buffer")
        << "tabla.csv" << QStringList{"-d", "140"} << 0 << 1;
    QTest::newRow("a CSV larger than the disk")
        << "tabla.csv" << QStringList{"-d", "5000"} << 40 << 1;
    for (const int free : {4, 12, 16, 20, 24, 28, 36}) {
        QTest::addRow("a PDF with %d KiB free", free)
            << "tabla.pdf" << QStringList{"-d", "140"} << free
            << (free <= 12   ? 1
                : free >= 36 ? 0
                             : -1);
    }
}

// Whatever the space left, the file is either the whole new table (status 0) or the old file
// byte for byte (status 1, with one Spanish line naming the full disk); nothing else is left.
void tst_Output::fullDiskKeepsTheOldFile()
{
    QFETCH(QString, name);
    QFETCH(QStringList, tank);
    QFETCH(int, free);
    QFETCH(int, status);
    const SmallDisk disk(m_dir.filePath("disco"));
    if (!disk.mounted()) {
        QSKIP("a disk of its own needs root to mount a tmpfs");
    }
    const QString path = disk.filePath(name);
    const QByteArray old = "el fichero de antes\n";
    QVERIFY(write(path, old));
    QVERIFY(disk.leaveFree(qint64(free) * 1024));
    const Run r = run(QStringList{"aforo", "-l", "1", "-o", path} << tank);
    if (status != -1) {
        QCOMPARE(r.status, status);
    }
    if (r.status == 0) {
        QCOMPARE(r.err, QString());
        QVERIFY(wholePdf(path));
    } else {
        QCOMPARE(r.status, 1);
        QCOMPARE(r.err, QString("nivel-deposito: no se puede escribir «%1»: %2\n")
                            .arg(path.right(40).prepend(path.size() > 40 ? "…" : ""), kNoSpace));
        QCOMPARE(contents(path), old);
    }
    QCOMPARE(QDir(disk.filePath({})).entryList(QDir::Files), QStringList({"relleno", name}));
}

// calibrar -o: a table that does not fit leaves the old file byte for byte, and no tank is said on
// standard output for a pipeline to take.
void tst_Output::calibrationsTableOnAFullDisk()
{
    const SmallDisk disk(m_dir.filePath("disco"));
    if (!disk.mounted()) {
        QSKIP("a disk of its own needs root to mount a tmpfs");
    }
    const QString path = disk.filePath("tabla.pdf");
    const QByteArray old = "el fichero de antes\n";
    QVERIFY(write(path, old));
    QVERIFY(disk.leaveFree(4 * 1024));
    const Run r =
        run({"calibrar", "-m", ND_SOURCE "/tests/calibration/klopper-3.05m-190cm-i1.5-punto2.5.csv",
             "-f", "klopper", "--punto", "2.5", "-o", path});
    QCOMPARE(r.status, 1);
    QCOMPARE(r.out, QString());
    QVERIFY2(
        r.err.endsWith(QString("nivel-deposito: no se puede escribir «%1»: %2\n")
                           .arg(path.right(40).prepend(path.size() > 40 ? "…" : ""), kNoSpace)),
        qPrintable(r.err));
    QCOMPARE(contents(path), old);
    QCOMPARE(QDir(disk.filePath({})).entryList(QDir::Files), QStringList({"relleno", "tabla.pdf"}));
}

void tst_Output::readOnlyDiskIsSaidFirst_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("aforo") << QStringList{"aforo", "-l", "1", "-d", "140"};
    QTest::newRow("varilla") << QStringList{"varilla", "-l", "1", "-d", "140"};
    QTest::newRow("calibrar") << QStringList{
        "calibrar", "-m",      ND_SOURCE "/tests/calibration/klopper-3.05m-190cm-i1.5-punto2.5.csv",
        "-f",       "klopper", "--punto",
        "2.5"};
}

// A disk mounted read-only is refused before any work, with status 2 and its reason, as a folder
// that is not there is: calibrar fitted its tank first and failed at the end.
void tst_Output::readOnlyDiskIsSaidFirst()
{
    QFETCH(QStringList, args);
    const SmallDisk disk(m_dir.filePath("solo-lectura"), "ro,size=64k");
    if (!disk.mounted()) {
        QSKIP("a disk of its own needs root to mount a tmpfs");
    }
    const QString path = disk.filePath("tabla.pdf");
    const Run r = run(args << "-o" << path);
    QCOMPARE(r.status, 2);
    QCOMPARE(r.out, QString());
    QCOMPARE(r.err, QString("nivel-deposito: no se puede escribir «%1»: el sistema de ficheros es "
                            "de solo lectura\n")
                        .arg(path.right(40).prepend(path.size() > 40 ? "…" : "")));
}

// The spreadsheet is made in a folder for work first: with no room there, the user reads one line
// in the program's language, and none of the library's own in English.
void tst_Output::spreadsheetWithNoRoomForItsWorkSaysWhyOnce()
{
    const SmallDisk disk(m_dir.filePath("disco"));
    if (!disk.mounted()) {
        QSKIP("a disk of its own needs root to mount a tmpfs");
    }
    QVERIFY(disk.leaveFree(0));
    const QString path = m_dir.filePath("tabla.xlsx");
    const Run r =
        runProgram(QStringLiteral(ND_PROGRAM), {"aforo", "-l", "3", "-d", "190", "-o", path},
                   QStringLiteral("C.UTF-8"), {{"TMPDIR", disk.filePath({})}});
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.startsWith("nivel-deposito: ") && r.err.count('\n') == 1, qPrintable(r.err));
    QVERIFY(!QFile::exists(path));
}

void tst_Output::printToAFileOnAFullDisk_data()
{
    QTest::addColumn<int>("free"); // KiB
    QTest::addColumn<bool>("fits");
    QTest::newRow("no room") << 8 << false;
    QTest::newRow("room enough") << 40 << true;
}

// The window's print preview saving the table as a PDF: the file is whole, or the old one stays
// and a message says why.
void tst_Output::printToAFileOnAFullDisk()
{
    QFETCH(int, free);
    QFETCH(bool, fits);
    const SmallDisk disk(m_dir.filePath("disco"));
    if (!disk.mounted()) {
        QSKIP("a disk of its own needs root to mount a tmpfs");
    }
    const QString path = disk.filePath("tabla.pdf");
    const QByteArray old = "el fichero de antes\n";
    QVERIFY(write(path, old));
    QVERIFY(disk.leaveFree(qint64(free) * 1024));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageLayout(StrappingPages::a4());
    const MessageCatcher message;
    QWidget parent;
    printStrappingPages(&parent, capsulePages, &printer);
    if (fits) {
        QCOMPARE(message.said, QString());
        QVERIFY(wholePdf(path));
    } else {
        QVERIFY2(message.said.contains(kNoSpace) && message.said.contains(path),
                 qPrintable(message.said));
        QCOMPARE(contents(path), old);
    }
}

void tst_Output::tableWindowOnAFullDisk_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("name");
    QTest::newRow("Guardar CSV") << "guardarCsv"
                                 << "tabla.csv";
    QTest::newRow("Guardar PDF") << "guardarPdf"
                                 << "tabla.pdf";
    QTest::newRow("Guardar hoja de cálculo") << "guardarXlsx"
                                             << "tabla.xlsx";
    QTest::newRow("Varilla") << "varilla"
                             << "varilla.pdf";
}

// The table's window on a disk with 8 KiB left: a message box says why, and the old file stays.
void tst_Output::tableWindowOnAFullDisk()
{
    QFETCH(QString, action);
    QFETCH(QString, name);
    const SmallDisk disk(m_dir.filePath("disco"));
    if (!disk.mounted()) {
        QSKIP("a disk of its own needs root to mount a tmpfs");
    }
    const QString path = disk.filePath(name);
    const QByteArray old = "el fichero de antes\n";
    QVERIFY(write(path, old));
    QVERIFY(disk.leaveFree(8 * 1024));
    TablaAforo window;
    FormReading::Texts texts;
    texts.length = "1.46";
    texts.diameter = "120";
    texts.heads = core::Heads::Klopper;
    texts.step = "0.1"; // 1,200 rows: more than the disk has room for
    window.setTexts(texts);
    const QMap<QString, bool (TablaAforo::*)(const QString &)> saves = {
        {"guardarCsv", &TablaAforo::saveCsv},
        {"guardarPdf", &TablaAforo::savePdf},
        {"guardarXlsx", &TablaAforo::saveXlsx},
        {"varilla", &TablaAforo::saveDipstick}};
    QVERIFY(window.action(action) != nullptr);
    const MessageCatcher message;
    QVERIFY(!(window.*saves[action])(path));
    QVERIFY2(message.said.contains(kNoSpace) && message.said.contains(path),
             qPrintable(message.said));
    QCOMPARE(contents(path), old);
    QCOMPARE(QDir(disk.filePath({})).entryList(QDir::Files), QStringList({"relleno", name}));
}

// A reader waiting on the FIFO, as `cat fifo` does, gets the whole table: the window, which must
// not wait for a reader, found one and kept it, instead of looking and then opening again after
// its look had given the reader an end of file.
void tst_Output::tableWindowToAFifoWhoseReaderWaits()
{
    TablaAforo window;
    // A table of 99,901 rows: composing it takes long enough for the reader to see an end of
    // file given by any look closed before the bytes are ready.
    FormReading::Texts texts;
    texts.diameter = "999";
    texts.step = "0.01";
    window.setTexts(texts);
    const QString fifo = m_dir.filePath("esperando.fifo");
    const QByteArray name = QFile::encodeName(fifo);
    QVERIFY(::mkfifo(name.constData(), 0600) == 0);
    QByteArray read;
    std::atomic<bool> opening = false;
    std::thread reader([&] {
        opening = true;
        const int fd = ::open(name.constData(), O_RDONLY); // waits for a writer
        char buffer[4096];
        for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) {
            read.append(buffer, got);
        }
        ::close(fd);
        if (read.isEmpty()) {
            // An end of file before any byte: a writer now waiting for a reader is let go and
            // drained, so that the test fails instead of hanging.
            const int late = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
            ::fcntl(late, F_SETFL, ::fcntl(late, F_GETFL) & ~O_NONBLOCK);
            while (::read(late, buffer, sizeof buffer) > 0) {
            }
            ::close(late);
        }
    });
    // The reader must be waiting in its opening before the window looks for it.
    QTRY_VERIFY(opening && aThreadWaitsForAPartner());
    const bool saved = window.saveCsv(fifo);
    reader.join();
    QVERIFY(saved);
    QVERIFY(read.startsWith("altura_cm,litros,porcentaje\r\n0,0.00,0.00\r\n"));
    QVERIFY(read.endsWith("\r\n999,600412.26,100.00\r\n"));
}

// A FIFO nobody reads is refused at once, rather than holding the window until someone does; with
// a reader it gets the table straight. A folder is refused with a message.
void tst_Output::tableWindowToAFifoAndAFolder()
{
    TablaAforo window;
    const QString fifo = m_dir.filePath("ventana.fifo");
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    {
        const MessageCatcher message;
        QVERIFY(!window.saveCsv(fifo));
        QVERIFY2(message.said.contains("ningún programa está leyendo"), qPrintable(message.said));
    }
    const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(reader >= 0);
    QVERIFY(window.saveCsv(fifo));
    QByteArray read(8192, '\0');
    const ssize_t got = ::read(reader, read.data(), read.size());
    ::close(reader);
    QVERIFY(got > 0);
    read.resize(got);
    QVERIFY(read.startsWith("altura_cm,litros,porcentaje\r\n"));
    QVERIFY(read.endsWith("100,1309.00,100.00\r\n"));
    // Printing to that FIFO as a PDF file, with its reader gone, is refused the same way.
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(fifo);
        const MessageCatcher message;
        printStrappingPages(&window, capsulePages, &printer);
        QVERIFY2(message.said.contains("ningún programa está leyendo"), qPrintable(message.said));
    }

    const MessageCatcher message;
    QVERIFY(!window.saveCsv(m_dir.path()));
    QVERIFY2(message.said.contains("carpeta"), qPrintable(message.said));
}

void tst_Output::specialFiles_data()
{
    QTest::addColumn<QString>("target"); // what the link named in -o points to
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("said");
    QTest::newRow("a link to a null device") << "null" << 0 << QString();
    QTest::newRow("a link to a full device") << "full" << 1 << kNoSpace;
    QTest::newRow("a socket") << "socket" << 2 << "es un socket, no un fichero";
    QTest::newRow("a link that loops") << "bucle.csv" << 2 << "demasiados enlaces simbólicos";
}

// A device is written through, never replaced by a regular file; a full one is a failure; a
// socket takes no table. The devices are nodes of the test's own, twins of /dev/null and
// /dev/full, so that a fault here cannot take the system's.
void tst_Output::specialFiles()
{
    QFETCH(QString, target);
    QFETCH(int, status);
    QFETCH(QString, said);
    const QString path = m_dir.filePath(target);
    const QByteArray node = QFile::encodeName(path);
    std::optional<Socket> socket;
    const QString link = m_dir.filePath("enlace.csv");
    QFile::remove(link);
    if (target == "socket") {
        QVERIFY(socket.emplace(path).bound());
    } else if (target == "bucle.csv") {
        QFile::remove(path);
        QVERIFY(QFile::link(link, path));
    } else if (::access(node.constData(), F_OK) != 0 &&
               ::mknod(node.constData(), S_IFCHR | 0666, makedev(1, target == "null" ? 3 : 7)) !=
                   0) {
        QSKIP("a device node of the test's own needs root");
    }
    const mode_t before = typeOf(node.constData());
    QVERIFY(QFile::link(path, link));
    const Run r = run({"aforo", "-l", "1", "-d", "140", "-o", link});
    QCOMPARE(r.status, status);
    QVERIFY2(said.isEmpty() ? r.err.isEmpty() : r.err.contains(said) && r.err.count('\n') == 1,
             qPrintable(r.err));
    QCOMPARE(typeOf(node.constData()), before);
    QCOMPARE(typeOf(QFile::encodeName(link).constData()), mode_t(S_IFLNK));
}

void tst_Output::fifoWithAReaderGetsTheWholeTable()
{
    const QString fifo = m_dir.filePath("tuberia.csv");
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    QProcess reader;
    reader.start("cat", {fifo});
    QVERIFY(reader.waitForStarted());
    const Run r = run({"aforo", "-l", "1", "-d", "140", "-o", fifo});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, 0);
    QVERIFY(reader.waitForFinished());
    QCOMPARE(QString::fromUtf8(reader.readAllStandardOutput()),
             run({"aforo", "-l", "1", "-d", "140"}).out);
    QCOMPARE(typeOf(QFile::encodeName(fifo).constData()), mode_t(S_IFIFO));
}

void tst_Output::lostStandardOutputIsAFailure_data()
{
    QTest::addColumn<QString>("shell");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("reason");
    const QStringList commands[] = {{"volumen", "-l", "1", "-d", "140", "-a", "70"},
                                    {"aforo", "-l", "1", "-d", "140"},
                                    {"altura", "-l", "1", "-d", "140", "-v", "2000"},
                                    {"calibrar", "-m",
                                     ND_SOURCE "/tests/calibration/"
                                               "klopper-3.05m-190cm-i1.5-punto2.5.csv",
                                     "-f", "klopper", "--punto", "2.5"},
                                    {"--help"},
                                    {"--version"}};
    for (const QStringList &command : commands) {
        QTest::addRow("%s to a full device", qPrintable(command.first()))
            << R"(exec "$0" "$@" >/dev/full)" << command << kNoSpace;
        QTest::addRow("%s to a closed output", qPrintable(command.first()))
            << R"(exec "$0" "$@" >&-)" << command << "no está abierta para escribir";
    }
}

// Nothing written is no success: status 1 and one Spanish line.
void tst_Output::lostStandardOutputIsAFailure()
{
    QFETCH(QString, shell);
    QFETCH(QStringList, args);
    QFETCH(QString, reason);
    const Run r = runBehind(shell, args);
    QCOMPARE(r.status, 1);
    QCOMPARE(r.err, "nivel-deposito: no se puede escribir en la salida estándar: " + reason + "\n");
}

void tst_Output::aReaderGoneIsQuiet_data()
{
    QTest::addColumn<QString>("shell");
    QTest::addColumn<int>("status");
    // Killed by SIGPIPE, as a shell's pipeline expects; with SIGPIPE ignored, status 1.
    QTest::newRow("SIGPIPE as it comes") << R"("$0" "$@" | head -c 1 >/dev/null;
                                            kill -l ${PIPESTATUS[0]})"
                                         << 0;
    QTest::newRow("SIGPIPE ignored") << R"(trap "" PIPE; "$0" "$@" | head -c 1 >/dev/null;
                                         exit ${PIPESTATUS[0]})"
                                     << 1;
}

// A reader that has gone away, as `head` does, is no news to the user.
void tst_Output::aReaderGoneIsQuiet()
{
    QFETCH(QString, shell);
    QFETCH(int, status);
    const Run r = runBehind(shell, {"aforo", "-l", "1", "-d", "99999"});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, status);
    if (status == 0) {
        QCOMPARE(r.out, "PIPE\n");
    }
}

QTEST_MAIN(tst_Output)
#include "tst_output.moc"
