// SPDX-License-Identifier: GPL-3.0-or-later
#include "tablaaforo.h"

#include "accessibility.h"
#include "announcer.h"
#include "calibrationdialog.h"
#include "dipstick.h"
#include "dipstickpages.h"
#include "dipstickprinting.h"
#include "longwork.h"
#include "regional.h"
#include "screenfit.h"
#include "strapping.h"
#include "strappingcurve.h"
#include "strappingmodel.h"
#include "strappingpreview.h"
#include "tablefiles.h"
#include "tankform.h"
#include "tanksketch.h"
#include "typing.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsOpacityEffect>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

using FormReading::Field;

namespace {
QString tableTitle()
{
    return TablaAforo::tr("Tabla de aforo");
}

// ~/.config/nivel-deposito/tabla-de-aforo.conf
const QString kSettingsFolder = QStringLiteral("nivel-deposito");
const QString kSettingsName = QStringLiteral("tabla-de-aforo");

// The form's fields as the settings name them.
const std::pair<QString, QString FormReading::Texts::*> kKeys[] = {
    {QStringLiteral("longitud"), &FormReading::Texts::length},
    {QStringLiteral("diametro"), &FormReading::Texts::diameter},
    {QStringLiteral("profundidad"), &FormReading::Texts::depth},
    {QStringLiteral("inclinacion"), &FormReading::Texts::slope},
    {QStringLiteral("punto"), &FormReading::Texts::dipPoint},
    {QStringLiteral("paso"), &FormReading::Texts::step},
};

// Numbers are kept with a full stop, so that a tank saved in one locale reads in another.
QString storedNumber(QString text)
{
    return text.replace(Regional::decimalSeparator(), QStringLiteral("."));
}

// The heads as the settings name them: their command word (a number in older settings).
std::optional<core::Heads> storedHeads(const QVariant &stored)
{
    if (const auto heads = core::headsNamed(Typing::plainWord(stored.toString()).toStdString())) {
        return heads;
    }
    bool number = false;
    const int n = stored.toInt(&number);
    for (const core::HeadsKind &kind : core::allHeads()) {
        if (number && int(kind.heads) == n) {
            return kind.heads;
        }
    }
    return std::nullopt;
}
} // namespace

TablaAforo::TablaAforo(QWidget *parent) : QMainWindow(parent, Qt::Window)
{
    Accessibility::install();
    setWindowTitle(tableTitle());
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_model = new StrappingModel(this);
    m_view = new QTableView;
    m_view->setModel(m_model);
    m_view->setObjectName(QStringLiteral("tabla"));
    m_view->setAccessibleName(tableTitle());
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->verticalHeader()->hide();
    m_view->horizontalHeader()->setStretchLastSection(true);
    // Rows of one height: the view then never measures the rows nobody scrolls to.
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 6);
    m_view->setWordWrap(false);
    m_view->installEventFilter(this);
    // Tab leaves the table, as it leaves any other control; the arrows move between cells.
    m_view->setTabKeyNavigation(false);
    m_curve = new StrappingCurve;
    m_sketch = new TankSketch;
    m_spoken = new Announcer(this);

    auto *right = new QSplitter(Qt::Vertical);
    right->addWidget(m_view);
    right->addWidget(m_curve);
    auto *left = new QWidget;
    auto *leftLayout = new QVBoxLayout(left);
    m_form = new TankForm;
    leftLayout->addWidget(m_form);
    leftLayout->addWidget(m_sketch, 1);
    // The form scrolls where the screen is too small for it, as on a projector at twice the size.
    auto *leftScroll = new QScrollArea;
    leftScroll->setWidget(left);
    leftScroll->setWidgetResizable(true);
    leftScroll->setFrameShape(QFrame::NoFrame);
    // Its fields take the focus, not the scrolling around them: the window opens on the length.
    leftScroll->setFocusPolicy(Qt::NoFocus);
    // However the focus comes into the form, Tab from the table too, the field shows.
    connect(qApp, &QApplication::focusChanged, leftScroll, [leftScroll](QWidget *, QWidget *now) {
        if (now != nullptr && leftScroll->widget()->isAncestorOf(now)) {
            leftScroll->ensureWidgetVisible(now);
        }
    });
    auto *centre = new QSplitter(Qt::Horizontal);
    centre->addWidget(leftScroll);
    centre->addWidget(right);
    centre->setStretchFactor(1, 1);
    // The form whole at the window's first size; it scrolls only where the screen is smaller.
    centre->setSizes({left->minimumSizeHint().width(), 660});
    // While a field is refused, the sketch, table and curve still show the last tank accepted:
    // dimmed, and said so, they are not taken for the tank the form now says.
    m_earlierNote = new QLabel(tr("El dibujo, la tabla y la curva son los del último depósito "
                                  "válido: corrija el campo en rojo."));
    m_earlierNote->setObjectName(QStringLiteral("anterior"));
    m_earlierNote->setWordWrap(true);
    m_earlierNote->setAlignment(Qt::AlignCenter);
    m_earlierNote->setAutoFillBackground(true);
    QPalette notePalette = m_earlierNote->palette();
    notePalette.setColor(QPalette::Window, QColor(255, 236, 179));
    notePalette.setColor(QPalette::WindowText, Qt::black);
    m_earlierNote->setPalette(notePalette);
    m_earlierNote->setMargin(4);
    m_earlierNote->hide();
    auto *central = new QWidget;
    auto *centralLayout = new QVBoxLayout(central);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    centralLayout->setSpacing(0);
    centralLayout->addWidget(m_earlierNote);
    centralLayout->addWidget(centre, 1);
    setCentralWidget(central);
    makeActions();
    connect(m_view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TablaAforo::rowChosen);
    connect(m_form, &TankForm::accepted, this, &TablaAforo::showAccepted);
    connect(m_form, &TankForm::refused, this, [this] { showEarlierTank(true); });
    connect(m_form, &TankForm::toSay, m_spoken, &Announcer::announce);
    resize(980, 640);
    setTexts(FormReading::Texts{});
}

