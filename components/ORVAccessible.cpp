// SPDX-License-Identifier: MIT
#include "ORVAccessible.h"

#include "ORVCheckBox.h"
#include "ORVLabel.h"
#include "ORVStdCtrls.h"
#include "ORVUtils.h"

#include <QAccessibleWidget>

namespace {

// The caption as a screen reader should say it: accelerator markers gone, blanks trimmed.
QString spokenCaption(const QString &caption, bool markers)
{
    return StripAmpersands(caption, markers).trimmed();
}

// Keeps no state of its own: each answer is read from the label when asked, so a changed caption
// or link needs no refresh here.
class TORVLabelAccessible : public QAccessibleWidget {
public:
    explicit TORVLabelAccessible(TORVCustomLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // An explicit accessible name falls through to the base class. ShowAccelChar is passed
        // along so that ampersands are handled as markers only when the label treats them so.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return spokenCaption(Label()->Caption(), Label()->ShowAccelChar());
        return QAccessibleWidget::text(t);
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        // The base class's relations stay in the list and the label's own are appended. match is a
        // set of flags, so a query without Labelled skips the search below.
        auto result = QAccessibleWidget::relations(match);
        if (!(match & QAccessible::Labelled))
            return result;
        // Objects are gathered before any interface is asked for, so a control reached in two ways
        // is reported once: an edit that is both FocusEdit and FocusControl gives one entry.
        QList<QObject *> labelled;
        if (QWidget *edit = Label()->FocusEdit())
            labelled.append(edit);
        if (QWidget *control = Label()->FocusControl(); control && !labelled.contains(control))
            labelled.append(control);
        // Only direct children of the label's own parent are searched. A click target placed in
        // another container is not reported, even when it is linked to this label.
        if (QWidget *parent = Label()->parentWidget())
            for (QObject *child : parent->children())
                if (auto *target = qobject_cast<TORVLabelClickTarget *>(child);
                    target && target->LabelComponent() == Label() && !labelled.contains(child))
                    labelled.append(child);
        // The flag describes the listed object as seen from here: it is labelled by this label.
        // The check box reports the opposite direction with Label.
        for (QObject *object : std::as_const(labelled))
            if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object))
                result.append({iface, QAccessible::Labelled});
        return result;
    }

private:
    // The cast holds because the constructor accepts nothing but a TORVCustomLabel.
    TORVCustomLabel *Label() const { return static_cast<TORVCustomLabel *>(widget()); }
};

class TORVPanelAccessible : public QAccessibleWidget {
public:
    explicit TORVPanelAccessible(TORVCustomPanel *panel, QAccessible::Role role = QAccessible::Pane)
        : QAccessibleWidget(panel, role)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return spokenCaption(static_cast<TORVCustomPanel *>(widget())->Caption(), true);
        return QAccessibleWidget::text(t);
    }
};

// Reuses the panel's interface but replaces the name source, since the text beside a check box
// belongs to a separate label.
class TORVCheckBoxAccessible : public TORVPanelAccessible {
public:
    explicit TORVCheckBoxAccessible(TOrvCheckBox *box)
        : TORVPanelAccessible(box, QAccessible::CheckBox)
    {
    }

    // Members of a group are exclusive: only one of them is checked at a time.
    QAccessible::Role role() const override
    {
        // Worked out at each query, because the group can change after the interface was made; the
        // role handed to the constructor could not follow it.
        return Box()->GroupIndex() != 0 ? QAccessible::RadioButton : QAccessible::CheckBox;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = TORVPanelAccessible::state();
        s.checkable = true;
        s.checked = Box()->Checked();
        s.readOnly = Box()->ReadOnly();
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        // Without a linked label the name is empty. The box's own caption, which its constructor
        // sets to a blank, is not used.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            if (const TOrvLabel *label = Box()->LabelComponent())
                return spokenCaption(label->Caption(), label->ShowAccelChar());
            return QString();
        }
        return TORVPanelAccessible::text(t);
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto result = TORVPanelAccessible::relations(match);
        if ((match & QAccessible::Label) && Box()->LabelComponent())
            if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(Box()->LabelComponent()))
                result.append({iface, QAccessible::Label});
        return result;
    }

    // Toggle is offered only while the box is enabled and not read-only, and goes in front of the
    // inherited actions.
    QStringList actionNames() const override
    {
        QStringList names = TORVPanelAccessible::actionNames();
        if (widget()->isEnabled() && !Box()->ReadOnly())
            names.prepend(toggleAction());
        return names;
    }

    void doAction(const QString &actionName) override
    {
        // Press is accepted as a synonym of toggle. Both run Click, so focus, group rules and
        // signals behave as for a click: a checked member of a group stays checked.
        if (actionName == toggleAction() || actionName == pressAction()) {
            if (widget()->isEnabled())
                Box()->Click();
            return;
        }
        TORVPanelAccessible::doAction(actionName);
    }

private:
    TOrvCheckBox *Box() const { return static_cast<TOrvCheckBox *>(widget()); }
};

// Qt tries the class name of the object first and then those of its base classes, so a derived
// control without an entry gets its ancestor's interface. Qt takes ownership of the returned
// object. Returning nullptr lets the search go on.
QAccessibleInterface *orvAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("TOrvCheckBox"))
        if (auto *box = qobject_cast<TOrvCheckBox *>(object))
            return new TORVCheckBoxAccessible(box);
    if (className == QLatin1String("TORVCustomPanel"))
        if (auto *panel = qobject_cast<TORVCustomPanel *>(object))
            return new TORVPanelAccessible(panel);
    if (className == QLatin1String("TORVCustomLabel"))
        if (auto *label = qobject_cast<TORVCustomLabel *>(object))
            return new TORVLabelAccessible(label);
    return nullptr;
}

} // namespace

void ORVInstallAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(orvAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
