// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "accessibility.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

#include <functional>

// A control that shows a value (a slider, a progress bar, a spin button) as assistive technology
// sees it: its role, its current, minimum and maximum value, the value as text, and, where the
// user may change it, how it is set and by what step.
class ValueAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    struct Value
    {
        std::function<int()> current;
        std::function<int()> minimum;
        std::function<int()> maximum;
        std::function<QString()> text;
        std::function<void(int)> set; // none: read only
        std::function<int()> step;    // none: 1
    };

    ValueAccessible(QWidget *widget, QAccessible::Role role, Value value)
        : QAccessibleWidget(widget, role), m_value(std::move(value))
    {
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface *>(this);
        }
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) {
            return m_value.text();
        }
        const QString quiet = Accessibility::quietDescription(widget());
        return t == QAccessible::Description && !quiet.isEmpty() ? quiet
                                                                 : QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return m_value.current(); }
    void setCurrentValue(const QVariant &v) override
    {
        if (m_value.set) {
            m_value.set(v.toInt());
        }
    }
    QVariant maximumValue() const override { return m_value.maximum(); }
    QVariant minimumValue() const override { return m_value.minimum(); }
    QVariant minimumStepSize() const override { return m_value.step ? m_value.step() : 1; }

private:
    Value m_value;
};
