// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"

#include "accessiblefactory.h"
#include "announcer.h"
#include "containeraccessible.h"
#include "drggaug.h"
#include "frames.h"
#include "lineeditaccessible.h"
#include "memoaccessible.h"
#include "notebookaccessible.h"
#include "spineditaccessible.h"
#include "tform.h"
#include "tgauge.h"
#include "timage.h"
#include "tspinedit.h"
#include "valueaccessible.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {
// The level bar: a progress bar with its value and percentage.
QAccessibleInterface *levelBar(const QString &className, QObject *object)
{
    if (className != QLatin1String("TGauge") || !object->isWidgetType()) {
        return nullptr;
    }
    auto *g = static_cast<TGauge *>(object);
    return new ValueAccessible(g, QAccessible::ProgressBar,
                               {[g] { return g->Progress(); }, [g] { return g->MinValue(); },
                                [g] { return g->MaxValue(); },
                                [g] { return QStringLiteral("%1%").arg(g->PercentDone()); },
                                nullptr, nullptr});
}

// The drag gauge: a slider with its value, minimum and maximum, which assistive technology may set.
QAccessibleInterface *dragGauge(const QString &className, QObject *object)
{
    if (className != QLatin1String("TDragGauge") || !object->isWidgetType()) {
        return nullptr;
    }
    auto *g = static_cast<TDragGauge *>(object);
    return new ValueAccessible(g, QAccessible::Slider,
                               {[g] { return g->CurValue(); }, [] { return 0; },
                                [g] { return g->MaxValue(); },
                                [g] { return QStringLiteral("%1 %").arg(g->CurrentPercent()); },
                                [g](int v) { g->setCurValue(v); }, nullptr});
}

// Every other edit box that shows its text: the text interfaces read it whole. A password box
// keeps Qt's own, which tells no text.
QAccessibleInterface *lineEdit(const QString &className, QObject *object)
{
    auto *edit = qobject_cast<QLineEdit *>(object);
    if (className != QLatin1String("QLineEdit") || edit == nullptr ||
        edit->echoMode() != QLineEdit::Normal ||
        qobject_cast<TSpinEdit *>(object->parent()) != nullptr) {
        return nullptr;
    }
    return new LineEditAccessible(edit);
}

// The edit box inside a spin edit: a plain widget, out of the tree, whose text the spin button
// tells.
QAccessibleInterface *spinEditBox(const QString &className, QObject *object)
{
    if (className != QLatin1String("QLineEdit") ||
        qobject_cast<TSpinEdit *>(object->parent()) == nullptr) {
        return nullptr;
    }
    return new QAccessibleWidget(static_cast<QWidget *>(object));
}

// The announcer: a notification named by the last text it spoke.
class AnnouncerAccessible : public QAccessibleWidget
{
public:
    explicit AnnouncerAccessible(Announcer *announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<Announcer *>(widget())->text()
                                      : QAccessibleWidget::text(t);
    }
};
} // namespace

namespace Accessibility {

void install()
{
    // The window as a screen reader meets it: a frame with its title, holding its controls.
    installAccessibleAs<TForm, ContainerAccessible, QAccessible::Window>();
    installAccessibleAs<TImage, QAccessibleWidget, QAccessible::Graphic>();
    installAccessibleAs<TPlayFrame, QAccessibleWidget, QAccessible::Graphic>();
    installAccessibleAs<TSpinEdit, SpinEditAccessible>();
    installAccessibleFactory<spinEditBox>();
    installAccessibleFactory<lineEdit>();
    installAccessibleAs<QPlainTextEdit, MemoAccessible>();
    installAccessibleAs<Announcer, AnnouncerAccessible>();
    installAccessibleFactory<levelBar>();
    installAccessibleFactory<dragGauge>();
    installAccessibleFactory<NotebookAccessible::factory>();
}

namespace {
constexpr char kQuietDescription[] = "quietDescription";
constexpr char kReadWithAnother[] = "readWithAnother";
} // namespace

void setQuietDescription(QWidget *control, const QString &description)
{
    control->setProperty(kQuietDescription, description);
}

QString quietDescription(const QWidget *control)
{
    return control->property(kQuietDescription).toString();
}

void readTogether(QLabel *caption, QLabel *figure)
{
    figure->setAccessibleName(caption->text() + QLatin1Char(' ') + figure->text());
    caption->setProperty(kReadWithAnother, true);
}

bool readWithAnother(const QWidget *control)
{
    return control->property(kReadWithAnother).toBool();
}

} // namespace Accessibility