TablaAforo::~TablaAforo()
{
    // Shut with the simulation, the window gets no close event: what it showed is kept here.
    if (isVisible()) {
        saveSettings();
    }
}

void TablaAforo::makeActions()
{
    const auto make = [this](const QString &name, const QString &text, const QString &theme,
                             const QKeySequence &key, const std::function<void()> &work) {
        // The desktop's icon where its theme has one; the words alone say it otherwise.
        auto *a = new QAction(QIcon::fromTheme(theme), text, this);
        a->setObjectName(name);
        a->setShortcut(key);
        connect(a, &QAction::triggered, this, work);
        return a;
    };
    // The name offered says which tank the file holds: the one shown when the user asks.
    const auto saving = [this](const QString &title, const QString &filter, const QString &stem,
                               const QString &suffix, bool (TablaAforo::*save)(const QString &)) {
        return [=, this] {
            askPath(title, filter, TableFiles::fileName(stem, m_table.tank, suffix), save);
        };
    };
    m_saveCsv = make(QStringLiteral("guardarCsv"), tr("Guardar &CSV…"),
                     QStringLiteral("document-save"), QKeySequence::Save,
                     saving(tr("Guardar la tabla en CSV"), tr("Tabla CSV (*.csv)"),
                            //: The start of a file's name, before the tank's heads and sizes:
                            //: no blanks, no accents.
                            tr("tabla-de-aforo"), QStringLiteral(".csv"), &TablaAforo::saveCsv));
    m_savePdf =
        make(QStringLiteral("guardarPdf"), tr("Guardar &PDF…"), QStringLiteral("document-save-as"),
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
             saving(tr("Guardar la tabla en PDF"), tr("PDF (*.pdf)"), tr("tabla-de-aforo"),
                    QStringLiteral(".pdf"), &TablaAforo::savePdf));
    m_saveXlsx =
        make(QStringLiteral("guardarXlsx"), tr("Guardar &hoja de cálculo…"),
             QStringLiteral("x-office-spreadsheet"), QKeySequence(),
             saving(tr("Guardar la tabla en una hoja de cálculo"), tr("Hoja de cálculo (*.xlsx)"),
                    tr("tabla-de-aforo"), QStringLiteral(".xlsx"), &TablaAforo::saveXlsx));
    m_saveXlsx->setToolTip(
        tr("La tabla y su curva para una hoja de cálculo, cada cifra un número"));
    m_saveDipstick = make(QStringLiteral("varilla"), tr("&Varilla…"),
                          QStringLiteral("document-export"), QKeySequence(),
                          saving(tr("Guardar la varilla en PDF"), tr("PDF (*.pdf)"),
                                 //: The start of a file's name, before the tank's heads and
                                 //: sizes: no blanks, no accents.
                                 tr("varilla"), QStringLiteral(".pdf"), &TablaAforo::saveDipstick));
    m_saveDipstick->setToolTip(tr("La escala de la varilla a tamaño real, en PDF"));
    m_previewDipstick =
        make(QStringLiteral("vistaPreviaVarilla"), tr("Vista previa de &la varilla"),
             QStringLiteral("document-print-preview"), QKeySequence(),
             [this] { DipstickPrinting::preview(this, dipstickPages(), dipstickName()); });
    m_printDipstick = make(QStringLiteral("imprimirVarilla"), tr("I&mprimir la varilla…"),
                           QStringLiteral("document-print"), QKeySequence(), [this] {
                               DipstickPrinting::print(this, dipstickPages(), dipstickName());
                           });
    m_preview =
        make(QStringLiteral("vistaPrevia"), tr("Vista p&revia"),
             QStringLiteral("document-print-preview"), QKeySequence(), [this] { preview(); });
    m_print = make(QStringLiteral("imprimir"), tr("&Imprimir…"), QStringLiteral("document-print"),
                   QKeySequence::Print, [this] { print(); });
    m_copy = make(QStringLiteral("copiar"), tr("&Copiar"), QStringLiteral("edit-copy"),
                  QKeySequence::Copy, [this] { copyTable(); });
    m_copy->setToolTip(tr("Copia la tabla entera, para pegarla en una hoja de cálculo"));
    m_calibrate = make(QStringLiteral("calibrar"), tr("Cali&brar…"),
                       QStringLiteral("document-open"), QKeySequence(), [this] { calibrate(); });
    m_calibrate->setToolTip(
        tr("Halla las medidas del depósito a partir de las lecturas de un llenado con agua"));
    QAction *closeIt = make(QStringLiteral("cerrar"), tr("C&errar"), QStringLiteral("window-close"),
                            QKeySequence::Close, [this] { close(); });

    QMenu *file = menuBar()->addMenu(tr("&Archivo"));
    file->addActions({m_saveCsv, m_savePdf, m_saveXlsx, m_saveDipstick});
    file->addSeparator();
    file->addActions({m_preview, m_print});
    file->addSeparator();
    file->addActions({m_previewDipstick, m_printDipstick});
    file->addSeparator();
    file->addAction(m_calibrate);
    file->addSeparator();
    file->addAction(closeIt);
    QMenu *edit = menuBar()->addMenu(tr("&Editar"));
    edit->addAction(m_copy);
    QToolBar *bar = addToolBar(tr("Acciones"));
    bar->setObjectName(QStringLiteral("acciones"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->addActions({m_saveCsv, m_savePdf, m_saveXlsx, m_saveDipstick, m_preview, m_print, m_copy});
}

QAction *TablaAforo::action(const QString &objectName) const
{
    return findChild<QAction *>(objectName);
}

FormReading::Texts TablaAforo::texts() const
{
    return m_form->texts();
}

void TablaAforo::setTexts(const FormReading::Texts &texts)
{
    m_form->setTexts(texts);
}

void TablaAforo::showTank(std::int32_t lengthM, std::int32_t diameterCm, std::int32_t heightCm)
{
    FormReading::Texts t;
    t.length = QString::number(lengthM);
    t.diameter = QString::number(diameterCm);
    t.step = texts().step;
    m_reading = std::int64_t(heightCm) * 100; // in hundredths of a centimetre
    setTexts(t);
    // The same tank as before is not shown again by its texts: its marked row is.
    showTable();
}

QString TablaAforo::refusal(Field field) const
{
    return m_form->refusal(field);
}

void TablaAforo::showAccepted(const core::DescribedTank &tank)
{
    m_table = tank;
    const auto same = [](const core::Tank &a, const core::Tank &b) {
        return a.length == b.length && a.diameter == b.diameter && a.heads == b.heads &&
               core::headDepth(a) == core::headDepth(b) && a.slope == b.slope &&
               core::dipPoint(a) == core::dipPoint(b);
    };
    if (m_calibrated && !same(*m_calibrated, tank.tank)) {
        m_calibrated.reset();
        m_curve->setMeasured({});
    }
    showEarlierTank(false);
    showTable();
}

bool TablaAforo::showsEarlierTank() const
{
    return m_earlierNote->isVisibleTo(const_cast<TablaAforo *>(this));
}

void TablaAforo::showEarlierTank(bool earlier)
{
    // What is saved, printed or copied is always what the form says.
    for (QAction *writer : {m_saveCsv, m_savePdf, m_saveXlsx, m_saveDipstick, m_preview, m_print,
                            m_previewDipstick, m_printDipstick, m_copy}) {
        writer->setEnabled(!earlier);
    }
    m_earlierNote->setVisible(earlier);
    for (QWidget *drawn : std::initializer_list<QWidget *>{m_sketch, m_curve}) {
        if (earlier && drawn->graphicsEffect() == nullptr) {
            auto *dim = new QGraphicsOpacityEffect(drawn);
            dim->setOpacity(0.35);
            drawn->setGraphicsEffect(dim);
        } else if (!earlier) {
            drawn->setGraphicsEffect(nullptr);
        }
    }
    // A scrolled view paints through an opacity effect in pieces: its figures are greyed instead,
    // and it stays usable.
    QPalette palette = QApplication::palette(m_view);
    if (earlier) {
        const QColor grey = palette.color(QPalette::Disabled, QPalette::Text);
        palette.setColor(QPalette::Active, QPalette::Text, grey);
        palette.setColor(QPalette::Inactive, QPalette::Text, grey);
    }
    m_view->setPalette(palette);
    m_model->setMarkedColour(earlier ? palette.color(QPalette::Disabled, QPalette::Text)
                                     : QColor(Qt::black));
    m_view->setAccessibleDescription(earlier ? m_earlierNote->text() : QString());
}

void TablaAforo::showTable()
{
    const core::RowSource source = core::tableRows(m_table);
    const std::int64_t step = m_table.stepHundredths;
    m_model->setTable(m_table.tank, source, step);
    m_sketch->setTank(m_table.tank);
    m_curve->setSource(source);
    fitColumns();
    // The row at the reading chosen before, or the nearest below it; half full to begin with.
    const int last = m_model->rowCount() - 1;
    const int row = m_reading < 0 ? last / 2 : int(std::min<std::int64_t>(m_reading / step, last));
    showRow(row);
    centreMarkedRow();
    if (m_view->hasFocus()) {
        m_view->setCurrentIndex(m_model->index(row, 0));
    }
}

// Each column as wide as its header or its widest figure, which stands in the first, the middle
// or the last row; the view measures no other row.
void TablaAforo::fitColumns()
{
    QFont bold = m_view->horizontalHeader()->font();
    bold.setBold(true); // the header of a focused table
    const QFontMetrics header(bold);
    const QFontMetrics cells(m_view->font());
    const int last = m_model->rowCount() - 1;
    const int padding = 2 * m_view->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, m_view) +
                        cells.averageCharWidth();
    for (int c = 0; c < StrappingModel::ColumnCount; ++c) {
        int width = header.horizontalAdvance(
            m_model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
        for (const int row : {0, last / 2, last}) {
            width = std::max(width, cells.horizontalAdvance(m_model->text(row, c)));
        }
        m_view->horizontalHeader()->resizeSection(c, width + padding);
    }
}

void TablaAforo::showRow(int row)
{
    const std::int64_t hundredths = m_model->hundredthsAt(row);
    m_model->setMarkedRow(row);
    m_sketch->setReading(core::metresOf(hundredths));
    m_curve->setSelected(hundredths, m_model->litresAt(row));
}

void TablaAforo::rowChosen()
{
    const QModelIndex current = m_view->currentIndex();
    if (!current.isValid()) {
        return;
    }
    m_reading = m_model->hundredthsAt(current.row());
    showRow(current.row());
}

// Once the view has laid out its rows and has its size: before, it scrolls to the wrong place.
void TablaAforo::centreMarkedRow()
{
    QTimer::singleShot(0, this, [this] {
        m_view->doItemsLayout(); // the scroll bar's range for the new rows
        m_view->scrollTo(m_model->index(std::max(m_model->markedRow(), 0), 0),
                         QAbstractItemView::PositionAtCenter);
    });
}

bool TablaAforo::eventFilter(QObject *watched, QEvent *event)
{
    // The view would copy its current cell by itself: Ctrl+C there is the window's Copiar, which
    // waits, as every writing action does, while a field is refused.
    if (watched == m_view && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
        m_copy->trigger();
        return true;
    }
    // Into the table at the row the sketch shows, not at its first.
    if (watched == m_view && event->type() == QEvent::FocusIn &&
        !m_view->currentIndex().isValid() && m_model->markedRow() >= 0) {
        m_view->setCurrentIndex(m_model->index(m_model->markedRow(), 0));
    }
    return QMainWindow::eventFilter(watched, event);
}

void TablaAforo::askPath(const QString &title, const QString &filter, const QString &name,
                         bool (TablaAforo::*save)(const QString &))
{
    const QString suffix = name.mid(name.lastIndexOf(QLatin1Char('.')));
    QFileDialog dialog(this, title, m_folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix.mid(1));
    dialog.selectFile(name);
    // A name that is refused is refused before anyone is asked whether to replace its file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    while (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        const QString path = dialog.selectedFiles().constFirst();
        m_folder = QFileInfo(path).absolutePath();
        // A CSV in a file called .pdf, or the other way round, would open as neither.
        if (!path.endsWith(suffix, Qt::CaseInsensitive)) {
            QMessageBox::warning(this, tableTitle(),
                                 tr("El nombre del fichero debe terminar en %1: «%2».")
                                     .arg(suffix, QFileInfo(path).fileName()));
            continue;
        }
        if (QFileInfo::exists(path) && !mayReplace(title, path)) {
            continue;
        }
        (this->*save)(path);
        return;
    }
}

// The file dialog's own question, in its own words, which the toolkit's catalogues translate.
bool TablaAforo::mayReplace(const QString &title, const QString &path)
{
    static constexpr char kDialog[] = "QFileDialog";
    static constexpr char kQuestion[] = "%1 already exists.\nDo you want to replace it?";
    return QMessageBox::warning(
               this, title,
               QCoreApplication::translate(kDialog, kQuestion).arg(QFileInfo(path).fileName()),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

bool TablaAforo::saveCsv(const QString &path)
{
    return saveTelling(
        this, tableTitle(), path, tr("la tabla de aforo"),
        [this](const core::Progress &progress) { return TableFiles::csv(m_table, progress); });
}

bool TablaAforo::savePdf(const QString &path)
{
    return saveTelling(this, tableTitle(), path, tr("la tabla de aforo"),
                       [this](const core::Progress &progress) {
                           return TableFiles::pdf(m_table, progress, m_curve->measured());
                       });
}

bool TablaAforo::saveXlsx(const QString &path)
{
    return saveTelling(
        this, tableTitle(), path, tr("la tabla de aforo"),
        [this](const core::Progress &progress) { return TableFiles::xlsx(m_table, progress); });
}

DipstickPages TablaAforo::dipstickPages() const
{
    const core::Tank &tank = m_table.tank;
    const long double step = core::dipstickStep(tank);
    return {tank, core::tableRows(m_table), step, core::dipstickMarks(tank, step),
            Regional::decimalSeparator()};
}

QString TablaAforo::dipstickName() const
{
    return TableFiles::fileName(tr("varilla"), m_table.tank, QString());
}

bool TablaAforo::saveDipstick(const QString &path)
{
    return saveTelling(this, tableTitle(), path, tr("la varilla"),
                       [this](const core::Progress &) { return dipstickPages().pdf(); });
}

void TablaAforo::copyTable()
{
    LongWork work(this, tr("Copiando la tabla…"));
    const int rows = m_model->rowCount();
    if (const auto text =
            m_model->tabSeparated([&work, rows](int done) { return work.goOn(done, rows); })) {
        QApplication::clipboard()->setText(*text);
    }
}

bool TablaAforo::paintPages(QWidget *over, QPrinter *printer)
{
    return printStrappingPages(
        over,
        [this](const core::Progress &progress) {
            return TableFiles::pages(m_table, progress, m_curve->measured());
        },
        printer);
}

void TablaAforo::calibrate()
{
    // The dip point as typed, even where the form refuses it beyond a length still to be found:
    // within the range of a tank of no length given.
    const core::Typed typed = Typing::read(texts().dipPoint).typed;
    const bool known = !texts().dipPoint.trimmed().isEmpty() &&
                       core::rangeOf(core::Field::DipPoint, {}).contains(typed.value);
    CalibrationDialog dialog(m_table.tank, known ? std::optional(typed.value) : std::nullopt, this);
    if (dialog.exec() == QDialog::Accepted && dialog.fitted()) {
        showCalibrated(*dialog.fitted(), dialog.points());
    }
}

void TablaAforo::showCalibrated(const core::TankDescription &fitted,
                                std::vector<core::Measurement> measured)
{
    const auto typed = [](const std::optional<core::Typed> &t) {
        return t ? Regional::written(t->value, 6) : QString();
    };
    FormReading::Texts t;
    t.length = typed(fitted.length);
    t.diameter = typed(fitted.diameter);
    t.heads = fitted.heads;
    t.depth = typed(fitted.depth);
    t.slope = typed(fitted.slope);
    t.dipPoint = typed(fitted.dipPoint);
    t.step = texts().step;
    setTexts(t);
    std::vector<core::Problem> problems;
    if (const auto tank = core::check(fitted, problems)) {
        m_calibrated = tank->tank;
        m_curve->setMeasured(std::move(measured));
    }
}

// A4 with its margins, named as the table, unless the user chooses otherwise.
void TablaAforo::setUp(QPrinter &printer) const
{
    printer.setPageLayout(StrappingPages::a4());
    printer.setDocName(tableTitle());
}

void TablaAforo::preview()
{
    QPrinter printer(QPrinter::HighResolution);
    setUp(printer);
    QPrintPreviewDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Vista previa de la tabla de aforo"));
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this, &dialog](QPrinter *on) {
        // The preview is not on the screen yet: the progress stands over this window. Cancelled,
        // the preview has nothing whole to show.
        if (!paintPages(this, on)) {
            QMetaObject::invokeMethod(&dialog, &QDialog::reject, Qt::QueuedConnection);
        }
    });
    dialog.exec();
}

void TablaAforo::print()
{
    QPrinter printer(QPrinter::HighResolution);
    setUp(printer);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Imprimir la tabla de aforo"));
    if (dialog.exec() == QDialog::Accepted) {
        paintPages(this, &printer);
    }
}

void TablaAforo::restoreSettings()
{
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, kSettingsFolder, kSettingsName);
    FormReading::Texts t;
    for (const auto &[key, text] : kKeys) {
        if (s.contains(key)) {
            t.*text = Regional::written(s.value(key).toString());
        }
    }
    const auto heads = storedHeads(s.value(QStringLiteral("fondos"), int(t.heads)));
    t.heads = heads.value_or(t.heads);
    // Only a tank that was accepted is kept; a file edited by hand into something else is not
    // worth a form full of refusals.
    if (!heads || !m_form->setTexts(t)) {
        m_form->setTexts(FormReading::Texts{});
    }
    m_folder = s.value(QStringLiteral("carpeta")).toString();
    restoreGeometry(s.value(QStringLiteral("ventana")).toByteArray());
}

void TablaAforo::showEvent(QShowEvent *event)
{
    shrinkToScreen(*this); // the panes scroll and split within it
    QMainWindow::showEvent(event);
    centreMarkedRow();
}

void TablaAforo::saveSettings() const
{
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, kSettingsFolder, kSettingsName);
    for (const auto &[key, text] : kKeys) {
        s.setValue(key, storedNumber(m_form->acceptedTexts().*text));
    }
    s.setValue(QStringLiteral("fondos"), QString::fromStdString(std::string(
                                             core::headsKind(m_form->acceptedTexts().heads).word)));
    s.setValue(QStringLiteral("carpeta"), m_folder);
    s.setValue(QStringLiteral("ventana"), saveGeometry());
}

void TablaAforo::closeEvent(QCloseEvent *event)
{
    saveSettings();
    event->accept();
}

void TablaAforo::changeEvent(QEvent *event)
{
    // New separators: the figures and the fields' reading follow them.
    if (event->type() == QEvent::LocaleChange) {
        Regional::reload();
        m_form->reread();
    }
    QMainWindow::changeEvent(event);
}
