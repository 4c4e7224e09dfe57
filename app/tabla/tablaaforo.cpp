// SPDX-License-Identifier: GPL-3.0-or-later
#include "tablaaforo.h"

#include "accessibility.h"
#include "announcer.h"
#include "dipstick.h"
#include "dipstickpages.h"
#include "headdrawings.h"
#include "regional.h"
#include "strapping.h"
#include "strappingcurve.h"
#include "strappingmodel.h"
#include "strappingpreview.h"
#include "tablefiles.h"
#include "tanksketch.h"
#include "typing.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGraphicsOpacityEffect>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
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

std::size_t at(Field f)
{
    return std::size_t(f);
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
    if (const auto heads = core::headsNamed(stored.toString().toStdString())) {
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
    leftLayout->addWidget(makeForm());
    leftLayout->addWidget(m_sketch, 1);
    auto *centre = new QSplitter(Qt::Horizontal);
    centre->addWidget(left);
    centre->addWidget(right);
    centre->setStretchFactor(1, 1);
    centre->setSizes({320, 660});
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
    resize(980, 640);
    setMinimumSize(720, 480);
    setTexts(FormReading::Texts{});
}

TablaAforo::~TablaAforo()
{
    // Shut with the simulation, the window gets no close event: what it showed is kept here.
    if (isVisible()) {
        saveSettings();
    }
}

QLineEdit *TablaAforo::addField(Field id, const QString &caption, const QString &tip)
{
    auto *edit = new QLineEdit;
    edit->setToolTip(tip);
    edit->setAccessibleName(QString(caption).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    m_edits[at(id)] = edit;
    connect(edit, &QLineEdit::textEdited, this, [this, id] { formEdited(id); });
    return edit;
}

QWidget *TablaAforo::makeForm()
{
    auto *form = new QWidget;
    auto *layout = new QFormLayout(form);
    layout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    const auto row = [&](Field id, const QString &caption, QWidget *field) {
        auto *label = new QLabel(caption);
        label->setBuddy(field);
        auto *reason = new QLabel;
        reason->setWordWrap(true);
        // Room the layout leaves over goes below the reason, never between it and its field.
        reason->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        reason->setObjectName(QStringLiteral("motivo"));
        QPalette palette = reason->palette();
        palette.setColor(QPalette::WindowText, QColor(190, 0, 0));
        reason->setPalette(palette);
        reason->hide();
        reason->installEventFilter(this);
        m_reasons[at(id)] = reason;
        // Captions and fields stay siblings, so that a reader finds each field's caption.
        layout->addRow(label, field);
        layout->setWidget(layout->rowCount(), QFormLayout::FieldRole, reason);
        return label;
    };
    row(Field::Length, tr("&Longitud (m):"),
        addField(Field::Length, tr("&Longitud (m):"),
                 tr("Longitud del cilindro entre los fondos, en metros: de 0 en "
                    "adelante (0 con fondos semiesféricos es una esfera)")));
    row(Field::Diameter, tr("&Diámetro (cm):"),
        addField(Field::Diameter, tr("&Diámetro (cm):"),
                 tr("Diámetro interior, en centímetros: mayor que 0")));
    m_heads = new QComboBox;
    m_heads->setToolTip(tr("Forma de los dos fondos del depósito"));
    m_heads->setIconSize(QSize(40, 24));
    for (const core::HeadsKind &kind : core::allHeads()) {
        m_heads->addItem(headIcon(kind.heads), headsLabel(kind.heads), int(kind.heads));
    }
    connect(m_heads, &QComboBox::activated, this, &TablaAforo::headsChosen);
    row(Field::Heads, tr("&Fondos:"), m_heads);
    m_depthCaption = row(Field::Depth, tr("&Profundidad del fondo (cm):"),
                         addField(Field::Depth, tr("Profundidad del fondo (cm)"),
                                  tr("Profundidad de cada fondo, en centímetros: la piden los "
                                     "cónicos y los casquetes (hasta el radio); los elípticos la "
                                     "toman o usan la cuarta parte del diámetro")));
    row(Field::Slope, tr("&Inclinación (%):"),
        addField(Field::Slope, tr("Inclinación (%)"),
                 tr("Inclinación en tanto por ciento, de -10 a 10: positiva, el "
                    "fondo izquierdo es el más bajo; vacía, a nivel")));
    row(Field::DipPoint, tr("Punto de &medida (m):"),
        addField(Field::DipPoint, tr("Punto de medida (m)"),
                 tr("Dónde está la varilla, en metros desde el fondo izquierdo, de "
                    "0 a la longitud; vacío, en el medio")));
    m_edits[at(Field::DipPoint)]->setPlaceholderText(tr("en el medio"));
    m_edits[at(Field::Slope)]->setPlaceholderText(QStringLiteral("0"));
    row(Field::Step, tr("Pa&so (cm):"),
        addField(Field::Step, tr("Paso (cm)"),
                 //: %1 is the least step, a hundredth written with the locale's separator.
                 tr("Paso de la tabla, en centímetros: de %1 en adelante, hasta 100000 filas")
                     .arg(Regional::hundredth())));
    return form;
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
    const auto saving = [this](const QString &title, const QString &filter, const QString &name,
                               bool (TablaAforo::*save)(const QString &)) {
        return [=, this] { askPath(title, filter, name, save); };
    };
    QAction *csv = make(QStringLiteral("guardarCsv"), tr("Guardar &CSV…"),
                        QStringLiteral("document-save"), QKeySequence::Save,
                        saving(tr("Guardar la tabla en CSV"), tr("Tabla CSV (*.csv)"),
                               //: A file name: no blanks.
                               tr("tabla-de-aforo.csv"), &TablaAforo::saveCsv));
    QAction *pdf =
        make(QStringLiteral("guardarPdf"), tr("Guardar &PDF…"), QStringLiteral("document-save-as"),
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
             saving(tr("Guardar la tabla en PDF"), tr("PDF (*.pdf)"), tr("tabla-de-aforo.pdf"),
                    &TablaAforo::savePdf));
    QAction *dipstick = make(QStringLiteral("varilla"), tr("&Varilla…"),
                             QStringLiteral("document-export"), QKeySequence(),
                             saving(tr("Guardar la varilla en PDF"), tr("PDF (*.pdf)"),
                                    tr("varilla.pdf"), &TablaAforo::saveDipstick));
    dipstick->setToolTip(tr("La escala de la varilla a tamaño real, en PDF"));
    QAction *previewIt =
        make(QStringLiteral("vistaPrevia"), tr("Vista p&revia"),
             QStringLiteral("document-print-preview"), QKeySequence(), [this] { preview(); });
    QAction *printIt =
        make(QStringLiteral("imprimir"), tr("&Imprimir…"), QStringLiteral("document-print"),
             QKeySequence::Print, [this] { print(); });
    QAction *copy = make(QStringLiteral("copiar"), tr("&Copiar"), QStringLiteral("edit-copy"),
                         QKeySequence::Copy, [this] { copyTable(); });
    copy->setToolTip(tr("Copia la tabla entera, para pegarla en una hoja de cálculo"));
    QAction *closeIt = make(QStringLiteral("cerrar"), tr("C&errar"), QStringLiteral("window-close"),
                            QKeySequence::Close, [this] { close(); });

    QMenu *file = menuBar()->addMenu(tr("&Archivo"));
    file->addActions({csv, pdf, dipstick});
    file->addSeparator();
    file->addActions({previewIt, printIt});
    file->addSeparator();
    file->addAction(closeIt);
    QMenu *edit = menuBar()->addMenu(tr("&Editar"));
    edit->addAction(copy);
    QToolBar *bar = addToolBar(tr("Acciones"));
    bar->setObjectName(QStringLiteral("acciones"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->addActions({csv, pdf, dipstick, previewIt, printIt, copy});
}

QAction *TablaAforo::action(const QString &objectName) const
{
    return findChild<QAction *>(objectName);
}

FormReading::Texts TablaAforo::texts() const
{
    FormReading::Texts t;
    t.length = m_edits[at(Field::Length)]->text();
    t.diameter = m_edits[at(Field::Diameter)]->text();
    t.heads = core::Heads(m_heads->currentData().toInt());
    // The depth belongs to the heads it was typed for; the usual one shown is not kept.
    const core::DepthRule rule = core::headsKind(t.heads).depth;
    const bool ownDepth =
        rule == core::DepthRule::Implied || (rule == core::DepthRule::Optional && !m_depthTyped);
    t.depth = ownDepth ? QString() : m_edits[at(Field::Depth)]->text();
    t.slope = m_edits[at(Field::Slope)]->text();
    t.dipPoint = m_edits[at(Field::DipPoint)]->text();
    t.step = m_edits[at(Field::Step)]->text();
    return t;
}

void TablaAforo::setTexts(const FormReading::Texts &t)
{
    m_filling = true;
    m_edits[at(Field::Length)]->setText(t.length);
    m_edits[at(Field::Diameter)]->setText(t.diameter);
    m_heads->setCurrentIndex(std::max(0, m_heads->findData(int(t.heads))));
    m_edits[at(Field::Depth)]->setText(t.depth);
    m_depthTyped = !t.depth.trimmed().isEmpty();
    m_edits[at(Field::Slope)]->setText(t.slope);
    m_edits[at(Field::DipPoint)]->setText(t.dipPoint);
    m_edits[at(Field::Step)]->setText(t.step);
    m_filling = false;
    showUsualDepth();
    formEdited(std::nullopt);
}

void TablaAforo::showTank(std::int32_t lengthM, std::int32_t diameterCm)
{
    FormReading::Texts t;
    t.length = QString::number(lengthM);
    t.diameter = QString::number(diameterCm);
    t.step = texts().step;
    setTexts(t);
}

QString TablaAforo::refusal(Field field) const
{
    return m_reasons[at(field)]->text();
}

// Every field is read again: a refusal stands beside the field it concerns (a tank-wide one
// beside the field just edited) and the window keeps the last tank all of them accepted.
void TablaAforo::formEdited(std::optional<Field> edited)
{
    if (m_filling) {
        return;
    }
    if (edited == Field::Depth) {
        m_depthTyped = true;
    } else if (edited == Field::Diameter) {
        showUsualDepth();
    }
    const FormReading::Texts t = texts();
    std::vector<FormReading::Refusal> refusals;
    const auto table = FormReading::read(t, refusals);
    showRefusals(refusals, edited);
    // What is saved, printed or copied is always what the form says.
    for (const QString &name :
         {QStringLiteral("guardarCsv"), QStringLiteral("guardarPdf"), QStringLiteral("varilla"),
          QStringLiteral("vistaPrevia"), QStringLiteral("imprimir"), QStringLiteral("copiar")}) {
        action(name)->setEnabled(table.has_value());
    }
    showEarlierTank(!table);
    if (table) {
        m_table = *table;
        m_accepted = t;
        showTable();
    }
}

bool TablaAforo::showsEarlierTank() const
{
    return m_earlierNote->isVisibleTo(const_cast<TablaAforo *>(this));
}

void TablaAforo::showEarlierTank(bool earlier)
{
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
    m_view->setAccessibleDescription(earlier ? m_earlierNote->text() : QString());
}

void TablaAforo::showUsualDepth()
{
    const FormReading::Texts t = texts();
    const core::DepthRule rule = core::headsKind(t.heads).depth;
    QLineEdit *depth = m_edits[at(Field::Depth)];
    depth->setEnabled(rule != core::DepthRule::Implied);
    m_depthCaption->setEnabled(rule != core::DepthRule::Implied);
    if (m_depthTyped && rule != core::DepthRule::Implied) {
        return;
    }
    // A shape's own depth is for reading, to the hundredth; a usual one is taken as shown.
    long double shown = core::shownDepth(t.heads, FormReading::diameterOf(t));
    if (rule == core::DepthRule::Implied) {
        shown = std::round(shown * 100) / 100;
    }
    depth->setText(std::isnan(double(shown)) ? QString() : Regional::written(shown));
}

// Heads that need a depth start with a quarter of the diameter, so that browsing the shapes
// shows each one's table rather than a missing depth; a reader hears each shape's name, which
// the combo box alone leaves unsaid.
void TablaAforo::headsChosen()
{
    m_depthTyped = false;
    showUsualDepth();
    m_spoken->announce(m_heads->currentText());
    formEdited(Field::Heads);
}

void TablaAforo::showRefusals(const std::vector<FormReading::Refusal> &refusals,
                              std::optional<Field> edited)
{
    std::array<QString, 7> reasons;
    for (const FormReading::Refusal &r : refusals) {
        // A refusal of the tank as a whole stands where the user is typing.
        QString &reason = reasons[at(r.wholeTank ? edited.value_or(r.field) : r.field)];
        reason = reason.isEmpty() ? r.reason : reason;
    }
    for (std::size_t i = 0; i < m_reasons.size(); ++i) {
        QLabel *label = m_reasons[i];
        if (label->text() == reasons[i]) {
            continue;
        }
        label->setText(reasons[i]);
        fitHeight(label);
        label->setVisible(!reasons[i].isEmpty());
        QWidget *field = m_edits[i] != nullptr ? static_cast<QWidget *>(m_edits[i]) : m_heads;
        field->setAccessibleDescription(reasons[i]);
    }
    // The reason for the field being typed in is spoken; the others were said where they were
    // typed, and mending one field is no news about another.
    const QString here = edited ? reasons[at(*edited)] : QString();
    if (!here.isEmpty() && here != m_spokenRefusal) {
        m_spoken->announce(here);
    }
    m_spokenRefusal = here;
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
    m_sketch->setReading(static_cast<long double>(hundredths) / 10000);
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

void TablaAforo::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    centreMarkedRow();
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

// The form's layout, near its narrowest, gives a wrapped reason the lines it needs at another
// width than the one it ends up with: a long reason lost its first and last lines. Each reason
// asks for its height at its own width.
void TablaAforo::fitHeight(QLabel *reason)
{
    reason->setMinimumHeight(std::max(reason->heightForWidth(reason->width()), 0));
}

bool TablaAforo::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && watched->objectName() == QLatin1String("motivo")) {
        fitHeight(static_cast<QLabel *>(watched));
    }
    // The view would copy its current cell by itself: Ctrl+C there is the window's Copiar, which
    // waits, as every writing action does, while a field is refused.
    if (watched == m_view && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
        action(QStringLiteral("copiar"))->trigger();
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
        (this->*save)(path);
        return;
    }
}

bool TablaAforo::saveCsv(const QString &path)
{
    return saveTelling(this, tableTitle(), path, tr("la tabla de aforo"),
                       [this] { return TableFiles::csv(m_table); });
}

bool TablaAforo::savePdf(const QString &path)
{
    return saveTelling(this, tableTitle(), path, tr("la tabla de aforo"),
                       [this] { return TableFiles::pdf(m_table); });
}

bool TablaAforo::saveDipstick(const QString &path)
{
    return saveTelling(this, tableTitle(), path, tr("la varilla"), [this] {
        const core::Tank &tank = m_table.tank;
        const long double step = core::dipstickStep(tank);
        return DipstickPages(tank, step, core::dipstickMarks(tank, step),
                             Regional::decimalSeparator())
            .pdf();
    });
}

void TablaAforo::copyTable() const
{
    QApplication::clipboard()->setText(m_model->tabSeparated());
}

void TablaAforo::paintPages(QPrinter *printer)
{
    printStrappingPages(this, TableFiles::pages(m_table), printer);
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
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, &TablaAforo::paintPages);
    dialog.exec();
}

void TablaAforo::print()
{
    QPrinter printer(QPrinter::HighResolution);
    setUp(printer);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Imprimir la tabla de aforo"));
    if (dialog.exec() == QDialog::Accepted) {
        paintPages(&printer);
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
    FormReading::Refusal refusal;
    setTexts(heads && FormReading::read(t, refusal) ? t : FormReading::Texts{});
    m_folder = s.value(QStringLiteral("carpeta")).toString();
    restoreGeometry(s.value(QStringLiteral("ventana")).toByteArray());
}

void TablaAforo::saveSettings() const
{
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, kSettingsFolder, kSettingsName);
    for (const auto &[key, text] : kKeys) {
        s.setValue(key, storedNumber(m_accepted.*text));
    }
    s.setValue(QStringLiteral("fondos"),
               QString::fromStdString(std::string(core::headsKind(m_accepted.heads).word)));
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
        formEdited(std::nullopt);
    }
    // The heads' drawings are in the palette's ink: a new palette draws them anew.
    if (event->type() == QEvent::PaletteChange) {
        for (int i = 0; i < m_heads->count(); ++i) {
            m_heads->setItemIcon(i, headIcon(core::Heads(m_heads->itemData(i).toInt())));
        }
    }
    QMainWindow::changeEvent(event);
}
